#pragma once

#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// A free camera for looking round a scene: W, A, S and D move it, the mouse turns it while the cursor is locked.
class DebugCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Debug; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

private:
    void RotateCamera(float x, float y);
    void MoveCamera();
    void UpdateFOV();
    void UpdateDir();

    float rotX = 0;  ///< Radians of yaw.
    float rotY = 0;  ///< Radians of pitch, up positive.
};

}  // namespace Game::Character::Modes
