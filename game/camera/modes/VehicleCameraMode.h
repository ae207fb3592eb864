#pragma once

#include "game/camera/input/InputFilter.h"
#include "game/camera/modes/CameraMode.h"

namespace Game::GlobalComponent {

/// The camera offsets of one vehicle, which the driving camera takes each time it becomes current.
class AdjustCameraOffsets final : public Component {
public:
    float distanceOffset = 0.5f;  ///< Metres the look point is pushed back and the camera moved back.
    float hieghtOffset = 0.5f;    ///< Metres the look point is raised.
    float maxDistance = 1;        ///< Metres, the most that speed adds to the distance.
};

/// The camera of every driven vehicle: behind and above the vehicle, further back with speed, turned by the right
/// stick and brought back behind the vehicle, or swung into the direction of travel, once the stick is let go.
class VehicleCameraMode final : public Character::Modes::CameraMode {
public:
    float AutoResetTimeout = 1;  ///< Seconds after the last turn before the camera swings back.
    float AutoResetSpeed = 1;
    bool AutoReset = true;  ///< Swing back behind the vehicle; otherwise turn into the direction of travel.
    bool LerpFromLastPos = true;
    bool dbgRing = false;
    float distanceOffset = 0.5f;
    float hieghtOffset = 0.5f;
    float maxDistanceOffset = 3;

    Character::Modes::Type Type() const override { return Character::Modes::Type::ThirdPersonVehicle; }
    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = 1; }
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Metres that speed adds to the distance at present.
    float RollbackDistance() const { return rollbackDistance; }

private:
    void RotateCamera();
    void UpdateDistance();
    Vec3 GetOffsetPos();
    void UpdateDir();
    void UpdateAutoReset(Vec3& dir);
    void UpdateAutoReset();
    void UpdateCollision();
    void UpdateTargetVelocity();

    bool hasRotated = false;
    bool rotationInput = false;
    float rotationInputTimeout = 0;  ///< Seconds since the last turn of the stick.
    float rotX = 0;                  ///< Radians of yaw.
    float rotY = 0;                  ///< Radians of pitch, positive up.
    Vec3 targetVelocity;             ///< Metres a second of the vehicle.
    float rollbackDistance = 0;      ///< Metres added by speed.
    ObstacleFollow obstacles;
    Vec3 targetPos;      ///< The followed point.
    Vec3 lastTargetPos;  ///< The followed point of the previous step.
    Vec3 springVelocity;
    float activateTimeout = 0;  ///< Seconds for which the camera is still held behind the vehicle.
    float resetTimeout = 0;
    PositionFilter targetFilter{10, 1.0f};
    PositionFilter velocityFilter{10, 1.0f};
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0;  ///< Degrees a second of the auto-turn.
};

}  // namespace Game::GlobalComponent
