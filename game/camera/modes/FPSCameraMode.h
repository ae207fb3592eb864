#pragma once

#include <algorithm>

#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// A first-person camera at the target's eyes, turned by the rotation slot. For its first second it is held along
/// the target's facing; after that the target's own body is hidden when the set asks for it, and shown again when
/// the mode is left. No game code selects it; any scene may register it.
class FPSCameraMode final : public CameraMode {
public:
    static constexpr float ActivateHold = 1.0f;  ///< Seconds held along the target's facing after activation.
    static constexpr float ResetHold = 0.1f;

    Modes::Type Type() const override { return Modes::Type::FPS; }
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override { ShowTarget(true); }
    void SetCameraTarget(Ref<Transform> target) override;
    /// Holds the view along the target's facing for a tenth of a second; the camera manager resets every mode it
    /// activates, which leaves the second of the activation standing.
    void Reset() override { activateTimeout = std::max(activateTimeout, ResetHold); }
    void PostUpdate() override;

    bool TargetHidden() const { return targetHide; }

private:
    Vec3 GetEyePos();
    void PlaceAtEyes();
    void RotateCamera(Vec2 input);
    void ShowTarget(bool show);
    void UpdateFOV();
    void UpdateDir();
    void UpdateTargetVisibility();

    float rotX = 0;  ///< Radians of yaw.
    float rotY = 0;  ///< Radians of pitch, positive up.
    bool targetHide = false;
    float activateTimeout = 0;  ///< Seconds the view is still held along the target's facing.
};

}  // namespace Game::Character::Modes
