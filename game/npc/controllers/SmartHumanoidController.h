#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {
class HitEntity;
}

namespace Game::Enemy {

/// The combat controller of a humanoid NPC: whom it has seen and may attack, first the primary targets, then the
/// secondary ones.
class SmartHumanoidController final : public Component {
public:
    bool IsInited = false;
    bool VehiclesAsTargets = false;  ///< Attacks vehicles too.
    bool IsFCKingManiac = false;     ///< Attacks anyone.

    void Init() { IsInited = true; }
    /// A target already listed is not added twice.
    void AddTarget(const Ref<HitEntity>& newTarget, bool toSecondary);
    void RemoveTarget(const Ref<HitEntity>& oldTarget, bool fromSighnLine);
    void InitBackToDummyLogic();

    const std::vector<Ref<HitEntity>>& PrimaryTargets() const { return primary; }
    const std::vector<Ref<HitEntity>>& SecondaryTargets() const { return secondary; }

private:
    std::vector<Ref<HitEntity>> primary;
    std::vector<Ref<HitEntity>> secondary;
};

}  // namespace Game::Enemy
