#include "game/character/interactions/PlayerInteractionsManager.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/CameraManager.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/modes/CameraMode.h"
#include "game/character/abilities/SuperKick.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/economy/pickups/PickUp.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game {

using Vehicle::DrivableVehicle;
using Vehicle::VehicleType;

namespace {

constexpr float SlowUpdatePeriod = 0.1f;  ///< Seconds of physics time between choices of the near vehicle.
constexpr float SlideArrived = 0.1f;      ///< Square metres from the entry point at which the slide ends.

}  // namespace

Ref<PlayerInteractionsManager> PlayerInteractionsManager::Instance() {
    if (!instance) instance = FindInScene<PlayerInteractionsManager>();
    return instance;
}

void PlayerInteractionsManager::OnCreate() {
    if (!instance) instance = this;
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
}

Player* PlayerInteractionsManager::ThePlayer() const {
    if (Player) return Player.Get();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->Player ? players->Player.Get() : nullptr;
}

bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->Controller();
}

Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->GetTransform().Position();
    const Game::Player* player = ThePlayer();
    return player ? player->GetTransform().Position() : Vec3(0);
}

// A reloading gun keeps the hands busy.
bool PlayerInteractionsManager::InteractionsAllowed() const {
    const Game::Player* player = ThePlayer();
    const Ref<Weapons::WeaponController> weapons = player ? player->WeaponHolder() : nullptr;
    const Ref<Weapons::RangedWeapon> gun = weapons ? weapons->CurrentWeapon().As<Weapons::RangedWeapon>() : nullptr;
    return !gun || !gun->IsRecharging;
}

void PlayerInteractionsManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnPhysicsStep();
}

void PlayerInteractionsManager::SlowUpdate() {
    if (!inVehicle) ChooseNearestVehicle();
}

void PlayerInteractionsManager::OnFrame() {
    if (MovePlayerToVehicle) SlideOntoEntryPoint();
    time += Time::Delta();
}

void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle& vehicle) {
    const Ref<DrivableVehicle> candidate = &vehicle;
    if (std::find(nearestVehicles.begin(), nearestVehicles.end(), candidate) == nearestVehicles.end()) {
        nearestVehicles.push_back(candidate);
    }
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    std::erase_if(nearestVehicles, [](const Ref<DrivableVehicle>& vehicle) { return !vehicle; });
    if (nearestVehicles.empty() || !InteractionsAllowed()) {
        SwitchInOutVehicleButtons(false, false, false);
        return;
    }
    const Vec3 at = GetPlayerPosition();
    const auto distance = [&](const Ref<DrivableVehicle>& v) { return Distance(at, v->GetTransform().Position()); };
    if (nearestVehicles.size() == 1 && nearestVehicles.front()->IsAbleToEnter()) {
        if (distance(nearestVehicles.front()) < distanceForDisableGetIn) {
            LastDrivableVehicle = nearestVehicles.front();
            SwitchInOutVehicleButtons(true, false, false);
        } else {
            nearestVehicles.clear();
            SwitchInOutVehicleButtons(false, false, false);
        }
        return;
    }
    const Game::Player* player = ThePlayer();
    if (player && player->MoveToCar) return;
    // The first listed vehicle's distance is the bar; the last one in list order that clears it wins.
    const float threshold = distance(nearestVehicles.front());
    std::vector<Ref<DrivableVehicle>> far;
    for (const Ref<DrivableVehicle>& vehicle : nearestVehicles) {
        const float away = distance(vehicle);
        if (away >= distanceForDisableGetIn) {
            far.push_back(vehicle);
        } else if (away <= threshold && vehicle->IsAbleToEnter()) {
            LastDrivableVehicle = vehicle;
            SwitchInOutVehicleButtons(true, false, false);
        }
    }
    std::erase_if(nearestVehicles,
                  [&](const Ref<DrivableVehicle>& v) { return std::find(far.begin(), far.end(), v) != far.end(); });
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    const Game::Player* player = ThePlayer();
    if (player && player->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) {
        Log::Warning("GetOutButton or GetInButton is not set");
        return;
    }
    currentStateForGetInButton = vehicleIn;
    if (wait || outFromCar) {
        StartRoutine(ShowButtonsLater(vehicleOut));
        return;
    }
    GetInVehicleButton->SetActive(vehicleIn);
    GetOutVehicleButton->SetActive(vehicleOut);
}

Routine PlayerInteractionsManager::ShowButtonsLater(bool vehicleOut) {
    co_await Seconds(waitingTimeForVehicleButtons);
    if (GetInVehicleButton) GetInVehicleButton->SetActive(currentStateForGetInButton);
    if (GetOutVehicleButton) GetOutVehicleButton->SetActive(vehicleOut);
    outFromCar = false;
}

void PlayerInteractionsManager::AddObstacle(DrivableVehicle* vehicle) {
    if (vehicle && vehicle->AddObstacle()) vehiclesWithObstacles.push_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (const Ref<DrivableVehicle>& vehicle : vehiclesWithObstacles) {
        if (vehicle) vehicle->RemoveObstacle();
    }
    vehiclesWithObstacles.clear();
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->IsAbleToEnter();
}

void PlayerInteractionsManager::GetIntoVehicle() {
    Game::Player* player = ThePlayer();
    if (!LastDrivableVehicle || !player || inVehicle || MovePlayerToVehicle) return;
    if (!LastDrivableVehicle->IsAbleToEnter() || Character::SuperKick::isInKickState) return;
    const Ref<AnimationController> motor = player->Motor();
    if (motor && (motor->tweakStart || !motor->AnimOnGround)) return;
    if (!player->GetObject().IsActive() || !player->IsEnabled()) return;
    switch (LastDrivableVehicle->GetVehicleType()) {
        case VehicleType::Car: GetInOutCar(true); break;
        default: return;  // the other kinds get in by their own sequences
    }
    AddObstacle(LastDrivableVehicle.Get());
}

