#pragma once

#include <functional>
#include <string>

#include "game/Game.h"
#include "game/camera/modes/ModesType.h"
#include "game/core/pools/IInitable.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class AudioSource;
class RigidBody;
struct Contact;
}  // namespace Engine

namespace Game {
class Player;
}

namespace Game::Vehicle {

class DrivableVehicle;
class VehicleSpecific;

/// The driving brain of the vehicle the player drives, borrowed from the pool for one drive: it reads the controls,
/// moves the vehicle in every physics step, plays the engine, and points the camera and the control panel at the
/// vehicle. Each kind of vehicle has its own.
class VehicleController : public Component, public IInitable {
public:
    using DeInitCallback = std::function<void()>;

    Character::Modes::Type CameraModeType = Character::Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";  ///< The camera's config mode in that mode.
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Car;
    Ref<AudioSource> EngineAudioSource;
    Ref<AudioSource> BrakeAudioSource;

    /// The controller of the drive under way; none when nobody drives.
    static Ref<VehicleController> Instance();

    virtual Vehicle::VehicleType GetVehicleType() const { return VehicleType; }
    /// Takes over the vehicle: its record from the pool, the controls, the camera and the engine.
    virtual void Init(DrivableVehicle& vehicle);
    virtual void Animate(DrivableVehicle& /*vehicle*/) {}
    /// Lets go of the vehicle; `callbackAfterDeInit` runs once the controller has finished, which may be later. A
    /// controller that is not driving calls nothing.
    virtual void DeInit(DeInitCallback callbackAfterDeInit);
    virtual void StopVehicle(bool /*inMoment*/) {}
    virtual void Particles(const Contact& /*contact*/) {}
    /// Starts and stops the engine, as fire does; deep water keeps it off whatever these say.
    virtual void EnableEngine() {
        engineStopped = false;
        engineEnabled = !drowned;
    }
    virtual void DisableEngine() {
        engineStopped = true;
        engineEnabled = false;
    }
    virtual bool EnabledToExit() const { return true; }
    virtual void DropFrom() {}
    /// Deep water stops the engine, and only leaving the water starts it again.
    virtual void Drowning();
    virtual void SetCameraFollowTarget(DrivableVehicle& vehicle);

    bool IsInitialized() const { return initialized; }
    bool EngineEnabled() const { return engineEnabled; }
    Ref<Vehicle::DrivableVehicle> DrivenVehicle() const { return drivableVehicle; }
    Ref<Vehicle::VehicleSpecific> Specific() const { return vehicleSpecific; }

protected:
    // The pool's hooks; a pooled controller is set up by `Init(vehicle)`, not by being taken.
    void Init() override {}
    void DeInit() override { DeInit(nullptr); }
    void OnPhysicsStep() override;
    /// The end of `DeInit`, once the controller has finished with the vehicle.
    void FinishDeInit(const DeInitCallback& callbackAfterDeInit);

    Ref<Game::Player> player;
    bool initialized = false;
    Ref<RigidBody> mainRigidbody;
    Ref<Vehicle::DrivableVehicle> drivableVehicle;
    Vec3 primordialCenterOfMass;  ///< The body's centre of mass before `Init` moved it, local.
    Ref<Vehicle::VehicleSpecific> vehicleSpecific;
    bool engineEnabled = true;
    bool drowned = false;        ///< Deep water holds the engine off until the vehicle is out of it.
    bool engineStopped = false;  ///< Stopped by `DisableEngine`, as a fire stops it; leaving water does not start it.

private:
    static inline Ref<VehicleController> instance;
};

}  // namespace Game::Vehicle
