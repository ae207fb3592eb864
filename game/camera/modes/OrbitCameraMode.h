#pragma once

#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// The inspection camera: it circles a look point at its distance. Rotation turns it about the point, zoom moves it
/// along its view without passing the point, a pan drags camera and point together in the camera plane, the stick
/// slides them, and a reset picks a new look point under the pointer and glides there.
class OrbitCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Orbit; }
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(Ref<Transform> target) override;
    void PostUpdate() override;

    Vec3 LookPoint() const { return cameraTarget; }
    float LookDistance() const { return targetDistance; }
    /// Whether a glide to a new look point is under way; input is ignored meanwhile.
    bool IsGliding() const { return interpolateTime >= 0; }

    void RotateCamera(Vec2 input);
    void ZoomCamera(float amount);
    /// One step of a pan gesture to the pointer position, in pixels.
    void PanCamera(Vec2 pointer);
    void PanCameraDelta(Vec3 displacement);
    void PanCameraWithMove(Vec2 input);
    /// Glides to the first thing under the screen position, else to 100 m along its ray.
    void ResetCamera(Vec2 screenPosition);

private:
    void InterpolateTarget();
    void UpdateFOV();
    void LimitPitch();
    void LookFromTarget();

    Vec2 lastPanPosition;        ///< Pixels, of the previous pan step.
    bool panValid = false;       ///< A pan gesture is under way.
    Vec3 newTarget;              ///< The look point to glide to.
    float interpolateTime = -1;  ///< Seconds left of the glide; negative when none.
};

}  // namespace Game::Character::Modes
