/*
 * Moves a quest along its chain of tasks and closes it when no task follows.
 */
#include "game/missions/quests/Qwest.h"

#include "game/missions/quests/GameEventManager.h"
#include "game/ui/feed/InGameLogManager.h"

namespace Game {

void Qwest::MoveToTask(const Ref<BaseTask>& next) {
    // A completed quest ignores further moves, so its completion is announced once.
    if (IsCompleted) return;
    if (currentTask) currentTask->FinishTask();
    currentTask = next;
    if (next) {
        next->StartTask();
    } else {
        // Set before Completed is raised, so a listener that calls back in returns at once.
        IsCompleted = true;
        if (const Ref<GlobalComponent::InGameLogManager> feed = FindInScene<GlobalComponent::InGameLogManager>())
            feed->RegisterNewMessage(GlobalComponent::MessageType::QuestFinished, Name);
        Completed.Raise();
    }
    // Comes last, so the arrow is refreshed against the new current task.
    if (const Ref<GameEventManager> hub = GameEventManager::Instance()) hub->RefreshQwestArrow();
}

}  // namespace Game
