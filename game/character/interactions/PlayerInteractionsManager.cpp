/*
 * Takes the player from walking to driving and back. Physics steps pick a vehicle close by into
 * LastDrivableVehicle; GetIntoVehicle checks that he may board, and the routine for that kind of
 * vehicle either sets a walk to the door or boards at once. InteractionWithVehicle then hands the
 * vehicle over and raises MovePlayerToVehicle, which makes OnFrame slide the body onto the seat,
 * while inVehicle marks him as aboard until an exit lowers it. Exits restore the skeleton,
 * controls, camera and map target, and death in a vehicle goes through those same exits.
 * Teleporting waits until he is on foot.
 */
#include "game/character/interactions/PlayerInteractionsManager.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/camera/CameraManager.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/modes/CameraMode.h"
#include "game/character/abilities/SuperKick.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/props/CharacterPropsController.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/core/sound/radio/RadioManager.h"
#include "game/economy/pickups/PickUp.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/missions/story/StoryModeController.h"
#include "game/monetisation/facade/Controller.h"
#include "game/ui/feed/InGameLogManager.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game {

using Vehicle::DrivableVehicle;
using Vehicle::VehicleType;

namespace {

constexpr float SlowUpdatePeriod = 0.1f;  ///< Seconds of physics time between choices of the near vehicle.
// Compared with a squared length, so the body snaps to its target from about 0.32 metres, the
// square root of 0.1.
constexpr float SlideArrived = 0.1f;      ///< Square metres from the entry point at which the slide ends.
constexpr float TweakTimeOut = 3;         ///< Seconds a driver's pose settles after a car or two-wheeler get-in.

}  // namespace

// The scene is searched only while nothing is stored, so a call that comes before OnCreate can
// still find the manager.
Ref<PlayerInteractionsManager> PlayerInteractionsManager::Instance() {
    if (!instance) instance = FindInScene<PlayerInteractionsManager>();
    return instance;
}

void PlayerInteractionsManager::OnCreate() {
    // The first manager stays the stored one; a later one does not displace it.
    if (!instance) instance = this;
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
}

// The Player field wins over the one held by PlayerManager. The result is null when neither has a
// player.
Player* PlayerInteractionsManager::ThePlayer() const {
    if (Player) return Player.Get();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->Player ? players->Player.Get() : nullptr;
}

// Judged by the vehicle having a controller rather than by inVehicle, so the two can differ while
// boarding or leaving is under way.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->Controller();
}

// While driving, the vehicle's position stands for the player's. Without a player the result is
// the world origin, which a caller cannot tell from a real position there.
Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->GetTransform().Position();
    const Game::Player* player = ThePlayer();
    return player ? player->GetTransform().Position() : Vec3(0);
}

// A reloading gun keeps the hands busy.
bool PlayerInteractionsManager::InteractionsAllowed() const {
    const Game::Player* player = ThePlayer();
    const Ref<Weapons::WeaponController> weapons = player ? player->WeaponHolder() : nullptr;
    // The cast gives null for a weapon that is not ranged, so only a recharging ranged weapon
    // blocks. No player, no weapon holder or any other weapon counts as allowed.
    const Ref<Weapons::RangedWeapon> gun = weapons ? weapons->CurrentWeapon().As<Weapons::RangedWeapon>() : nullptr;
    return !gun || !gun->IsRecharging;
}

void PlayerInteractionsManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnPhysicsStep();
}

void PlayerInteractionsManager::SlowUpdate() {
    // The exit code works on LastDrivableVehicle, so the choice stops while the player is aboard;
    // otherwise a vehicle passing by could take the place of the one he drives.
    if (!inVehicle) ChooseNearestVehicle();
}

void PlayerInteractionsManager::OnFrame() {
    if (MovePlayerToVehicle) SlideOntoEntryPoint();
    // Counts towards the next sound of a vehicle close by; SwitchInOutVehicleButtons sets it back
    // to zero.
    time += Time::Delta();
}

// The pose copied from a car's driver rig settles for a while with the animator off; a motorbike settles none.
void PlayerInteractionsManager::OnAfterFrame() {
    Game::Player* player = ThePlayer();
    const Ref<AnimationController> motor = player ? player->Motor() : nullptr;
    if (!motor || !LastDrivableVehicle) return;
    if (motor->tweakStart && LastDrivableVehicle.As<Vehicle::DrivableCar>()) {
        if (motor->MainAnimator) motor->MainAnimator->SetEnabled(false);
        // As long as tweakStart is up, GetIntoVehicle refuses, and so does IsPossibleGetOut for
        // anything but a motorbike. The timer passing tweakTimeOut is what lifts both.
        if (tweakTimer > tweakTimeOut) {
            motor->tweakStart = false;
            tweakTimer = 0;
        } else {
            tweakTimer += Time::Delta();
        }
        TweakingTic = LastDrivableVehicle->ToSitPositionLerpTic;
    } else if (LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike) {
        motor->tweakStart = false;
        tweakTimer = 0;
    }
}

