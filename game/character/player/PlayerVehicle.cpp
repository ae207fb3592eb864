#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/character/sensors/VehicleSensor.h"
#include "game/core/sound/BackgroundMusic.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

namespace {

constexpr float SlowDownNearDoor = 2;  ///< Metres from the door over which the walk slows to its slowest.
constexpr float SlowestWalk = 0.4f;    ///< Share of full speed at the door.

}  // namespace

// The walk to the door ends at the door, after a while beside a slow vehicle, far from it, or when the stick moves.
void Player::WalkToCar(Vec2 moveInput) {
    const Ref<PlayerInteractionsManager> manager = PlayerInteractionsManager::Instance();
    const Ref<Vehicle::DrivableVehicle> vehicle = manager ? manager->LastDrivableVehicle : nullptr;
    if (!manager || !vehicle || !CarToMove) {
        MoveToCar = false;
        return;
    }
    const auto stopWalking = [&] {
        MoveToCar = false;
        if (agent) agent->SetEnabled(false);
    };
    MoveToCarTimer += Time::Delta();
    if (std::abs(vehicle->Speed()) > BlocketMoveToCarSpeed) {
        MoveToCarTimer = 0;
    } else if (MoveToCarTimer >= MoveToCarTimeout && manager->IsAbleToInteractWithVehicle()) {
        stopWalking();
        manager->InteractionWithVehicle();
        return;
    }
    const Vec3 at = GetTransform().Position();
    if (Distance(at, vehicle->GetTransform().Position()) > RangeToStop) stopWalking();
    if (moveInput != Vec2(0)) {
        stopWalking();
        manager->RemoveObstacles();
        return;
    }
    const Vec3 door = CarToMove->Position();
    const Vec3 toDoor = door - at;
    Vec3 offset;
    if (LengthSquared(Flat(toDoor)) <= DistanceForDoor && manager->IsAbleToInteractWithVehicle() &&
        !vehicle->IsDoorBlockedOffset(BlockedLayerMask, GetTransform(), offset)) {
        stopWalking();
        manager->InteractionWithVehicle();
        return;
    }
    // The agent plans round the parked vehicle; where it has no path the body walks straight at the door.
    Vec3 steering = door;
    if (agent) {
        agent->SetEnabled(true);
        agent->SetDestination(door);
        if (agent->HasPath()) steering = agent->SteeringTarget();
    }
    const float pace = std::clamp(Length(Flat(toDoor)) / SlowDownNearDoor, SlowestWalk, 1.0f);
    move = Normalized(Flat(steering - at)) * pace;
}

void Player::SwitchBodyForVehicle(bool inside) {
    if (animController) animController->SetEnabled(!inside);
    if (collider) collider->SetEnabled(!inside);
    if (rigidbody && !IsTransformer) {
        if (inside) rigidbody->SetVelocity(Vec3(0));
        rigidbody->SetKinematic(inside);
        // A seated body is carried by the seat alone; left in the world, its body would hold it where it sat down.
        rigidbody->SetEnabled(!inside);
    }
    if (CharacterSensor) CharacterSensor->GetObject().SetActive(!inside);
    if (const Ref<VehicleSensor> reach = FindInChildren<VehicleSensor>(Inactive::Include)) {
        reach->GetObject().SetActive(!inside);
    }
}

void Player::GetInOutVehicle(bool isInOut, bool force, Vehicle::DrivableVehicle& vehicle, bool crash) {
    (void)force;
    SwitchBodyForVehicle(isInOut);
    if (animController) animController->GetInOutVehicle(static_cast<int>(vehicle.GetVehicleType()), isInOut);
    if (isInOut) {
        SetEnabled(false);
        if (weaponController) weaponController->HideWeapon();
        MoveToCar = false;
        vehicle.AnimateGetInOut = vehicle.HasEnterAnimation();
    } else {
        Vec3 offset;
        const bool blocked = vehicle.IsDoorBlockedOffset(BlockedLayerMask, GetTransform(), offset, false);
        if (blocked || crash || !vehicle.HasExitAnimation()) {
            ForcedOutOfTheVehicle(offset, vehicle);
        } else {
            const bool left = vehicle.PointOnTheLeft(GetTransform().Position() + offset);
            GetTransform().SetParent(nullptr, Keep::WorldPose);
            GetTransform().SetPosition(vehicle.GetExitPosition(left));
            SetEnabled(true);
        }
        vehicle.ResetDriver();
        if (weaponController) weaponController->ShowWeapon();
    }
    if (weaponController) weaponController->CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent.Raise(isInOut);
}

void Player::ForcedOutOfTheVehicle(Vec3 offset, Vehicle::DrivableVehicle& vehicle) {
    GetTransform().SetParent(nullptr, Keep::WorldPose);
    vehicle.AnimateGetInOut = false;
    SetEnabled(true);
    GetTransform().SetPosition(vehicle.GetTransform().Position() + offset);
}

void Player::ProceedDriverStatus(Vehicle::DrivableVehicle& /*vehicle*/, bool isGettingIn,
                                 float /*delayedActivateTime*/) {
    if (const Ref<BackgroundMusic> music = BackgroundMusic::Instance()) music->GetAudioSource().SetMuted(isGettingIn);
}

}  // namespace Game
