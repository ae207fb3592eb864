#pragma once

#include "game/camera/input/InputFilter.h"
#include "game/camera/modes/CameraMode.h"

namespace Game::GlobalComponent {

/// The camera of gliding and rope flight: behind the body like the driving camera, but pitched along the flight path
/// rather than at a set angle, and swung into the direction of motion when its config mode asks for it. Each
/// activation starts from freshly loaded parameters.
class FlyCameraMode final : public Character::Modes::CameraMode {
public:
    bool LerpFromLastPos = true;  ///< At `Init`, start the followed point at the target's position.
    bool dbgRing = false;

    Character::Modes::Type Type() const override { return Character::Modes::Type::Fly; }
    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = 1; }
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Radians of the camera's yaw and pitch (positive up) as last written.
    Vec2 YawPitch() const { return {rotX, rotY}; }
    float RollbackDistance() const { return rollbackDistance; }

private:
    /// Radians of pitch, positive up, of a look along `v`; horizontal for a zero vector.
    static float FlightPitch(Vec3 v);
    void RotateCamera();
    void UpdateDistance();
    Vec3 GetOffsetPos();
    void UpdateDir();
    void UpdateAutoTurn();
    void UpdateCollision();

    bool rotationInput = false;
    float rotationInputTimeout = 0;  ///< Seconds since the last rotation input.
    float rotX = 0;                  ///< Radians of yaw.
    float rotY = 0;                  ///< Radians of pitch, positive up.
    Vec3 targetVelocity;             ///< Metres a second of the followed point.
    float rollbackDistance = 0;      ///< Metres added by speed.
    ObstacleFollow obstacles;
    Vec3 targetPos;      ///< The followed point.
    Vec3 lastTargetPos;  ///< `targetPos` at the end of the previous after-frame update.
    Vec3 springVelocity;
    Ref<SceneObject> debugRing;
    float activateTimeout = 0;  ///< Seconds for which the camera is still held behind the body.
    float resetTimeout = 0;
    PositionFilter targetFilter{10, 1.0f};
    PositionFilter velocityFilter{10, 1.0f};
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0;  ///< Degrees a second of the auto-turn.
};

}  // namespace Game::GlobalComponent