// Keeps each vehicle once, in order of arrival. The order matters, because ChooseNearestVehicle
// measures the others against the first in the list.
void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle& vehicle) {
    const Ref<DrivableVehicle> candidate = &vehicle;
    if (std::find(nearestVehicles.begin(), nearestVehicles.end(), candidate) == nearestVehicles.end()) {
        nearestVehicles.push_back(candidate);
    }
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    // A vehicle that went back to its pool is gone for the player, though the object lives on.
    std::erase_if(nearestVehicles,
                  [](const Ref<DrivableVehicle>& vehicle) { return !vehicle || !vehicle->GetObject().IsActive(); });
    // A reloading gun withdraws the offer just as an empty list does. LastDrivableVehicle keeps
    // its value, and so does the list, so the offer can return once the reload ends.
    if (nearestVehicles.empty() || !InteractionsAllowed()) {
        SwitchInOutVehicleButtons(false, false, false);
        return;
    }
    const Vec3 at = GetPlayerPosition();
    const auto distance = [&](const Ref<DrivableVehicle>& v) { return Distance(at, v->GetTransform().Position()); };
    // A lone vehicle is either offered or, when out of range, forgotten, and has to be reported
    // through NewNearestVehicle again. A lone vehicle that cannot be entered falls through to the
    // loop below, which drops it only for its distance.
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
    // With several candidates, a walk already under way keeps its vehicle; changing
    // LastDrivableVehicle now would make him board another than the one he walks to.
    if (player && player->MoveToCar) return;
    // The first listed vehicle's distance is the bar; the last one in list order that clears it wins.
    const float threshold = distance(nearestVehicles.front());
    // Vehicles out of range are collected here and erased after the loop, since erasing from the
    // list while it is being walked would invalidate the iterators.
    std::vector<Ref<DrivableVehicle>> far;
    // With distances of 4, 3 and 3.5 metres in list order, all enterable and in range, the bar is
    // 4, all three clear it and the third stays in LastDrivableVehicle. The first clears its own
    // bar because the comparison allows equality.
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

// Shows or hides the two vehicle buttons, at once or after a delay, and brings the icon up to date
// for LastDrivableVehicle on the way. For a transformer nothing is touched.
void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    const Game::Player* player = ThePlayer();
    if (player && player->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) {
        Log::Warning("GetOutButton or GetInButton is not set");
        return;
    }
    // Stored before any delay, because ShowButtonsLater reads it when its wait is over rather than
    // when it starts.
    currentStateForGetInButton = vehicleIn;
    if (LastDrivableVehicle) {
        SwitchSpriteOnGetInButton(LastDrivableVehicle->GetVehicleType(), LastDrivableVehicle->DoWatchAdToPlay);
        // Now and then a vehicle close by makes itself heard.
        if (time > waitingTimeForVehicleButtons) {
            // Reset before the kind is checked, so a vehicle that stays silent uses up the turn
            // too, and the next chance comes a full waitingTimeForVehicleButtons later.
            time = 0;
            const Ref<PointSoundManager> sounds = PointSoundManager::Find();
            const VehicleType kind = LastDrivableVehicle->GetVehicleType();
            if (sounds && LastDrivableVehicle->playNearSound &&
                (kind == VehicleType::Car || kind == VehicleType::Copter)) {
                sounds->PlaySoundAtPoint(LastDrivableVehicle->GetTransform().Position(),
                                         std::string(kind == VehicleType::Car ? "CarStart" : "Heli"));
            }
        }
    }
    // A recent exit or a ride on a prop delays the change just as an explicit wait does. Several
    // delayed routines may overlap: the get-in button then follows the latest request, while the
    // get-out button takes the value each routine was started with.
    if (wait || outFromCar || Skating()) {
        StartRoutine(ShowButtonsLater(vehicleOut));
        return;
    }
    GetInVehicleButton->SetActive(vehicleIn);
    GetOutVehicleButton->SetActive(vehicleOut);
}

// A kind without a case here, or with no icon set, leaves the previous icon in place. The ad badge
// is updated for any kind.
void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType kind, bool watchAd) {
    const SpritesForGetInButton& icons = GetInSprites;
    const std::string* icon = nullptr;
    switch (kind) {
        case VehicleType::Car: icon = &icons.Car; break;
        case VehicleType::Motorbike: icon = &icons.Motorbike; break;
        case VehicleType::Bicycle: icon = &icons.Bicycle; break;
        case VehicleType::Tank: icon = &icons.Tank; break;
        case VehicleType::Copter: icon = &icons.Copter; break;
        case VehicleType::Boat: icon = &icons.Boat; break;
        case VehicleType::Mech: icon = &icons.Mech; break;
        default: break;
    }
    if (icon && !icon->empty() && GetInButtonImage) GetInButtonImage->SetText(*icon);
    if (GetInAdBadge) GetInAdBadge->SetActive(watchAd);
}

// A rider on a prop is offered no vehicle until he steps off it.
bool PlayerInteractionsManager::Skating() {
    const Ref<CharacterPropsController> props = CharacterPropsController::instance;
    return props && props->isSkating;
}

// Applies a delayed button change. The get-in button is left as it is if he is riding a prop when
// the wait ends, and the clearing of outFromCar is what lets later changes through at once again.
Routine PlayerInteractionsManager::ShowButtonsLater(bool vehicleOut) {
    co_await Seconds(waitingTimeForVehicleButtons);
    if (GetInVehicleButton && !Skating()) GetInVehicleButton->SetActive(currentStateForGetInButton);
    if (GetOutVehicleButton) GetOutVehicleButton->SetActive(vehicleOut);
    outFromCar = false;
}

