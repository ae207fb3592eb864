#pragma once

#include "game/character/damage/HitEntity.h"

namespace Engine {
class Image;
}

namespace Game::PickUps {

/// A cash machine to rob: hit it, and a drill works it open for about ten seconds while a bar fills; then its cash
/// lies ready to pick up.
class ATMLoot final : public Component {
public:
    static constexpr float TickSeconds = 0.01f;  ///< Game time between steps of the bar.
    static constexpr float FillPerTick = 0.001f;

    Ref<SceneObject> DrillParticle;  ///< Sparks while the drill works.
    Ref<SceneObject> AtmCash;        ///< The cash pick-up, hidden until the machine is open.
    Ref<SceneObject> AtmHealth;
    Ref<Image> ImageSlider;        ///< The drilling bar.
    Ref<SceneObject> drillingUI;   ///< Holds the bar.
    Ref<SceneObject> collectCash;  ///< The hint to take the cash.
    bool isBottom = false;         ///< The cash drawer drops open at the bottom.
    Ref<SceneObject> ShootATM;     ///< The hint to hit the machine.
    Ref<SceneObject> ATMPoint;     ///< Its mark.

    /// The machine's reaction to a hit: the drill starts. Later hits change nothing, since the drill already runs.
    void SHowSparks();
    bool Drilling() const { return drilling; }

private:
    void startTimer();
    void Open();

    bool drilling = false;
    bool opened = false;
};

/// The body of a cash machine: every hit is reported to its hit reaction, which starts the drill, and shows its
/// effect, but the machine never loses health or breaks.
class ATMStatus final : public HitEntity {
public:
    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;
};

}  // namespace Game::PickUps
