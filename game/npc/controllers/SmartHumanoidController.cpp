#include "game/npc/controllers/SmartHumanoidController.h"

#include <algorithm>

#include "game/character/damage/HitEntity.h"

namespace Game::Enemy {

void SmartHumanoidController::AddTarget(const Ref<HitEntity>& newTarget, bool toSecondary) {
    if (!newTarget) return;
    std::vector<Ref<HitEntity>>& list = toSecondary ? secondary : primary;
    if (std::ranges::find(list, newTarget) == list.end()) list.push_back(newTarget);
}

void SmartHumanoidController::RemoveTarget(const Ref<HitEntity>& oldTarget, bool /*fromSighnLine*/) {
    std::erase(primary, oldTarget);
    std::erase(secondary, oldTarget);
}

void SmartHumanoidController::InitBackToDummyLogic() {
    primary.clear();
    secondary.clear();
}

}  // namespace Game::Enemy