// Only a vehicle whose AddObstacle reports true is recorded, so RemoveObstacles undoes just what
// was added through here.
void PlayerInteractionsManager::AddObstacle(DrivableVehicle* vehicle) {
    if (vehicle && vehicle->AddObstacle()) vehiclesWithObstacles.push_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (const Ref<DrivableVehicle>& vehicle : vehiclesWithObstacles) {
        // A vehicle may have gone since its obstacle was added, so each reference is tested before
        // use.
        if (vehicle) vehicle->RemoveObstacle();
    }
    vehiclesWithObstacles.clear();
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->IsAbleToEnter();
}

// Checks everything that could forbid boarding, then starts it, directly or after a rewarded
// video. Each refusal is silent and changes nothing.
void PlayerInteractionsManager::GetIntoVehicle() {
    Game::Player* player = ThePlayer();
    // Both flags are needed: inVehicle covers a player already aboard, MovePlayerToVehicle one
    // whose body is still sliding to a seat.
    if (!LastDrivableVehicle || !player || inVehicle || MovePlayerToVehicle) return;
    if (!LastDrivableVehicle->IsAbleToEnter() || Character::SuperKick::isInKickState) return;
    const Ref<AnimationController> motor = player->Motor();
    // A pose still settling or a body in the air would clash with the walk to the door, so both
    // have to end first.
    if (motor && (motor->tweakStart || !motor->AnimOnGround)) return;
    if (!player->GetObject().IsActive() || !player->IsEnabled()) return;
    if (Character::SuperKick::isInKickState) return;
    if (player->Motor() && !player->Motor()->AnimOnGround) return;
    if (LastDrivableVehicle->DoWatchAdToPlay) {
        // A vehicle offered behind a video is unlocked for good once the video has been watched.
        const Ref<PlayerInteractionsManager> self = this;
        // The answer arrives later, when ChooseNearestVehicle may have moved on to another
        // vehicle, so the one that was offered is held here and put back into LastDrivableVehicle
        // before boarding.
        const Ref<DrivableVehicle> vehicle = LastDrivableVehicle;
        Ads::Controller::RewardedVideo([self, vehicle](bool earned) {
            // A video not watched to its end leaves DoWatchAdToPlay up, and the vehicle stays on
            // offer on the same terms.
            if (!earned || !self || !vehicle) return;
            vehicle->DoWatchAdToPlay = false;
            // Hands the body back to the physics simulation; a kinematic body would not answer to
            // forces.
            if (const Ref<RigidBody> body = vehicle->MainRigidbody()) body->SetKinematic(false);
            if (vehicle->particles) vehicle->particles->SetActive(false);
            self->LastDrivableVehicle = vehicle;
            if (vehicle->GetVehicleType() == VehicleType::Tank) {
                // A tank is boarded within StartGetIn itself, with no walk to spend time on, so a
                // second passes between its release and the boarding. The manager is tested again,
                // as it may be gone by then.
                self->CallAfter("StartTank", 1, [self] {
                    if (self) self->StartGetIn();
                });
            } else {
                self->StartGetIn();
            }
        });
        return;
    }
    StartGetIn();
}

// Sends each kind of vehicle to its own way of boarding. Reached directly or from the video's
// callback, so it checks the vehicle again.
void PlayerInteractionsManager::StartGetIn() {
    if (!LastDrivableVehicle) return;
    // A rider steps off his board before he walks to the door.
    if (Game::Player* player = ThePlayer()) player->GetOffRide();
    switch (LastDrivableVehicle->GetVehicleType()) {
        case VehicleType::Car: GetInOutCar(true); break;
        case VehicleType::Motorbike: GetInOutMoto(true); break;
        case VehicleType::Bicycle: GetInOutBike(true); break;
        // Tank and mech return early because InteractionWithVehicle, with its RemoveObstacles, has
        // already run for them. An obstacle added afterwards would stay round the vehicle while it
        // is driven.
        case VehicleType::Tank: GetInOutTank(true); return;
        case VehicleType::Copter: GetInOutHelicopter(true); break;
        case VehicleType::Mech: GetInOutMech(true); return;
        default: return;
    }
    // The walk to the door goes round the vehicle.
    AddObstacle(LastDrivableVehicle.Get());
}

void PlayerInteractionsManager::WalkToDoor(DrivableVehicle& vehicle, std::size_t entry) {
    Game::Player* player = ThePlayer();
    if (!player) return;
    const std::vector<Ref<Transform>>& doors = vehicle.VehiclePoints.EnterFromPositions;
    // An index past the end falls back to the first door: asking for door 1 of a vehicle with a
    // single door gives door 0. With no doors, or an empty entry at the chosen place, the walk
    // goes to the vehicle itself.
    const Ref<Transform> door = entry < doors.size() ? doors[entry] : doors.empty() ? nullptr : doors.front();
    player->CarToMove = door ? door : Ref<Transform>(&vehicle.GetTransform());
    // Besides starting the walk, this flag keeps ChooseNearestVehicle from switching between
    // several candidates.
    player->MoveToCar = true;
}

