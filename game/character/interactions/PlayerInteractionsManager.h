#pragma once

#include <vector>

#include "game/Game.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class Label;
}

namespace Game::PickUps {
class PickUp;
}

namespace Game {

class Player;

namespace Vehicle {
class DrivableVehicle;
class DummyDriver;
}  // namespace Vehicle

/// The get-in button's icon for each kind of vehicle, as the glyphs of the icon font.
struct SpritesForGetInButton {
    std::string Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat;
};

/// Where the player on foot meets the vehicles: it keeps the vehicles near him, chooses the one the get-in button acts
/// on, shows the get-in and get-out buttons, and runs the get-in and get-out of each kind of vehicle.
class PlayerInteractionsManager final : public Component {
public:
    static constexpr float DropFromSpeedCar = 15;             ///< Metres a second from which leaving is a jump.
    static constexpr float waitingTimeForVehicleButtons = 5;  ///< Seconds that button changes wait after a get-out.
    static constexpr float distanceForDisableGetIn = 6;       ///< Metres beyond which a near vehicle is forgotten.
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;        ///< Seconds.
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;  ///< Seconds.
    static constexpr float GetInMotorcycleAnimationLength = 2;           ///< Seconds before the rider's status counts.

    Ref<Game::Player> Player;
    Ref<Vehicle::DrivableVehicle> LastDrivableVehicle;  ///< The chosen near vehicle on foot, the driven one inside.
    float MovePlayerToVehicleSpeed = 10;                ///< Rate of the slide onto the entry point, a second.
    float RotatePlayerToVehicleSpeed = 1;               ///< Share of the turn towards the entry point taken each frame.
    bool MovePlayerToVehicle = false;                   ///< The slide onto the entry point runs.
    float TweakingTic = 0.2f;  ///< Share of the pose blended each frame while a car take-over settles.
    Ref<SceneObject> GetInVehicleButton;
    Ref<SceneObject> GetOutVehicleButton;
    Ref<SceneObject> GetInPropsButton;  ///< Shown while a ride prop lies in reach.
    SpritesForGetInButton GetInSprites;
    Ref<Label> GetInButtonImage;        ///< Takes the icon of the chosen vehicle's kind.
    Ref<SceneObject> GetInAdBadge;      ///< Shown on the get-in button while the vehicle asks for a video first.
    Ref<SceneObject> GetInMetroButton;  ///< Shown while the player stands at a metro station.
    bool inVehicle = false;             ///< The player sits in a vehicle, or is getting in.
    bool sitInVehicle = false;
    bool forceEnter = false;           ///< The current take-over drags a living driver out of the vehicle.
    Ref<SceneObject> GetWeaponButton;  ///< The pick-up button; its first child marks a pick-up that needs a video.
    Ref<PickUps::PickUp> pickup;       ///< The pick-up whose trigger the player stands in.
    static inline bool weaponPickupTrigger = false;  ///< The player stands in a pick-up's trigger.

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<PlayerInteractionsManager> Instance();
    static bool PlayerInVehicle() {
        const Ref<PlayerInteractionsManager> manager = Instance();
        return manager && manager->inVehicle;
    }

    /// The player drives: the chosen vehicle has its controller.
    bool IsDrivingAVehicle() const;
    Vec3 GetPlayerPosition() const;
    /// The player died at the wheel: the death screen follows.
    void DieInCar();
    /// The pick-up button's action: takes the current pick-up. One that needs a rewarded video waits for a video
    /// service to grant it, and without one is never taken.
    void OnPickUpWeapon();

    /// Moves the player there once he is on foot and in his own body: false when there is no player. A later call
    /// replaces one that is still waiting.
    bool TeleportPlayerToPosition(Vec3 position, Quat rotation = NoRotation);
    bool TeleportPlayerToPosition(const Transform& target) {
        return TeleportPlayerToPosition(target.Position(), target.Rotation());
    }

    // ---- Choosing the vehicle and the buttons.
    void NewNearestVehicle(Vehicle::DrivableVehicle& vehicle);
    void ChooseNearestVehicle();
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    void SwitchSpriteOnGetInButton(Vehicle::VehicleType kind, bool watchAd);
    void AddObstacle(Vehicle::DrivableVehicle* vehicle);
    void RemoveObstacles();
    const std::vector<Ref<Vehicle::DrivableVehicle>>& NearestVehicles() const { return nearestVehicles; }

