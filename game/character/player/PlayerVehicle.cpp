#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/character/attack/ShootinIKHandler.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/character/sensors/VehicleSensor.h"
#include "game/core/components/DontGoThroughThings.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/BackgroundMusic.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/specific/VehicleSpecific.h"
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
    // A vehicle that went back to its pool on the way is no longer there to get into.
    if (!manager || !vehicle || !CarToMove || !vehicle->GetObject().IsActive()) {
        MoveToCar = false;
        if (agent) agent->SetEnabled(false);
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
    move = SmoothVelocityVector(Normalized(Flat(steering - at))) * pace;
}

Vec3 Player::SmoothVelocityVector(Vec3 v) {
    velocityFilter.AddSample({v.x, v.z});
    const Vec2 value = velocityFilter.GetValue();
    return Normalized(Vec3(value.x, 0, value.y));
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
    // A seated body moves with the vehicle; only on foot may a fast fall be caught short of a wall.
    if (const Ref<DontGoThroughThings> guard = Find<DontGoThroughThings>()) guard->SetEnabled(!inside);
    if (CharacterSensor) CharacterSensor->GetObject().SetActive(!inside);
    if (const Ref<VehicleSensor> reach = FindInChildren<VehicleSensor>(Inactive::Include)) {
        reach->GetObject().SetActive(!inside);
    }
}

void Player::GetInOutVehicle(bool isInOut, bool force, Vehicle::DrivableVehicle& vehicle, bool crash) {
    (void)force;
    if (const Ref<ShootinIKHandler> hands = Find<ShootinIKHandler>()) hands->isOnBike = false;
    SwitchBodyForVehicle(isInOut);
    if (animController) animController->GetInOutVehicle(static_cast<int>(vehicle.GetVehicleType()), isInOut);
    if (isInOut) {
        SetEnabled(false);
        if (weaponController) weaponController->HideWeapon();
        MoveToCar = false;
        vehicle.AnimateGetInOut = vehicle.HasEnterAnimation();
        // After a long walk, or into a vehicle without a door to open, the body takes the seat at once.
        if (MoveToCarTimer >= MoveToCarTimeout || !vehicle.HasEnterAnimation()) {
            EnterToVehicleInstantly(vehicle);
            MoveToCarTimer = 0;
        }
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
        // Climbing out, the hands are busy until the motor hands the body back; a crash throws him out armed.
        if (weaponController && (crash || !vehicle.HasExitAnimation())) weaponController->ShowWeapon();
    }
    if (weaponController) weaponController->CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent.Raise(isInOut);
}

void Player::ForcedOutOfTheVehicle(Vec3 offset, Vehicle::DrivableVehicle& vehicle) {
    GetTransform().SetParent(nullptr, Keep::WorldPose);
    vehicle.AnimateGetInOut = false;
    SetEnabled(true);
    GetTransform().SetPosition(vehicle.GetTransform().Position() + offset);
    // Put out beside the vehicle, he has his body back at once.
    if (animController) {
        animController->ExitAnimStart();
        animController->ExitAnimEnd();
    }
}

}  // namespace Game

namespace Game {

void Player::EnterToVehicleInstantly(Vehicle::DrivableVehicle& vehicle) {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("sd");
    vehicle.AnimateGetInOut = false;
    const std::vector<Ref<Transform>>& entries = vehicle.VehiclePoints.EnterFromPositions;
    if (!IsTransformer && !entries.empty() && entries.front()) {
        GetTransform().SetPose(entries.front()->Position(), NoRotation);
    }
    if (vehicle.IsControlsPlayerAnimations()) return;
    if (animController) animController->SetGetInTrigger(static_cast<int>(vehicle.GetVehicleType()));
}

void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                bool /*lookOnVehicleFirst*/, bool jumpInAir, bool revertYRotateOnFinish,
                                Vehicle::DrivableVehicle* vehicle) {
    if (IsTransformer) return;
    StartRoutine(JumpOut(canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish));
    if (vehicle) vehicle->ResetDriver();
}

