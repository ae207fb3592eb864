#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/core/pools/IInitable.h"
#include "game/vehicles/VehicleList.h"

namespace Engine {
class Animator;
class WheelCollider;
}  // namespace Engine

namespace Game::Vehicle {

/// What one vehicle model tells the code that drives it: its driver rigs, where the driver's stand-in sits, its size,
/// and the tuning the AI drivers read. A pooled record on a template of its own; the driving controller holds one for
/// the time of a drive.
class VehicleSpecific : public Component, public IInitable {
public:
    VehicleList Name = VehicleList::None;
    Ref<Transform> Skeleton;      ///< Driver rig of NPC drivers.
    Ref<Transform> SkeletonDead;  ///< Its dead pose.
    Vec3 DriverStatusPosition;    ///< Local to the vehicle, of an NPC driver's status object.
    Vec3 DriverStatusRotation;    ///< Euler degrees.
    Ref<Transform> PlayerOnlySkeleton;
    Ref<Transform> PlayerOnlyDeadSkeleton;
    Vec3 PlayerDriverStatusPosition;  ///< Local to the vehicle, of the player's status object.
    Vec3 PlayerDriverStatusRotation;  ///< Euler degrees.
    bool ShowDriverStatusesPoint = false;
    float MaxLength = 3;  ///< Metres, read by traffic spawning and exit tests.
    float MaxHeight = 2;
    float MaxWidth = 2.5f;
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;  ///< Seconds.
    int PullForce = 300000;                ///< Tuning of the lane driver.
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;  ///< Degrees.
    Vec3 ArrowPosOffset;     ///< Where a quest arrow hangs, local to the vehicle.

    Ref<Transform> PlayerSkeleton() const { return PlayerOnlySkeleton ? PlayerOnlySkeleton : Skeleton; }
    Ref<Transform> PlayerDeadSkeleton() const { return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton : SkeletonDead; }

    void Init() override {}
    void DeInit() override {}
};

/// A car's record: the animated body that is shown while somebody drives, with its doors, tail lights and sounds.
class CarSpecific final : public VehicleSpecific {
public:
    static constexpr std::string_view LeftDoorOpenTrigger = "LeftOpen";
    static constexpr std::string_view RightDoorOpenTrigger = "RightOpen";
    static constexpr std::string_view EnterInCarAnimatorBool = "EnterInCar";

    Ref<Animator> CarAnimator;                 ///< Of the doors.
    float GetOutAnimationTime = 3;             ///< Seconds that the door takes to let the driver out and shut.
    float PitchOffset = 0;                     ///< Added to every engine pitch.
    std::vector<Ref<SceneObject>> Taillights;  ///< Lit while braking.
    AudioClip GearShiftSound;
    std::vector<AudioClip> EngineSounds;  ///< One a gear.
    AudioClip BrakeSound;

    /// Back in the pool: the doors take the template's closed pose, so that the next driver finds them shut.
    void DeInit() override;
};

/// The engine's voice of a vehicle: a clip a gear and the shift between them.
class VehicleSound final : public Component {
public:
    AudioClip GearShiftSound;
    std::vector<AudioClip> EngineSounds;
};

/// The wheel colliders that turn with the steering.
class SteeringWheels final : public Component {
public:
    std::vector<Ref<WheelCollider>> Wheels;
};

}  // namespace Game::Vehicle
