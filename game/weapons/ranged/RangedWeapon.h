#pragma once

#include "game/character/attack/RangedAttackState.h"
#include "game/character/attack/RangedWeaponType.h"
#include "game/weapons/model/ShotSFXType.h"
#include "game/weapons/model/Weapon.h"

namespace Game {
class Player;
}

namespace Game::Weapons {

class JointAmmoContainer;

/// Every gun: the player's, the NPCs' and those on vehicles. From moment to moment it says whether it may shoot, keeps
/// a cartridge and a reserve, reloads after a delay, spreads its bullets in a cone and fires each one as a ray through
/// the scene's `TargetManager`.
class RangedWeapon : public Weapon {
public:
    static constexpr float SaveAmmoTime = 5;
    static constexpr float TimeToDisableBigGunModel = 1;  ///< Seconds a big gun shows after a state read.
    static constexpr const char* MuzzleName = "Muzzle";

    bool holdingAnim = false;        ///< Held in both hands.
    Ref<SceneObject> setLeftHandIK;  ///< The left hand's grip; active exactly when `holdingAnim`.
    Weapons::RangedWeaponType RangedWeaponType = RangedWeaponType::Pistol;
    bool BigGun = false;  ///< Shows `WeaponObjects` while in use and on reload.
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    Ref<const SceneObject> Tracer;  ///< The bullet trace; none draws no trace.
    AudioClip RechargeSound;
    int ShotgunBulletsCount = 8;  ///< Pellets a shot of a shotgun.
    float RechargeDelay = 1;      ///< Seconds.
    float ScatterAngle = 0;       ///< Degrees: the half-angle of the scatter cone.
    float FireKickPower = 0;      ///< Degrees the player's view kicks up.
    bool IsFiniteAmmo = true;     ///< False: an unlimited reserve.
    float ShootAlarmRange = 10;   ///< Metres round the muzzle within which the player's shots alarm people.
    Ref<Transform> Muzzle;        ///< Where shots start; the child "Muzzle" when not set.
    bool IgnoreMuzzleDirection = false;
    bool IsRecharging = false;
    Ref<JointAmmoContainer> AmmoContainer;  ///< The player's shared reserve; none for other owners.
    float RangedFireDistanceNPC = 15;       ///< Metres at which NPCs open fire.
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;  ///< The reserve of a gun without a container.
    int ammoInCartridgeCount = 0;
    float EnergyCost = 0;                          ///< Stamina a shot for the player; 0 is a gun that takes ammunition.
    Vec3 LastHitDirectionVector, LastHitPosition;  ///< Of the latest bullet.
    float LastGetStateTime = -1e9f;                ///< Game time of the latest state read.
    float StartingTime = 0.5f;  ///< Seconds between offers of ammunition while the player's gun is dry.

    /// Raised when the ammunition changes, a reload starts, a reload ends, and after each bullet.
    Signal<Weapon&> AmmoChangedEvent, RechargeStartedEvent, RechargeSuccessfullEvent, AfterAttackEvent;

    RangedWeapon() { Archetype = WeaponArchetype::Ranged; }

    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    virtual int AmmoCount() const { return Reserve() + ammoInCartridgeCount; }
    virtual std::string AmmoCountText() const;
    /// `Shoot` when a shot may be fired now; otherwise why not. Starts a reload of an empty cartridge.
    virtual RangedAttackState GetRangedAttackState();
    /// Spends (0 or less) or adds to the reserve (above 0).
    virtual void ChangeAmmo(int amount);

    void Init() override;
    void DeInit() override;
    void Attack(const Ref<HitEntity>& owner) override;
    void Attack(const Ref<HitEntity>& owner, Vec3 direction) override;
    void Attack(const Ref<HitEntity>& owner, const Ref<HitEntity>& victim) override;

    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    /// The container's count, else the gun's own.
    int Reserve() const;
    /// Spends a shot when the state allows one: the sound, flash and kick go through the holder.
    bool PrepareAttack();
    /// An offset to add to a unit aim, within the scatter cone and denser towards its middle.
    Vec3 GetScatterVector() const;
    Vec3 ScatterVector() const { return GetScatterVector(); }
    void OnShootAlarm(const Ref<HitEntity>& owner, const Ref<HitEntity>& victim);
    /// Starts a reload when the cartridge is not full and there is ammunition for it.
    void CheckRecharge();
    void RechargeCall();
    void RechargeStart();
    void RechargeFinish();
    /// Gives the cartridge back to the reserve.
    void Discharge();
    /// Share of the reload done.
    float GetRechargeStatus() const;
    void MakeShootTrace(Vec3 direction, float length);
    void PlayRechargeSound(AudioSource* source) const { PlaySound(source, RechargeSound); }
    void SetScatterCalculateFromMuzzle() {}

protected:
    void OnCreate() override;
    void OnFrame() override;
    /// A reload whose routine died with the switched-off object is over; the next state read starts another.
    void OnDisable() override { IsRecharging = false; }
    /// Whether a friend of the owner stands in the line of fire within range.
    bool FriendInLineOfFire() const;
    /// Steps 1 to 5 of the state: friends, cooldown, reload, a loaded cartridge; `None` leaves the rest to the caller.
    RangedAttackState LoadedState();
    bool OwnerIsDefaultPlayer() const;
    void SaveContainer();
    Ref<Player> player;  ///< The owner when it is the player.

private:
    Routine Recharge();
    void AddToReserve(int amount);
    void OfferHelpWhenDry();
    Transform& ShotAxes() const;

    float rechargeStartTime = 0;
    float maxScatterRadius = 0;  ///< tan of `ScatterAngle`.
    float timerForAmmo = 0;
};

}  // namespace Game::Weapons