void PlayerInteractionsManager::ShowRootModel(bool shown) {
    Game::Player* player = ThePlayer();
    // Switches the model alone; the player's own object stays active.
    if (player && player->rootModel) player->rootModel->SetActive(shown);
}

// A two-wheeler lying on its side is stood up before the rider walks to it.
void PlayerInteractionsManager::GetInOutMoto(bool isIn, bool isRagdoll) {
    Game::Player* player = ThePlayer();
    if (!player || !LastDrivableVehicle) return;
    DrivableVehicle& bike = *LastDrivableVehicle;
    Transform& pose = bike.GetTransform();
    if (isIn) {
        // The dot product is the cosine of the tilt, so 0.2 means about 78 degrees. A bike leaning
        // 80 degrees gives 0.17 and is lifted by one unit first, so that turning it upright does
        // not push it into the ground; one leaning 60 degrees gives 0.5 and is only turned.
        if (Dot(pose.Up(), Axis::Up) <= 0.2f) pose.SetPosition(pose.Position() + Axis::Up);
        // Keeps the heading and drops pitch and roll. The factor changes the length of the vector
        // but not its direction.
        pose.SetRotation(LookRotation(Flat(pose.Forward()) * 2.0f));
        if (const Ref<RigidBody> body = bike.MainRigidbody()) {
            // Locking the roll and stopping the body keep the bike standing while the rider walks
            // to it.
            body->SetFrozen(Freeze::RotationZ);
            body->SetVelocity(Vec3(0));
        }
        // The rider goes to the side he is already on: entry 0 from the left, entry 1 from the
        // right.
        WalkToDoor(bike, bike.PointOnTheLeft(player->GetTransform().Position()) ? 0 : 1);
        tweakTimeOut = TweakTimeOut;
        return;
    }
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("Motor Bike Out");
    player->ResetRotation();
    bike.StopVehicle();
    // Of the exits that GetOutFromVehicle chooses between, this is the one that receives its
    // caller's isRagdoll.
    player->GetInOutVehicle(false, false, bike, isRagdoll);
}

void PlayerInteractionsManager::GetInOutBike(bool isIn) {
    Game::Player* player = ThePlayer();
    if (!player || !LastDrivableVehicle) return;
    DrivableVehicle& bike = *LastDrivableVehicle;
    if (isIn) {
        const Vec3 angles = bike.GetTransform().EulerAngles();
        // Clears the roll alone, so the bike stands up but keeps its pitch and heading.
        bike.GetTransform().SetEulerAngles({angles.x, angles.y, 0});
        if (const Ref<RigidBody> body = bike.MainRigidbody()) body->SetFrozen(Freeze::RotationZ);
        WalkToDoor(bike, 0);
        tweakTimeOut = TweakTimeOut;
        return;
    }
    player->GetInOutVehicle(false, false, bike, false);
}

// A tank or a mech is boarded from where the player stands; his body hides inside once it has taken him.
void PlayerInteractionsManager::GetInOutTank(bool isIn) {
    Game::Player* player = ThePlayer();
    if (!player || !LastDrivableVehicle) return;
    if (isIn) {
        InteractionWithVehicle();
        // InteractionWithVehicle may refuse, for instance while a gun is reloading. inVehicle then
        // stays down and the body has to remain visible, so the flag is tested rather than
        // assumed.
        if (inVehicle) ShowRootModel(false);
        return;
    }
    // Undoes the hiding done on boarding; without it he would walk away unseen.
    ShowRootModel(true);
    player->GetInOutVehicle(false, false, *LastDrivableVehicle, false);
}

void PlayerInteractionsManager::GetInOutMech(bool isIn) {
    GetInOutTank(isIn);
    if (isIn) return;
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        if (const Ref<CameraManager::CameraMode> mode = camera->GetCurrentCameraMode()) {
            mode->SetCameraConfigMode("Default");
        }
    }
}

void PlayerInteractionsManager::GetInOutHelicopter(bool isIn) {
    Game::Player* player = ThePlayer();
    if (!player || !LastDrivableVehicle) return;
    DrivableVehicle& copter = *LastDrivableVehicle;
    if (isIn) {
        // A helicopter in water is not boarded, and no walk to it begins.
        if (copter.WaterSensor && copter.WaterSensor->InWater()) return;
        const Vec3 angles = copter.GetTransform().EulerAngles();
        copter.GetTransform().SetEulerAngles({angles.x, angles.y, 0});
        WalkToDoor(copter, 0);
        if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("In Helicopter");
        return;
    }
    // On the ground he climbs out in the ordinary way; in the air he jumps, with the length of the
    // helicopter's jump animation.
    if (copter.OnGround) {
        player->GetInOutVehicle(false, false, copter, false);
    } else {
        player->JumpOutFromVehicle(true, JumpOutFromHelicopterAnimationLenght, false, false, true, true, &copter);
    }
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("out Helicopter");
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle && LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike;
}

// Marks the player as on foot without moving him. The wait makes this call bring the get-in button
// back only after the delay, and clearing inVehicle lets SlowUpdate choose vehicles again.
void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
    sitInVehicle = false;
}

