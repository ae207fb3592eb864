#pragma once

#include "game/camera/input/InputFilter.h"
#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// The camera behind and above a walking character: the right stick turns it, it swings back behind the character
/// after a while, turns gently with sideways motion, eases its pitch back while the character moves, follows a
/// smoothed point through a dead zone and a spring, closes in before obstacles and steers towards the auto-aim target
/// while aim is held. The two kinds of body share it, and differ as `LargeBody` says.
class ThirdPersonFollow : public CameraMode {
public:
    float AutoResetTimeout = 1.0f;  ///< Seconds without rotation input after which a turned camera swings back.
    float AutoResetSpeed = 1.0f;
    bool AutoReset = true;
    bool LerpFromLastPos = true;      ///< At `Init`, start the followed point at the target's present position.
    bool dbgRing = false;             ///< Shows the dead zone.
    float AutoAimSensitivity = 1.0f;  ///< Rate of the auto-aim turn.
    float AutoAimDuration = 0.2f;     ///< Seconds that one auto-aim turn lasts.

    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = 1; }
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

protected:
    /// A large body needs a target of its own (no player to fall back on), takes the sideways offset as it is
    /// rather than over the shoulder, and is swung back only after the player turned it.
    explicit ThirdPersonFollow(bool largeBody) : largeBody(largeBody) {}

private:
    void RotateCamera(Vec2 input);
    void UpdateFollow();
    void UpdateDistance();
    Vec3 GetOffsetPos();
    void UpdateFOV();
    void UpdateDir();
    void UpdateAutoReset(Vec3& dir);
    /// The move stick points sideways or back, away from the view's forward direction.
    static bool SteeredOffTheView();
    void UpdateYRotation();
    void UpdateAutoAim();
    void UpdateCollision();
    void FollowThroughDeadZone(Vec2 deadZone, Vec3 averaged);
    void ShowDeadZone(Vec2 deadZone);
    /// Falls back on the player when the target is gone and the body allows it; false without a target.
    bool FindTarget();

    bool largeBody;
    bool rotationInput = false;         ///< The last rotation input was not zero.
    float rotationInputTimeout = 0;     ///< Seconds since the last rotation input that was not zero.
    bool hasRotated = false;            ///< Turned by the player and not yet swung back.
    float rotX = 0;                     ///< Radians of yaw.
    float rotY = 0;                     ///< Radians of pitch, positive up.
    float targetVelocity = 0;           ///< Metres a second of the followed point across the ground.
    float collisionDistance = 0;        ///< Metres the occlusion service allows.
    float currCollisionTargetDist = 1;  ///< Smoothed share of the look point still at the offset point.
    float collisionTargetDist = 1;
    float collisionTargetVelocity = 0;
    Vec3 targetPos;      ///< The followed point: the target's position, filtered and sprung.
    Vec3 lastTargetPos;  ///< `targetPos` at the end of the last after-frame update.
    Vec3 springVelocity;
    Ref<SceneObject> debugRing;
    float activateTimeout = 0;  ///< Seconds for which the camera is still held behind the target.
    float resetTimeout = 0;     ///< Seconds left before a turned camera swings back.
    PositionFilter targetFilter{10, 1.0f};
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;  ///< The auto-aim turn of this press of aim is over.
};

/// The on-foot camera of the player.
class ThirdPersonCameraMode final : public ThirdPersonFollow {
public:
    ThirdPersonCameraMode() : ThirdPersonFollow(false) {}
    Modes::Type Type() const override { return Modes::Type::ThirdPerson; }
};

/// The on-foot camera for large bodies, tuned by a set of its own.
class ThirdPersonCameraModeBIG final : public ThirdPersonFollow {
public:
    ThirdPersonCameraModeBIG() : ThirdPersonFollow(true) {}
    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }
};

}  // namespace Game::Character::Modes
