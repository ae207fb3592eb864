#include "game/character/stats/LevelManager.h"

#include "game/economy/profile/PlayerInfoManager.h"

namespace Game {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;

void LevelManager::OnCreate() {
    instance = this;
    ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
}

void LevelManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int LevelManager::CalculateExpForLvl(int level, int firstLevelExp) const {
    int requirement = firstLevelExp;
    for (int i = 0; i < level; ++i) {
        requirement = static_cast<int>(static_cast<float>(requirement) * PercenOfExpForNextLevel +
                                       static_cast<float>(requirement));
    }
    return requirement;
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPmult);
    while (ExpForNextLevel > 0 && PlayerInfoManager::Experience() >= ExpForNextLevel) {
        PlayerInfoManager::SetExperience(PlayerInfoManager::Experience() - ExpForNextLevel);
        LevelUp();
    }
}

void LevelManager::LevelUp() {
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + 1);
    const int level = PlayerInfoManager::Level() + 1;
    PlayerInfoManager::SetLevel(level);
    ExpForNextLevel = CalculateExpForLvl(level, ExpForFirstLevel);
    OnLevelUpAction.Raise();
}

}  // namespace Game