void PlayerInteractionsManager::GetInOutCar(bool isIn) {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("{}", isIn ? "True" : "False");
    Game::Player* player = ThePlayer();
    if (!player || !LastDrivableVehicle) return;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    if (isIn) {
        // Remembered on the way in, so that an exit can hang the same skeleton back under the
        // player's model.
        skeletonOfCharacter = player->GetMetarig();
        tweakTimeOut = TweakTimeOut;
        WalkToDoor(vehicle, 0);
        return;
    }
    const Ref<RigidBody> body = vehicle.MainRigidbody();
    const float speed = body ? Length(body->Velocity()) : 0;
    const Ref<Vehicle::VehicleController> controller = vehicle.Controller();
    // At DropFromSpeedCar or above he leaps out of the moving car, provided the vehicle has an
    // exit animation. A slower car, or one without the animation, is stopped and left in the
    // ordinary way.
    if (speed >= DropFromSpeedCar && vehicle.HasExitAnimation()) {
        player->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, &vehicle);
        return;
    } else {
        if (controller) controller->StopVehicle(true);
        // Asked after StopVehicle, so the answer reflects the stopping. A missing controller
        // counts as a crash, and the result goes into the same argument that carries isRagdoll for
        // a motorbike.
        const bool crash = !controller || !controller->EnabledToExit();
        player->GetInOutVehicle(false, false, vehicle, crash);
    }
    // The body may have taken on the tilt of the car, so only its heading is kept and he stands
    // upright.
    const Vec3 facing = player->GetTransform().EulerAngles();
    player->GetTransform().SetEulerAngles({0, facing.y, 0});
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("Getting Out From car");
}

// The take-over proper, run once the player is at the vehicle. The obstacles that shaped the walk
// go first, then the vehicle gets its driver, the body is attached to it and FinishTakeOver does
// the rest.
void PlayerInteractionsManager::InteractionWithVehicle() {
    Game::Player* player = ThePlayer();
    if (!InteractionsAllowed() || !player || !LastDrivableVehicle) return;
    RemoveObstacles();
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    const Ref<Vehicle::DummyDriver> driver = vehicle.FindInChildren<Vehicle::DummyDriver>();
    // True only when a living driver actually sits there; a dead or absent one does not have to be
    // forced out.
    forceEnter = driver && !driver->DriverDead && driver->HaveDriver();
    // A motorbike's driver is not dragged, so there SlideTarget leads straight to the seat rather
    // than to a stop by the door.
    draggingDriver = forceEnter && vehicle.GetVehicleType() != VehicleType::Motorbike;
    if (vehicle.VehicleSpecificPrefab && vehicle.VehicleSpecificPrefab->HasRadio) {
        if (const Ref<RadioManager> radio = RadioManager::Instance()) radio->EnableRadio();
    }
    // From the next frame on, OnFrame slides the body towards SlideTarget.
    MovePlayerToVehicle = true;
    vehicle.OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, true);
    vehicle.Drive(*player);
    // RecordSkeletons reads the vehicle's controller, so it comes after Drive here and in
    // InstantEnterVehicle.
    RecordSkeletons(vehicle);
    // Keeping the world pose avoids a jump: the body stays by the door, now carried along by the
    // vehicle, and the slide closes the gap.
    player->GetTransform().SetParent(&vehicle.GetTransform(), Keep::WorldPose);
    player->GetInOutVehicle(true, forceEnter, vehicle, false);
    if (const Ref<Vehicle::VehicleController> controller = vehicle.Controller()) controller->Animate(vehicle);
    // The longer wait for the driver's status applies to a motorbike with a DummyDriver on it; in
    // all other cases the delay is zero.
    const bool motorcycleFromDriver = driver && vehicle.GetVehicleType() == VehicleType::Motorbike;
    FinishTakeOver(vehicle, motorcycleFromDriver ? GetInMotorcycleAnimationLength : 0, driver);
}

// The common end of walking aboard and of instant entry. A null driver means that nobody has to
// leave the vehicle.
void PlayerInteractionsManager::FinishTakeOver(DrivableVehicle& vehicle, float driverStatusDelay,
                                               const Ref<Vehicle::DummyDriver>& driver) {
    Game::Player* player = ThePlayer();
    if (player) player->ProceedDriverStatus(vehicle, true, driverStatusDelay);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    // The driver who sat there leaves, pulled out when he was alive.
    if (driver) driver->InitOutOfVehicle(forceEnter, player, IsReplaceOnRagdollAfterAnimation());
    if (vehicle.VehicleSpecificPrefab) {
        GlobalComponent::InGameLogManager::Instance().RegisterNewMessage(GlobalComponent::MessageType::SitInCar,
                                                                         NameOf(vehicle.VehicleSpecificPrefab->Name));
    }
    // The map follows the vehicle from here on; both exits reset its target.
    if (const Ref<MiniMap::MiniMap> map = MiniMap::MiniMap::Instance()) map->Target = &vehicle.GetObject();
    // Raised once the handover is done. It stops the choice of vehicles, and getting out becomes
    // possible when the slide has ended too. The quest arrow is refreshed after it.
    inVehicle = true;
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) events->RefreshQwestArrow();
}

