#pragma once

#include <vector>

#include "game/character/damage/DamageType.h"
#include "game/weapons/model/Weapon.h"

namespace Engine {
class Collider;
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Game::Weapons {

/// The damaging part of a superpower's effect object. It takes no orders from a weapon holder: it finds its victims
/// itself and hurts them at once with its `Damage`, in the name of the player, booking the attack and alarming
/// whoever is near.
class PowerWeapon : public Weapon {
public:
    static constexpr float AlarmRadius = 20;  ///< Metres round a hit within which people take fright.

    LayerMask layer;        ///< What the rays of the beams stop at.
    Ref<HitEntity> player;  ///< The attacker; the current player when not set.
    float DefenceIgnorance = 0;

    void Attack(const Ref<HitEntity>& owner) override;
    void Attack(const Ref<HitEntity>& owner, Vec3 direction) override;
    void Attack(const Ref<HitEntity>& owner, const Ref<HitEntity>& victim) override;

protected:
    PowerWeapon();
    PowerWeapon(const PowerWeapon&) = default;

    /// One hit of the power's kind on the victim at the point, with everything a hit brings.
    void Strike(HitEntity& victim, DamageType type, Vec3 point);
    /// The player the power works for.
    Ref<HitEntity> Attacker() const;

    Ref<HitEntity> currentOwner;
};

/// A beam from the object's position along its forward axis that burns whatever it touches, every frame it touches
/// it: its damage a second grows with the frame rate. It does not burn while the game stands still.
class RayPower : public PowerWeapon {
public:
    DamageType HitDamageType = DamageType::Energy;  ///< Carried; the beam always burns with energy.
    float MaxLength = 20;                           ///< Metres.

protected:
    RayPower() = default;
    RayPower(const RayPower&) = default;

    void OnFrame() override;
    /// Where the beam ends this frame, and whether it ends on something.
    virtual void ShowBeam(Vec3 end, bool hit, Vec3 normal) = 0;
};

/// The laser eyes: a drawn line to where the beam ends, a glow there, and sparks while it touches something.
class LaserBeam final : public RayPower {
public:
    Ref<SceneObject> HitEffect;  ///< Placed where the beam ends.
    float HitOffset = 0.05f;     ///< Metres off the surface along its normal.
    Ref<LineRenderer> Laser;     ///< Its own line.
    float MainTextureLength = 1, NoiseTextureLength = 1;
    Vec4 Length{1, 1, 1, 1};     ///< Texture scales along the beam.
    float ProjectileDamage = 0;  ///< Carried; the beam hurts by `Damage`.

    /// Hides the line and stops its particles, before the beam goes.
    void DisablePrepare();

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowBeam(Vec3 end, bool hit, Vec3 normal) override;

    std::vector<Ref<ParticleSystem>> Effects, Hit;
    bool LaserSaver = false, UpdateSaver = false;
};

/// The flame jet: the beam's burning without a line of its own; its fire is its particles.
class FlameController final : public RayPower {
private:
    void ShowBeam(Vec3 /*end*/, bool /*hit*/, Vec3 /*normal*/) override {}
};

/// A thrown power that strikes the first person it touches and is gone; one that touches nobody is gone after
/// `MissLifeTime`.
class ThrownPower : public PowerWeapon {
public:
    static constexpr float MissLifeTime = 30;  ///< Seconds.
    /// The only layers that stop a throw: the ground, walls and street furniture, people, vehicles, other throws.
    static constexpr LayerMask StoppedBy{8, 9, 10, 13, 14, 15};
    static constexpr float BreakEffectTime = 2;  ///< Seconds the break shows.

    Ref<const SceneObject> BreakEffect;  ///< Left where it breaks on something other than a person.

protected:
    ThrownPower() = default;
    ThrownPower(const ThrownPower&) = default;

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    /// Runs before the layers are looked at; true when it has dealt with the contact.
    virtual bool Intercept(SceneObject& /*other*/) { return false; }

private:
    bool spent = false;
};

/// The balloon: a zombie it touches takes its damage and the balloon flies on, unless the zombie is of the tagged
/// kind, which it passes through.
class BallonThrowController final : public ThrownPower {
public:
    BallonThrowController() { WeaponDamageType = DamageType::Ballon; }

    static constexpr std::string_view zombieTag = "zombie_NPC";

private:
    bool Intercept(SceneObject& other) override;
};

/// The web net.
class NetThrowController final : public ThrownPower {
public:
    NetThrowController() { WeaponDamageType = DamageType::Net; }
};

/// The bubble.
class BubbleThrowController final : public ThrownPower {
public:
    BubbleThrowController() { WeaponDamageType = DamageType::Bubble; }
};

}  // namespace Game::Weapons

namespace Game {

/// The drawn part of a thrown net: it goes when it touches something solid other than the thrower and other throws.
class NetThrowController final : public Component {
public:
    LayerMask layer;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game