void PlayerInteractionsManager::GetInOutCar(bool isIn) {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("{}", isIn ? "True" : "False");
    Game::Player* player = ThePlayer();
    if (!player || !LastDrivableVehicle) return;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    if (isIn) {
        const std::vector<Ref<Transform>>& doors = vehicle.VehiclePoints.EnterFromPositions;
        player->CarToMove = doors.empty() ? Ref<Transform>(&vehicle.GetTransform()) : doors.front();
        player->MoveToCar = true;
        return;
    }
    const Ref<RigidBody> body = vehicle.MainRigidbody();
    const float speed = body ? Length(body->Velocity()) : 0;
    const Ref<Vehicle::VehicleController> controller = vehicle.Controller();
    if (speed >= DropFromSpeedCar && vehicle.HasExitAnimation()) {
        // Thrown clear of a fast car; until the ragdoll exit exists the body lands on its feet beside it.
        player->GetInOutVehicle(false, false, vehicle, true);
    } else {
        if (controller) controller->StopVehicle(true);
        const bool crash = !controller || !controller->EnabledToExit();
        player->GetInOutVehicle(false, false, vehicle, crash);
    }
    const Vec3 facing = player->GetTransform().EulerAngles();
    player->GetTransform().SetEulerAngles({0, facing.y, 0});
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("Getting Out From car");
}

void PlayerInteractionsManager::InteractionWithVehicle() {
    Game::Player* player = ThePlayer();
    if (!InteractionsAllowed() || !player || !LastDrivableVehicle) return;
    RemoveObstacles();
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    MovePlayerToVehicle = true;
    vehicle.OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, true);
    vehicle.Drive(*player);
    player->GetTransform().SetParent(&vehicle.GetTransform(), Keep::WorldPose);
    player->GetInOutVehicle(true, false, vehicle, false);
    if (const Ref<Vehicle::VehicleController> controller = vehicle.Controller()) controller->Animate(vehicle);
    vehicle.CurrentDriver = player;
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    inVehicle = true;
}

// The body glides from the door onto the seat, where it sits facing the way the vehicle faces.
void PlayerInteractionsManager::SlideOntoEntryPoint() {
    Game::Player* player = ThePlayer();
    if (!LastDrivableVehicle || !player) {
        MovePlayerToVehicle = false;
        return;
    }
    const Ref<Transform> seat = LastDrivableVehicle->VehiclePoints.DriverPosition;
    const Transform& target = seat ? *seat : LastDrivableVehicle->GetTransform();
    Transform& body = player->GetTransform();
    const Vec3 at = body.Position();
    body.SetPosition(at + (target.Position() - at) * std::clamp(Time::Delta() * MovePlayerToVehicleSpeed, 0.0f, 1.0f));
    body.SetRotation(Slerp(body.Rotation(), target.Rotation(), RotatePlayerToVehicleSpeed));
    if (LengthSquared(target.Position() - body.Position()) >= SlideArrived) return;
    MovePlayerToVehicle = false;
    body.SetPose(target.Position(), target.Rotation());
    if (player->agent) player->agent->SetEnabled(false);
}

bool PlayerInteractionsManager::IsPossibleGetOut() const {
    const Game::Player* player = ThePlayer();
    const Ref<AnimationController> motor = player ? player->Motor() : nullptr;
    const bool settling = motor && motor->tweakStart;
    return LastDrivableVehicle && !settling && inVehicle && !MovePlayerToVehicle;
}

void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (!IsPossibleGetOut()) return;
    Game::Player* player = ThePlayer();
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    if (vehicle.DeepInWater) {
        player->GetTransform().SetParent(nullptr, Keep::WorldPose);
        player->GetInOutVehicle(false, false, vehicle, true);
        const Vec3 facing = player->GetTransform().EulerAngles();
        player->GetTransform().SetEulerAngles({0, facing.y, 0});
    } else if (vehicle.GetVehicleType() == VehicleType::Car) {
        GetInOutCar(false);
    }
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        camera->ResetCameraMode();
        if (const Ref<CameraManager::CameraMode> mode = camera->GetCurrentCameraMode()) {
            mode->SetCameraConfigMode("Default");
        }
        if (!isRaggdol) camera->SetCameraTarget(&player->GetTransform());
    }
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    vehicle.GetOut();
    if (!vehicle.DeepInWater) vehicle.OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, false);
    if (vehicle.IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
    sitInVehicle = false;
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) {
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
    MovePlayerToVehicle = false;
    GetOutFromVehicle(false);
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player) return false;
    if (IsRoutineRunning(m_TeleportCoroutine)) StopRoutine(m_TeleportCoroutine);
    m_TeleportCoroutine = StartRoutine(Teleport(position, rotation));
    return true;
}

// The body is switched off while it jumps, so that nothing it touches on the way reacts.
Routine PlayerInteractionsManager::Teleport(Vec3 position, Quat rotation) {
    const auto busy = [this] {
        const Ref<PlayerManager> players = PlayerManager::Instance();
        return inVehicle || (players && players->Player && players->Player->GetCurrentRagdoll());
    };
    while (busy()) co_await Seconds(0.25f);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player) co_return;
    SceneObject& body = players->Player->GetObject();
    body.SetActive(false);
    body.GetTransform().SetPose(position, rotation);
    body.SetActive(true);
    co_await NextFrame();
}

// No rewarded-video service exists, so a pick-up that asks for one is offered but never granted.
void PlayerInteractionsManager::OnPickUpWeapon() {
    if (!pickup || pickup->pickOnVideoAd) return;
    pickup->PickUpThing();
}

}  // namespace Game