void PlayerInteractionsManager::RecordSkeletons(DrivableVehicle& vehicle) {
    Game::Player* player = ThePlayer();
    // Both fields start on the same skeleton but part later: characterHips may be pointed at the
    // vehicle's rig, while skeletonOfCharacter goes on naming the player's own and is what the
    // exits restore from.
    skeletonOfCharacter = characterHips = player ? player->GetMetarig() : nullptr;
    const Ref<Vehicle::VehicleController> controller = vehicle.Controller();
    const Ref<Vehicle::VehicleSpecific> record = controller ? controller->Specific() : nullptr;
    const Ref<Transform> rig = record ? record->PlayerSkeleton() : nullptr;
    // Null when the controller, its record, the rig or the named child is missing; SwitchSkeletons
    // and InstantEnterVehicle both test for that.
    skeletonInVehicle = driverHips = rig ? rig->FindChild("metarig") : nullptr;
}

// Puts the player in charge without a walk, a door or a driver to pull out.
void PlayerInteractionsManager::InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer) {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("here it is");
    Game::Player* player = ThePlayer();
    if (!player) return;
    LastDrivableVehicle = &vehicle;
    if (vehicle.VehicleSpecificPrefab && vehicle.VehicleSpecificPrefab->HasRadio) {
        if (const Ref<RadioManager> radio = RadioManager::Instance()) radio->EnableRadio();
    }
    // A transformer is not attached to the vehicle here and does not slide, as there is no seat
    // for him to reach.
    if (!isTransformer) {
        player->GetTransform().SetParent(&vehicle.GetTransform(), Keep::WorldPose);
        MovePlayerToVehicle = true;
    }
    player->GetInOutVehicle(true, forceEnter, vehicle, false);
    vehicle.Drive(*player);
    RecordSkeletons(vehicle);
    if (!isTransformer && skeletonInVehicle) characterHips = skeletonInVehicle;
    FinishTakeOver(vehicle, 0, nullptr);
}

// Takes the player out on the spot and returns the vehicle he left, or null with nothing changed
// when he is not attached below one.
Ref<DrivableVehicle> PlayerInteractionsManager::InstantExitVehicle(bool /*isTransformer*/) {
    Game::Player* player = ThePlayer();
    // The vehicle is found through the player's parent, so this has to be read before the parent
    // is cleared further down.
    const Ref<Transform> seat = player ? player->GetTransform().Parent() : nullptr;
    const Ref<DrivableVehicle> vehicle = seat ? seat->FindInParents<DrivableVehicle>() : nullptr;
    if (!player || !vehicle) return nullptr;
    LastDrivableVehicle = vehicle;
    if (const Ref<Vehicle::VehicleController> controller = vehicle->Controller()) controller->StopVehicle(true);
    characterHips = skeletonOfCharacter;
    player->GetTransform().SetParent(nullptr, Keep::WorldPose);
    // Brings the skeleton back under the player's model and rebinds the animator before
    // GetInOutVehicle puts him on foot.
    SwitchSkeletons(false, true);
    player->GetInOutVehicle(false, false, *vehicle, false);
    player->ResetRotation();
    if (vehicle->VehicleSpecificPrefab && vehicle->VehicleSpecificPrefab->HasRadio) {
        if (const Ref<RadioManager> radio = RadioManager::Instance()) radio->DisableRadio();
    }
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        camera->SetMode(camera->ActivateModeOnStart);
        camera->SetCameraTarget(&player->GetTransform());
    }
    Controls::SetControlsByType(ControlsType::Character);
    if (const Ref<MiniMap::MiniMap> map = MiniMap::MiniMap::Instance()) map->ResetTarget();
    vehicle->GetOut();
    player->ProceedDriverStatus(*vehicle, false, 0);
    outFromCar = true;
    inVehicle = false;
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) events->RefreshQwestArrow();
    sitInVehicle = false;
    return vehicle;
}

// Moves the player's skeleton between his own model and the holder of the vehicle's driver rig.
// Without a recorded skeleton it does nothing.
void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    Game::Player* player = ThePlayer();
    if (!player || !skeletonOfCharacter) return;
    if (on) {
        const Ref<Transform> holder = skeletonInVehicle ? skeletonInVehicle->Parent() : nullptr;
        if (!holder) return;
        skeletonOfCharacter->SetParent(holder.Get(), Keep::WorldPose);
        // The driver rig goes after the body's skeleton among the holder's children.
        skeletonInVehicle->SetParent(&GetTransform(), Keep::WorldPose);
        skeletonInVehicle->SetParent(holder.Get(), Keep::WorldPose);
        return;
    }
    if (!player->rootModel) return;
    skeletonOfCharacter->SetParent(&player->rootModel->GetTransform(), Keep::WorldPose);
    // Without a rebind the skeleton keeps the world pose it had in the vehicle. With one, its
    // local offset is cleared first, and the animator then binds to the bones in their new place.
    if (!isAnimatorRebind) return;
    skeletonOfCharacter->SetLocalPose(Vec3(0), NoRotation);
    if (const Ref<Animator> animator = player->Find<Animator>()) animator->Rebind();
}

