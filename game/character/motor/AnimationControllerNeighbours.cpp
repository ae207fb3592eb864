// What the motor asks of the components around it: the player that drives it and the scene's combat services.

#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/explosions/Explosion.h"
#include "game/weapons/model/Weapon.h"

namespace Game {

// Answers the motor's questions about the player and the scene's weapon services, and hands a few
// settings back to them. Queries fall back to a neutral value when the neighbour is absent, so the
// motor can also drive a body that has no player. The animator step and the powers lean on these
// fallbacks instead of repeating the null checks.
Ref<Player> AnimationController::FindPlayer() const {
    return FindInParents<Player>();
}

bool AnimationController::PlayerSwims() const {
    return player && player->IsSwiming;
}

bool AnimationController::PlayerIsTransformer() const {
    return player && player->IsTransformer;
}

bool AnimationController::PlayerIsDrowningTransformer() const {
    return PlayerIsTransformer() && player->IsDrowning;
}

// A body without a player counts as fully rested. So does a player whose maximum is zero or less,
// which also keeps the division below from a zero divisor.
float AnimationController::PlayerStaminaShare() const {
    if (!player || player->stats.stamina.Max <= 0) return 1;
    return player->stats.stamina.Current / player->stats.stamina.Max;
}

void AnimationController::ReturnFlightImmunities() {
    if (!player) return;
    if (RDExpInvulOnFly) player->SetRDExpInvul(false);
    if (RDCollInvulOnFly) player->SetRDCollInvul(false);
}

bool AnimationController::SharedGunHolding() const {
    return Human::CheckGunHold;
}

void AnimationController::SetCrosshairHidden(bool hidden) {
    if (const Ref<Weapons::TargetManager> aim = Weapons::TargetManager::instance) aim->HideCrosshair = hidden;
}

Vec3 AnimationController::PlayerShotOffset() const {
    return player ? player->NpcShootVectorOffset : Vec3(0);
}

// Without a target manager no layer is filtered out, so the probe in HasRobotInFront can then hit
// anything.
LayerMask AnimationController::ShootingLayers() const {
    const Ref<Weapons::TargetManager> aim = Weapons::TargetManager::instance;
    return aim ? aim->ShootingLayerMask : LayerMask::All();
}

Vec2 AnimationController::CurrentWeaponAimOffset() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->WeaponController) return Vec2(0);
    const Ref<Weapons::Weapon> weapon = players->WeaponController->currentWeapon;
    return weapon ? weapon->AimOffset : Vec2(0);
}

void AnimationController::InitSmashExplosion(SceneObject& blast) {
    if (const Ref<Weapons::Explosion> explosion = blast.Find<Weapons::Explosion>()) {
        explosion->Init(Find<Human>(), {GetObject()});
    }
}

// Speeds are worked out from the defaults, not from their current values, so repeated calls do not
// compound. A default of 20 with a multiplier of 1.5 gives 30, and 15 for strafing and flying
// backwards.
void AnimationController::UpdatePlayerStats() {
    if (!isPlayer || !player) return;
    const StatsManager& stats = player->stats;
    meleeWeaponAttackSpeedMultipler = stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float flight = stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    SuperFlySpeed = SuperFlyDefaultSpeed * flight;
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlySpeed / 2;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * flight;
}

}  // namespace Game
