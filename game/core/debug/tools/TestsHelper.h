#pragma once

#include "game/Game.h"

namespace Game {
class HitEntity;
}

namespace Game::Tools {

/// Hurts or floors an entity on demand, and makes helpful offers come at once, for testing by hand.
class TestsHelper final : public Component {
public:
    Ref<HitEntity> CurrentHitEntity;  ///< The player when not set.
    float dmg = 100;
    bool CanWakeUp = true;

    /// Instant damage of `dmg` from nobody; throws without an entity.
    void SetDamage();
    /// Throws without an entity, and for one that is not a human.
    void ChangeOnRagdoll();
    void HelpfulAds();

private:
    void OnCreate() override;
};

}  // namespace Game::Tools
