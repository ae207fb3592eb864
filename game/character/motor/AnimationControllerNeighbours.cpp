// What the motor asks of the components around it: the player that drives it and the scene's combat services.

#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"

namespace Game {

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

void AnimationController::SetCrosshairHidden(bool /*hidden*/) {}

Vec3 AnimationController::PlayerShotOffset() const {
    return Vec3(0);
}

LayerMask AnimationController::ShootingLayers() const {
    return LayerMask::All();
}

Vec2 AnimationController::CurrentWeaponAimOffset() const {
    return Vec2(0);
}

void AnimationController::InitSmashExplosion(SceneObject& /*blast*/) {}

void AnimationController::UpdatePlayerStats() {}

}  // namespace Game