// The body rides on in the seat for the length of the jump, then leaves the vehicle with its speed.
Routine Player::JumpOut(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                        bool revertYRotateOnFinish) {
    const Ref<PlayerInteractionsManager> manager = PlayerInteractionsManager::Instance();
    const Ref<Vehicle::DrivableVehicle> vehicle = manager ? manager->LastDrivableVehicle : nullptr;
    if (animController) {
        animController->tweakStart = false;
        animController->SetEnabled(true);
        animController->ExitAnimStart();
        const int kind = static_cast<int>(vehicle ? vehicle->GetVehicleType() : Vehicle::VehicleType::Car);
        animController->GetInOutVehicle(kind, false, false, true, true, jumpInAir);
    }
    co_await NextPhysicsStep();
    if (vehicle && vehicle->VehiclePoints.JumpOutPosition && !Dead) {
        GetTransform().SetPosition(vehicle->VehiclePoints.JumpOutPosition->Position());
    }
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (camera) camera->SetCameraTarget(GetMetarig());
    co_await Seconds(animationTimeLength);
    GetTransform().SetParent(nullptr, Keep::WorldPose);
    SwitchBodyForVehicle(false);
    SetEnabled(true);
    if (animController) animController->ExitAnimEnd();
    if (isReplaceOnRagdoll) {
        ReplaceOnRagdoll(canWakeUp, false);
        const Ref<Transform> hips = GetRagdollHips();
        if (camera && hips) camera->SetCameraTarget(hips);
        const Ref<RigidBody> thrown = hips ? hips->Find<RigidBody>() : nullptr;
        const Ref<RigidBody> carried = vehicle ? vehicle->MainRigidbody() : nullptr;
        if (thrown && carried) {
            thrown->AddForce((3.0f * carried->Velocity() + 0.2f * Axis::Up) / 20.0f, ForceMode::VelocityChange);
        }
    }
    if (revertYRotateOnFinish) {
        GetTransform().SetForward(-GetTransform().Forward());
        if (camera && camera->RenderCamera) camera->RenderCamera->GetTransform().SetForward(GetTransform().Forward());
    }
    ResetRotation();
}

void Player::ProceedDriverStatus(Vehicle::DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime) {
    PoolManager& pools = PoolManager::Instance();
    // The car has a radio of its own: the background music is silent while the player drives.
    const Ref<BackgroundMusic> music = BackgroundMusic::Instance();
    if (!isGettingIn) {
        if (!InitiatedDriverStatus) return;
        if (music) music->GetAudioSource().SetMuted(false);
        if (rootModel && rootModel->GetTransform().ChildCount() > 0) {
            rootModel->GetTransform().Child(0).SetLocalPosition(Vec3(0));
        }
        const Ref<SceneObject> status = initiatedDriverStatusGO;
        // Forgotten at once: a stand-in left behind would take the next hit meant for the player.
        InitiatedDriverStatus = nullptr;
        initiatedDriverStatusGO = nullptr;
        if (status) pools.ReturnToPool(status);
        return;
    }
    if (music) music->GetAudioSource().SetMuted(true);
    if (!DriverStatusPrefab) return;
    SceneObject& object = pools.GetFromPool(*DriverStatusPrefab);
    const Ref<Enemy::DriverStatus> status = object.Find<Enemy::DriverStatus>();
    const Ref<Vehicle::DrivableVehicle> car = &vehicle;
    if (status) {
        status->DamageEvent.Add(car.Get(), [car](float damage, Ref<HitEntity> owner) {
            if (car) car->OnDriverStatusDamageEvent(damage, owner);
        });
    }
    const Ref<Player> self = this;
    const Ref<Enemy::DriverStatus> held = status;
    pools.AddBeforeReturnEvent(object, [self, held, car](SceneObject& returned) {
        if (held && car) held->DamageEvent.RemoveAllOf(car);
        if (!self || self->initiatedDriverStatusGO != Ref<SceneObject>(&returned)) return;
        self->initiatedDriverStatusGO = nullptr;
        self->InitiatedDriverStatus = nullptr;
    });
    const Ref<const Vehicle::VehicleSpecific> record = vehicle.VehicleSpecificPrefab;
    object.GetTransform().SetParent(&vehicle.GetTransform(), Keep::LocalPose);
    object.GetTransform().SetLocalPose(record ? record->PlayerDriverStatusPosition : Vec3(0),
                                       FromEuler(record ? record->PlayerDriverStatusRotation : Vec3(0)));
    initiatedDriverStatusGO = object;
    InitiatedDriverStatus = status;
    if (status) status->Init(GetObject(), vehicle.DriverIsVulnerable());
    vehicle.CurrentDriver = status;
    if (delayedActivateTime > 0) {
        object.SetActive(false);
        CallAfter("DelayedDriverStatusActivator", delayedActivateTime, [this] { DelayedDriverStatusActivator(); });
    }
}

void Player::DelayedDriverStatusActivator() {
    const bool debug = EnableDisableDebugsLogs::EnableDebugLogs();
    if (debug) Log::Info("Status 6");
    if (!initiatedDriverStatusGO) return;
    if (debug) Log::Info("Status 7");
    initiatedDriverStatusGO->SetActive(true);
}

void Player::ApplyOffset(Vec3 offset) {
    if (GetObject().IsActive()) StartRoutine(OffsetLater(offset));
}

Routine Player::OffsetLater(Vec3 offset) {
    co_await EndOfFrame();
    GetTransform().SetPosition(GetTransform().Position() + offset);
}

}  // namespace Game
