// What the motor asks of the components around it: the player that drives it and the scene's combat services.

#include "game/character/motor/AnimationController.h"

namespace Game {

Ref<Player> AnimationController::FindPlayer() const {
    return nullptr;
}

bool AnimationController::PlayerSwims() const {
    return false;
}

bool AnimationController::PlayerIsTransformer() const {
    return false;
}

bool AnimationController::PlayerIsDrowningTransformer() const {
    return false;
}

float AnimationController::PlayerStaminaShare() const {
    return 1;
}

void AnimationController::ReturnFlightImmunities() {}

bool AnimationController::SharedGunHolding() const {
    return false;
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