// Turns a skeleton towards a sample pose, bone by bone, matching children by name. Only rotations
// are copied, so bone lengths stay; a bone without a namesake is skipped with everything below it.
void PlayerInteractionsManager::TweakingSkeleton(Transform& character, const Transform& sample, float tic) {
    // A tic of 0.25 closes a quarter of the remaining angle on each call, so 80 degrees become 60
    // and then 45; from 1 up the sample is copied outright. The parent turns before its children,
    // since turning it afterwards would carry them off their pose.
    character.SetRotation(tic >= 1 ? sample.Rotation() : Slerp(character.Rotation(), sample.Rotation(), tic));
    const bool twoWheels = LastDrivableVehicle && (LastDrivableVehicle->GetVehicleType() == VehicleType::Bicycle ||
                                                   LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike);
    if (!twoWheels) sitInVehicle = true;
    for (int i = 0; i < character.ChildCount(); ++i) {
        Transform& child = character.Child(i);
        if (const Ref<Transform> same = sample.FindChild(child.GetObject().Name())) TweakingSkeleton(child, *same, tic);
    }
}

void PlayerInteractionsManager::StopTweakingSkeleton() {
    Game::Player* player = ThePlayer();
    if (player && player->Motor()) player->Motor()->tweakStart = false;
}

// Pulling a driver out, the hero first stands by the door where he drags him; the seat comes after.
Ref<Transform> PlayerInteractionsManager::SlideTarget() const {
    // LastDrivableVehicle must be set; SlideOntoEntryPoint checks it before calling.
    const Vehicle::VehiclePointsContainer& points = LastDrivableVehicle->VehiclePoints;
    // Entry 3 is the place for dragging, so the list needs at least four entries and that one must
    // be set. Otherwise the slide goes to the driver's seat, or to the vehicle itself when no seat
    // is set, so the result is never null.
    if (draggingDriver && points.EnterFromPositions.size() > 3 && points.EnterFromPositions[3]) {
        return points.EnterFromPositions[3];
    }
    return points.DriverPosition ? points.DriverPosition : Ref<Transform>(&LastDrivableVehicle->GetTransform());
}

// The body glides from the door onto the seat, where it sits facing the way the vehicle faces.
void PlayerInteractionsManager::SlideOntoEntryPoint() {
    Game::Player* player = ThePlayer();
    // A vehicle that has gone or been switched off ends the slide; leaving the flag up would block
    // boarding and getting out alike.
    if (!LastDrivableVehicle || !player || !LastDrivableVehicle->GetObject().IsActive()) {
        MovePlayerToVehicle = false;
        return;
    }
    const Transform& target = *SlideTarget();
    Transform& body = player->GetTransform();
    const Vec3 at = body.Position();
    // Each frame covers a share of the remaining distance: at 0.02 seconds and a speed of 5 that
    // is a tenth. The clamp stops a long frame from overshooting the target.
    body.SetPosition(at + (target.Position() - at) * std::clamp(Time::Delta() * MovePlayerToVehicleSpeed, 0.0f, 1.0f));
    body.SetRotation(Slerp(body.Rotation(), target.Rotation(), RotatePlayerToVehicleSpeed));
    // A share of the remainder never quite reaches the target, so being close enough counts as
    // arrival and the exact pose is set below.
    if (LengthSquared(target.Position() - body.Position()) >= SlideArrived) return;
    MovePlayerToVehicle = false;
    body.SetPose(target.Position(), target.Rotation());
    // The navigation agent served the walk; a seated body must not be moved by it.
    if (player->agent) player->agent->SetEnabled(false);
    if (!draggingDriver) return;
    // Once the driver is out on the street, the hero takes his seat.
    const Ref<Vehicle::DummyDriver> driver = LastDrivableVehicle->DummyDriver;
    const float drag = driver ? driver->forceGetOutAnimationLength : 0;
    // The second half of a take-over by force: after the drag animation, or at once when there is
    // no driver, draggingDriver drops and the slide restarts, this time towards the seat.
    // inVehicle is tested because he may have left meanwhile.
    CallAfter("TakeTheSeat", drag, [this] {
        draggingDriver = false;
        if (inVehicle && LastDrivableVehicle) MovePlayerToVehicle = true;
    });
}

bool PlayerInteractionsManager::IsPossibleGetOut() const {
    const Game::Player* player = ThePlayer();
    const Ref<AnimationController> motor = player ? player->Motor() : nullptr;
    // A rider on a motorbike is never settled into a seat and may leave at once.
    const bool settling = motor && motor->tweakStart && LastDrivableVehicle &&
                          LastDrivableVehicle->GetVehicleType() != VehicleType::Motorbike;
    // Getting out in the middle of a slide would leave the slide pulling the body back to the
    // seat, so it has to end first.
    return LastDrivableVehicle && !settling && inVehicle && !MovePlayerToVehicle;
}

