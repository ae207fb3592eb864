#pragma once

#include <string>

#include "game/Game.h"

namespace Game {

/// One step of a quest. Tasks are chained: a quest runs them one after another.
class BaseTask : public Component {
public:
    std::string TaskName;
    Ref<BaseTask> NextTask;  ///< None for the last one.
    bool IsDone = false;

    /// It becomes the quest's current task.
    virtual void StartTask() {}
    virtual void FinishTask() { IsDone = true; }
};

/// A quest: a chain of tasks that it works through, and completes after the last.
class Qwest final : public Component {
public:
    std::string Name;
    Ref<BaseTask> currentTask;
    bool IsCompleted = false;
    Signal<> Completed;

    /// Finishes the current task. The next one becomes current and starts; with none, the quest completes and the
    /// feed announces it.
    void MoveToTask(const Ref<BaseTask>& next);
};

}  // namespace Game
