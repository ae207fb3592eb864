#pragma once

#include <vector>

#include "game/vehicles/controllers/VehicleController.h"

namespace Engine {
class WheelCollider;
}

namespace Game::Vehicle {

class CarSpecific;
class VehicleSound;

/// Drives a car from the move stick: throttle and brake on its vertical axis, steering on its horizontal one, six
/// gears that share the speed range, an engine pitch that follows them and brake lights.
class CarController : public VehicleController {
public:
    static constexpr std::string_view SteerAxeName = "Horizontal";
    static constexpr std::string_view ThrottleAxeName = "Vertical";
    static constexpr float SteerMaxAngle = 30;  ///< Degrees at full stick.
    static constexpr float EngineTorque = 30000;
    static constexpr float PullForce = 800000;  ///< Also the brake torque while braking.
    static constexpr float RotateForce = 1000;
    static constexpr float StabilizationForce = 3000000;
    static constexpr int GearsCount = 6;
    static constexpr float BrakeTorque = 100;
    static constexpr float normalizedImpactAngle = 0.7f;
    static constexpr float minScratchVelocity = 3;
    static constexpr float lastGearOverallPercentage = 0.3f;
    static constexpr float StartPitch = 0.7f;

    Ref<const SceneObject> ScratchParticles;

    void Init(DrivableVehicle& vehicle) override;
    void DeInit(DeInitCallback callbackAfterDeInit) override;
    void Animate(DrivableVehicle& vehicle) override;
    void StopVehicle(bool inMoment) override;
    void Drowning() override;
    bool EnabledToExit() const override;
    /// Sparks where the body scrapes along a wall or another car; a head-on knock makes none.
    void Particles(const Contact& contact) override;
    /// A shot or blow on the body: a knock and sparks where it landed.
    void OnHit(Vec3 point);

    /// Kilometres an hour of the top speed, half of it in reverse, times the player's stat.
    float CalcMaxSpeed(bool isReverse) const;
    float CalcSpeedKmh() const;
    bool OnGround() const;

    // What the driver sees and hears, readable for the interface and tests.
    int CurrentGear() const { return currGear; }
    float SpeedKmh() const { return speed; }
    bool IsBraking() const { return isBraking; }
    float GearEffect() const { return gearEffect; }

protected:
    void DeInit() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void ShiftGears(float throttle);
    void ProceedEnginePitchSound(float throttle);
    void ProceedEngineSound(int id);
    void BrakeEffect();
    /// Force and wheel torques for this step's stick.
    void Push(float throttle);

private:
    void DeferredDeInit();
    bool AllWheelsGrounded() const;
    float PitchTowards(float pitch, float goal, float rate) const;

    float speed = 0;  ///< Kilometres an hour along the body's forward axis, signed.
    Ref<CarSpecific> carSpecific;
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<Ref<WheelCollider>> steerWheels;
    float hitTimer = 1;
    DeInitCallback deInitAction;
    Ref<VehicleSound> vehicleSound;
    int currGear = 0;
    float speedToNextGear = 0;  ///< Kilometres an hour that each of the first five gears spans.
    float gearEffect = 1;       ///< Share of the pull; halved by each up-shift and recovering.
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0.9f;
    float averageSpeed = 0;
    bool reducePitch = false;
    bool isBraking = false;
    bool inited = false;
};

}  // namespace Game::Vehicle
