/*
 * Each operation changes a game system directly when a panel button calls it, and most do nothing
 * when the system they need is absent. The player and the map are looked up once on the first
 * frame and kept, while the managers are fetched on each call.
 */
#include "game/core/debug/cheats/CheatManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/stats/LevelManager.h"
#include "game/core/startup/GameManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/ui/map/MiniMap.h"

namespace Game::Character::Cheats {

namespace {

/// `value + grant` without wrapping past the range of an int.
int AddClamped(int value, int grant) {
    // Two ints always fit in a 64-bit sum, so the clamp sees the true value. 2,147,000,000 +
    // 1,000,000 gives 2,148,000,000, which is cut to the largest int, 2,147,483,647.
    const std::int64_t sum = std::int64_t{value} + grant;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// How high above the mark the ray down starts, in metres.
constexpr float TeleportCastHeight = 1000;

}  // namespace

void CheatManager::OnCreate() {
    if (cheatPanel) cheatPanel->SetActive(true);
}

void CheatManager::OnFirstFrame() {
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        player = interactions->Player;
    // The player manager is asked only when the interactions manager is absent or has no player.
    if (!player)
        if (const Ref<PlayerManager> players = PlayerManager::Instance()) player = players->Player;
    miniMap = MiniMap::MiniMap::Instance();
}

void CheatManager::AddExperience() {
    if (const Ref<LevelManager> levels = LevelManager::Instance()) levels->AddExperience(expForAdd, false);
}

void CheatManager::AddHealth() {
    if (player) player->Health.Setup(static_cast<float>(healthForAdd), static_cast<float>(healthForAdd));
}

void CheatManager::ResetStamina() {
    if (player) player->stats.stamina.Setup();
}

void CheatManager::AddMoney() {
    PlayerInfoManager::SetMoney(AddClamped(PlayerInfoManager::Money(), moneyForAdd));
    // The value is read back from the profile after it is set, so the store holds what the profile
    // holds rather than the requested sum.
    Preferences::Store().SetInt("Money", PlayerInfoManager::Money());
}

void CheatManager::AddGems() {
    const int gems = PlayerInfoManager::Gems();
    PlayerInfoManager::SetGems(AddClamped(gems, GemsForAdd));
}

void CheatManager::CompleteTask() {
    const Ref<GameEventManager> quests = GameEventManager::Instance();
    if (quests && quests->MarkedQwest) {
        Qwest& quest = *quests->MarkedQwest;
        // Null is passed on both when the quest has no current task and when that task has no next
        // one.
        quest.MoveToTask(quest.currentTask ? quest.currentTask->NextTask : nullptr);
    } else if (GameManager::ShowDebugs) {
        Log::Info("no marked qwest");
    }
}

// Zones and volumes are triggers, and the player would land on their tops: the ray looks for solid ground only.
void CheatManager::Teleport() {
    if (!miniMap || !miniMap->UserMark) return;
    const Vec3 mark = miniMap->UserMark->GetTransform().Position();
    std::vector<RaycastHit> hits = Physics::RaycastAll(mark + Vec3(0, TeleportCastHeight, 0), Axis::Down);
    std::erase_if(hits, [](const RaycastHit& hit) { return !hit.Collider || hit.Collider->IsTrigger(); });
    if (hits.empty()) return;
    // The nearest hit to the high starting point is the topmost solid surface, whatever order the
    // hits come in. For a mark at height 0 under a 30 m roof, the roof is 970 m away and the
    // street 1000 m, so the player lands on the roof.
    const RaycastHit& ground = *std::ranges::min_element(hits, {}, &RaycastHit::Distance);
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        interactions->TeleportPlayerToPosition(ground.Point);
}

}  // namespace Game::Character::Cheats
