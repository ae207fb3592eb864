#pragma once

#include <vector>

#include "game/Game.h"

namespace Game::Weapons {

/// On the power effect object of an NPC that a power knocked down: shows the effect of that power (0 plain, 1 net,
/// 2 balloon, 3 bubble) while the ragdoll lies, and when it goes leaves the balloon's or bubble's burst in the world.
class EffectDifferentiator final : public Component {
public:
    int type = 0;                                  ///< Set by the NPC's status from the damage that knocked it down.
    std::vector<Ref<SceneObject>> effects;         ///< One per type.
    std::vector<Ref<SceneObject>> DisableEffects;  ///< The first is the burst left behind.
    Vec3 BallonStartPos, BubbleStartPos;           ///< Local positions the balloon and the bubble start from.
    bool isActualSpawm = false;                    ///< Set by the NPC's status when it shows the object.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Weapons
