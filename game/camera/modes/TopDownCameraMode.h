#pragma once

#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// What the two overhead cameras share: a fixed yaw that the player may turn, a pitch that follows the zoom, a zoom
/// eased in steps, and the occlusion service's see-through effects without its distance.
class TopDownCameraMode : public CameraMode {
public:
    float Yaw() const { return rotX; }
    float Pitch() const { return rotY; }
    Vec3 LookPoint() const { return cameraTarget; }
    float LookDistance() const { return targetDistance; }

protected:
    float Parameter(const char* key);
    bool Flag(const char* key);

    /// Holds the default yaw when forced, without rotation, or shortly after activation.
    void UpdateXAngle(bool force);
    void UpdateYAngle();
    /// How far out the zoom lies between the two limits, not clamped.
    float ZoomShare(float zoom, const char* closest, const char* farthest);
    void RotateCamera(Vec2 input);
    void UpdateZoom();
    void Zoom(float amount);
    void UpdateDir();
    void UpdateFOV();
    void UpdateCollision();
    /// Writes the slot's zoom into the amount still to apply, eases it and the pitch, and holds or turns the yaw.
    void ZoomAndTurn();

    float rotX = 0;             ///< Radians of yaw.
    float rotY = 0;             ///< Radians of pitch, up positive.
    float targetZoom = 0;       ///< Zoom input still to be applied.
    float activateTimeout = 0;  ///< Seconds during which the default yaw holds.
};

}  // namespace Game::Character::Modes
