/*
 * Adds experience to the profile and turns it into levels, one pass of a loop for each level
 * gained. The level and the experience live in the profile, while the requirement is kept here and
 * worked out again from the level at creation and after each level-up.
 */
#include "game/character/stats/LevelManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/missions/quests/GameEventManager.h"

namespace Game {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;

namespace {

/// Levels climbed since the one a new player starts at, so that the first level-up asks `ExpForFirstLevel`.
int LevelsClimbed() {
    return PlayerInfoManager::Level() - PlayerInfoManager::StartLevel;
}

}  // namespace

void LevelManager::OnCreate() {
    instance = this;
    ExpForNextLevel = CalculateExpForLvl(LevelsClimbed(), ExpForFirstLevel);
    if (DaySky) {
        Engine::Environment& environment = World::Get<RenderSystem>().Environment;
        environment.SkyZenith = DaySky->Zenith;
        environment.SkyHorizon = DaySky->Horizon;
        environment.SkyGround = DaySky->Ground;
    }
}

void LevelManager::OnDestroy() {
    // Another manager may have taken the place by now, and it must not be cleared.
    if (instance == this) instance = nullptr;
}

int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    constexpr double most = std::numeric_limits<int>::max();
    double requirement = exp;
    // With 1000 and a growth of 0.1, level 0 asks 1000, level 1 asks 1100 and level 2 asks 1210.
    // Working in double and stopping at the int limit keeps the final cast in range.
    for (int i = 0; i < lvl && requirement < most; ++i) {
        requirement = std::trunc(requirement * PercenOfExpForNextLevel + requirement);
    }
    return static_cast<int>(std::min(requirement, most));
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    const Ref<PlayerInfoManager> profile = PlayerInfoManager::Instance();
    profile->ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPmult);
    // A requirement of 0 or less would level up for ever; content never sets one.
    while (ExpForNextLevel > 0 && PlayerInfoManager::Experience() >= ExpForNextLevel) {
        const int reached = ExpForNextLevel;
        LevelUp();
        const int carry = PlayerInfoManager::Experience() - reached;
        // This must follow LevelUp, which raises the level it reads. Gaining 1250 against 1000
        // gives one level, carries 250 and sets the requirement to 1100, which ends the loop.
        ExpForNextLevel = CalculateExpForLvl(LevelsClimbed(), ExpForFirstLevel);
        PlayerInfoManager::SetExperience(0);
        // The rest already had its bonus when it was first added, so it goes back without one.
        profile->ChangeInfoValue(PlayerInfoType::Experience, carry, false);
    }
}

void LevelManager::LevelUp() {
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + 1);
    const int level = PlayerInfoManager::Level() + 1;
    PlayerInfoManager::SetLevel(level);
    // The new level and point are stored before anyone is told, so listeners read the raised
    // values; during AddExperience the requirement is still the old one at this moment.
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) events->Event(GetLevelEvent(level));
    OnLevelUpAction.Raise();
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("new lvl: {}", level);
}

}  // namespace Game
