#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/character/attack/AttackState.h"
#include "game/character/body/HumanRig.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/weapons/model/WeaponArchetype.h"

namespace Engine {
class AudioSource;
class RigidBody;
struct Contact;
}  // namespace Engine

namespace Game {

class AnimationController;

namespace Enemy {
class RagdollDrowning;
}

namespace Weapons {
class Weapon;
class WeaponController;
}  // namespace Weapons

/// The damageable body of a walking humanoid, driven by its motor and carrying a weapon holder: footsteps and
/// splashes, swimming at the surface, drowning, knock-downs into a ragdoll, the drop at death and the attack intent
/// of each step.
class Human : public HitEntity, public IInitable {
public:
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float AlarmShoutRange = 20;    ///< Metres.
    static constexpr float MinVelocityToFall = 22;  ///< Metres a second across, over a speed check.
    static constexpr float CheckSpeedTime = 2;      ///< Seconds without speed checks after being enabled.
    static constexpr float MinPlayerHealthToHealthPack = 50;
    static constexpr std::string_view HipsPath = HumanRig::HipsPath;

    /// Whether the gun of the body that formed the latest attack state wants the holding animation.
    static inline bool CheckGunHold = false;

    Ref<Engine::AudioSource> AudioSource;  ///< Footsteps, splashes and the player's flight sound.
    std::vector<AudioClip> footsteps;
    std::vector<AudioClip> SwimSplashes;
    bool IsSwiming = false;
    bool IsDrowning = false;
    float SwimOffset = -1.6f;        ///< Metres of the body's origin relative to the water surface while swimming.
    float SwimLerpMult = 5;          ///< Per second, of the pull towards that height.
    float DamagePerDrow = 10;        ///< Health a second.
    Ref<const SceneObject> Ragdoll;  ///< The body's default ragdoll template.
    Ref<const SceneObject> RagdollWakeUper;  ///< Without it the body is never knocked down and never wakes.
    float DestroyTime = 0;                   ///< Seconds a final ragdoll lies before it is cleared; 0 or less keeps it.
    int LayerNumber = 12;                    ///< Physics layer of the ragdoll and its parts.
    Ref<SceneObject> rootModel;              ///< The visible animated model under the body.
    bool IsTransformer = false;              ///< A robot that folds into a car.
    float OnCollisionKnockingTreshold = 10;  ///< Impact, metres a second, that hurts and knocks down.

    // ---- Counted invulnerability: each true is a request, each false gives one back.
    bool RDCollInvul() const { return rdCollInvul; }
    void SetRDCollInvul(bool request) { Count(rdCollInvulCount, rdCollInvul, request); }
    bool RDExpInvul() const { return rdExpInvul; }
    void SetRDExpInvul(bool request) { Count(rdExpInvulCount, rdExpInvul, request); }
    bool RDFullInvul() const { return rdCollInvul && rdExpInvul; }
    void SetRDFullInvul(bool request) {
        SetRDCollInvul(request);
        SetRDExpInvul(request);
    }

    Ref<SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    Ref<SceneObject> GetCurrentRagdoll() const { return currentRagdoll; }
    Ref<const SceneObject> SpecificRagdoll() const { return specificRagdoll; }
    void SetSpecificRagdoll(Ref<const SceneObject> ragdoll) { specificRagdoll = std::move(ragdoll); }
    Ref<Transform> GetHips();
    Ref<Transform> GetMetarig();
    static Ref<Transform> GetHipsTransform(const SceneObject& model);
    Ref<Transform> GetRagdollHips() const;
    void SetRootModel(Ref<SceneObject> model) { rootModel = std::move(model); }
    Ref<AnimationController> Motor() const { return animController; }
    Ref<Weapons::WeaponController> WeaponHolder() const { return weaponController; }

    void ScriptsInitialization();
    void InitializationWithoutHPAndAnimator() { ScriptsInitialization(); }
    void AudioInitialize();

    // ---- Weapon shortcuts.
    Weapons::WeaponArchetype GetWeaponType() const;
    ::Game::Weapons::RangedWeaponType GetRangedWeaponType() const;
    bool ChangeTypeOfWeapon(Weapons::WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void Aim(bool status);
    void Attack();
    void Attack(const Ref<HitEntity>& target);
    void Attack(Vec3 direction);
    void CheckReloadOnWakeUp();

    /// The attack intent of this step, for the motor.
    AttackState& UpdateAttackState(bool attack);

    /// Poses the ragdoll like the model, bone by bone, and wakes its bodies.
    void CopyTransformRecurse(const Transform& source, SceneObject& ragdoll);
    void ClearCurrentRagdoll();
    /// Plays the get-up from the back or from the chest, `length` seconds long, as a body that its ragdoll hands back
    /// does; the body takes no orders until it ends.
    void PlayGetUp(bool fromBack, float length);
    bool GettingUp() const { return Time::Now() < getUpEnd; }
    /// The driver of the vehicle that the other collider belongs to, if any.
    Ref<HitEntity> FindCollisionDriver(const Collider& other) const;
    void SlowUpdate() { VelocityCheck(); }

    bool Remote() const { return remote; }
    void SetRemote(bool driven) { remote = driven; }

    // ---- Overrides of the damage model.
    void Initialization(bool setUpHealth = true) override;
    void Drowning(float waterHeight, float drowningDamageMult = 1) override;
    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;
    void OnDie(DamageType damageType = DamageType::Bullet) override;

    // ---- The pool's life cycle.
    void Init() override;
    void DeInit() override;

    virtual Ref<RigidBody> MainRigidbody();
    virtual void Footsteps();
    virtual void Swim();
    virtual void OnDieSpecific();
    virtual void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning = false);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning = false);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning = false);
    virtual void DropPickup();
    virtual void OnCollisionSpecific(const Contact& collision);
    virtual void VelocityCheck();

protected:
    Human() = default;
    Human(const Human&) = default;

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& collision) override;

    /// The shared rule for contacts that hurt and knock down.
    void HumanContact(const Contact& collision);
    bool IsPlayerBody() const;
    Ref<SceneObject> TakeRagdoll();

    Ref<AnimationController> animController;
    Ref<Weapons::WeaponController> weaponController;
    Ref<SceneObject> currentRagdoll;
    Ref<Enemy::RagdollDrowning> ragdollDrowning;
    float DestroyRagdollTime = 0;            ///< Game time at which the final ragdoll is cleared; 0 for none.
    Ref<const SceneObject> specificRagdoll;  ///< Chosen by the cause of death.
    bool rdCollInvul = false;
    int rdCollInvulCount = 0;
    bool rdExpInvul = false;
    int rdExpInvulCount = 0;
    float timeToClipEnd = 0;  ///< Seconds of footstep left, scaled by the pace.
    int footstepIndex = 0;
    int SplashIndex = 0;
    SlowUpdateProc slowUpdateProc;  ///< The speed check, every second.
    Vec3 lastPosition;
    float checkSpeedTimer = 0;  ///< Seconds until speed checks begin.
    Ref<RigidBody> mainRigidbody;
    Ref<Transform> metarig;
    Ref<Transform> hips;
    AttackState attackState;

private:
    static void Count(int& count, bool& flag, bool request) {
        count = request ? count + 1 : std::max(0, count - 1);
        flag = count > 0;
    }

    void PlayFootstep(const AudioClip& clip);
    void SetRagdollFree(bool canWakeUp);
    void WakeRagdollLater(SceneObject& ragdoll);

    bool remote = false;
    float getUpEnd = 0;  ///< Game time at which the get-up playing now ends.
};

}  // namespace Game