// Takes the player out in the manner of the vehicle, then restores what boarding changed. It does
// nothing while IsPossibleGetOut refuses.
void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (!IsPossibleGetOut()) return;
    Game::Player* player = ThePlayer();
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    // While the driver is being dragged out no slide is running, so an exit is possible then. The
    // pending call has to go, or it could pull him to the seat of a vehicle boarded later.
    CancelCalls("TakeTheSeat");
    draggingDriver = false;
    characterHips = skeletonOfCharacter;
    // Under water the exits by kind are skipped: he is detached where he is and shown again, in
    // case a tank or mech had hidden him, and the last argument is the one a crash would pass.
    if (vehicle.DeepInWater) {
        player->GetTransform().SetParent(nullptr, Keep::WorldPose);
        ShowRootModel(true);
        player->GetInOutVehicle(false, false, vehicle, true);
        const Vec3 facing = player->GetTransform().EulerAngles();
        player->GetTransform().SetEulerAngles({0, facing.y, 0});
    } else {
        switch (vehicle.GetVehicleType()) {
            case VehicleType::Car: GetInOutCar(false); break;
            case VehicleType::Motorbike: GetInOutMoto(false, isRaggdol); break;
            case VehicleType::Bicycle: GetInOutBike(false); break;
            case VehicleType::Tank: GetInOutTank(false); break;
            case VehicleType::Copter: GetInOutHelicopter(false); break;
            case VehicleType::Mech: GetInOutMech(false); break;
            default: break;
        }
    }
    if (vehicle.VehicleSpecificPrefab && vehicle.VehicleSpecificPrefab->HasRadio) {
        if (const Ref<RadioManager> radio = RadioManager::Instance()) radio->DisableRadio();
    }
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        camera->ResetCameraMode();
        if (const Ref<CameraManager::CameraMode> mode = camera->GetCurrentCameraMode()) {
            mode->SetCameraConfigMode("Default");
        }
        // On a ragdoll exit the camera is not turned to the player's own transform.
        if (!isRaggdol) camera->SetCameraTarget(&player->GetTransform());
    }
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    if (const Ref<MiniMap::MiniMap> map = MiniMap::MiniMap::Instance()) map->ResetTarget();
    vehicle.GetOut();
    player->ProceedDriverStatus(vehicle, false, 0);
    if (!vehicle.DeepInWater) vehicle.OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, false);
    // The vehicle just left is offered again only if it can be entered, and after the delay, so
    // the button does not appear under the finger that pressed get-out.
    if (vehicle.IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) events->RefreshQwestArrow();
    sitInVehicle = false;
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    // Both steps clear the way for the exit: with the slide still running or the pose still
    // settling, IsPossibleGetOut would refuse and he would die without leaving the seat.
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
    Game::Player* player = ThePlayer();
    // Held separately, so the steps after the exit act on the vehicle he died in, whatever
    // LastDrivableVehicle names by then.
    const Ref<DrivableVehicle> vehicle = LastDrivableVehicle;
    // Out of the seat first, with the on-foot controls up: the death screen then opens over them rather than being
    // closed by the switch, comes back to them rather than to the vehicle's, and hides the vehicle buttons for good.
    // A robot in its car form unfolds where it is.
    const bool transformer = player && player->IsTransformer;
    if (transformer) {
        InstantExitVehicle(false);
    } else {
        GetOutFromVehicle(false);
    }
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) {
        // Set before OnPlayerDie, so that the death sequence can already see it.
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
    if (StoryModeController::isStoryMode) Scenes::Load("Gameplay");
    // The dead camera comes after the exit, which would otherwise put the walking camera back.
    if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->SetMode(Character::Modes::Type::Dead);
    if (transformer || !player || !vehicle) return;
    switch (vehicle->GetVehicleType()) {
        case VehicleType::Car:
            characterHips = skeletonOfCharacter;
            // A vehicle without an exit animation gets a length of zero, so there is no animation
            // to wait for.
            player->JumpOutFromVehicle(false, vehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0, true,
                                       false, false, false, vehicle.Get());
            break;
        case VehicleType::Motorbike:
        case VehicleType::Copter:
        case VehicleType::Bicycle:
            // Detached first, so that the ragdoll does not start out as a part of the vehicle.
            player->GetTransform().SetParent(nullptr, Keep::WorldPose);
            player->ReplaceOnRagdoll(false, false);
            break;
        // In a tank or a mech he leaves through the ordinary exit alone, with no jump or ragdoll
        // added here.
        default: break;
    }
}

// True means that the teleport was started, not that he has arrived; false means there is no
// player to move.
bool PlayerInteractionsManager::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player) return false;
    // The latest destination wins: a teleport still waiting is stopped before the new one starts.
    if (IsRoutineRunning(m_TeleportCoroutine)) StopRoutine(m_TeleportCoroutine);
    m_TeleportCoroutine = StartRoutine(Teleport(position, rotation));
    return true;
}

// The body is switched off while it jumps, so that nothing it touches on the way reacts.
Routine PlayerInteractionsManager::Teleport(Vec3 position, Quat rotation) {
    // He cannot be moved while aboard a vehicle or while a ragdoll stands in for him. The wait has
    // no time limit and looks again four times a second.
    const auto busy = [this] {
        const Ref<PlayerManager> players = PlayerManager::Instance();
        return inVehicle || (players && players->Player && players->Player->GetCurrentRagdoll());
    };
    while (busy()) co_await Seconds(0.25f);
    // Fetched anew after the wait, during which the player may have gone.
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