    // ---- Getting in and out.
    /// The get-in button: the player walks to the chosen vehicle's door.
    void GetIntoVehicle();
    /// The take-over, once the player has reached the door.
    void InteractionWithVehicle();
    bool IsAbleToInteractWithVehicle() const;
    bool IsPossibleGetOut() const;
    /// The get-out button.
    void GetOutFromVehicle(bool isRaggdol = false);
    void GetInOutCar(bool isIn);
    void GetInOutMoto(bool isIn, bool isRagdoll = false);
    void GetInOutBike(bool isIn);
    void GetInOutTank(bool isIn);
    void GetInOutHelicopter(bool isIn);
    void GetInOutMech(bool isIn);
    /// Into the seat at once, as a robot folding into its car form does.
    void InstantEnterVehicle(Vehicle::DrivableVehicle& vehicle, bool isTransformer);
    /// Out of the vehicle the body sits in, at once; answers the vehicle left, or none.
    Ref<Vehicle::DrivableVehicle> InstantExitVehicle(bool isTransformer = false);

    // ---- The skeletons of the body and of the vehicle's driver rig.
    Ref<Transform> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Ref<Transform> CharacterHips() const { return characterHips; }
    Ref<Transform> SkeletonInVehicle() const { return skeletonInVehicle; }
    Ref<Transform> DriverHips() const { return driverHips; }
    /// Puts the body's skeleton under the vehicle's driver rig (`on`) or back under the body's model.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    /// Turns `character` and its same-named children towards the rotations of `sample` by `tic` (1 snaps).
    void TweakingSkeleton(Transform& character, const Transform& sample, float tic);
    void StopTweakingSkeleton();
    void MoveCharacterToSitPosition(const Transform& /*character*/, const Transform& /*sample*/, float /*tic*/) {}
    void ResetCharacterHipsPlace() { characterHips = skeletonOfCharacter; }

    /// The vehicle went away under the player: the on-foot buttons come back.
    void ResetGetInOutButtons();
    /// Whether the driver who leaves the current vehicle becomes a ragdoll after his animation: off a motorbike.
    bool IsReplaceOnRagdollAfterAnimation() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnFirstFrame() override { defoultTic = TweakingTic; }
    void OnAfterFrame() override;
    void SlowUpdate();
    bool InteractionsAllowed() const;
    Game::Player* ThePlayer() const;
    void SlideOntoEntryPoint();
    /// The get-in of the chosen vehicle's kind, once nothing stands in its way.
    void StartGetIn();
    Ref<Transform> SlideTarget() const;
    /// Walks the player to the vehicle's entry point of that index.
    void WalkToDoor(Vehicle::DrivableVehicle& vehicle, std::size_t entry);
    void ShowRootModel(bool shown);
    /// The body's skeleton and the vehicle's driver rig, recorded at each way in.
    void RecordSkeletons(Vehicle::DrivableVehicle& vehicle);
    /// The last steps of every way in: the stand-in, the buttons, the feed, the map.
    void FinishTakeOver(Vehicle::DrivableVehicle& vehicle, float driverStatusDelay,
                        const Ref<Vehicle::DummyDriver>& driver);
    static bool Skating();
    Routine ShowButtonsLater(bool vehicleOut);

    Routine Teleport(Vec3 position, Quat rotation);

    RoutineId m_TeleportCoroutine{};

    static inline Ref<PlayerInteractionsManager> instance;

    std::vector<Ref<Vehicle::DrivableVehicle>> nearestVehicles;
    std::vector<Ref<Vehicle::DrivableVehicle>> vehiclesWithObstacles;
    SlowUpdateProc slowUpdateProc;
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    float time = 0;               ///< Seconds since the vehicle-near sound last played.
    bool draggingDriver = false;  ///< Beside the door while the driver is pulled out; the seat comes after.
    float defoultTic = 0.2f;      ///< `TweakingTic` as the scene set it.
    float tweakTimer = 0;         ///< Seconds the pose has been settling in a car.
    float tweakTimeOut = 0;       ///< Seconds after which the settling ends; set by the car and two-wheeler get-ins.
    Ref<Transform> skeletonOfCharacter, characterHips;  ///< The body's "metarig", and the one exits hand back.
    Ref<Transform> skeletonInVehicle, driverHips;       ///< The vehicle's driver rig, when it has one.
};

}  // namespace Game
