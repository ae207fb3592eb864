#pragma once

#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// The camera of a dead player or of a body that cannot get up: it circles slowly round the body at a fixed downward
/// angle, from the distance it had when it took over, closing in before walls when its set asks for that.
class DeadCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Dead; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

private:
    void UpdateFOV();
    void RotateCamera();
    Vec3 GetOffsetPos();
    void UpdateCollision();
    void UpdateDir();

    float rotX = 0;   ///< Radians of yaw.
    float rotY = 0;   ///< Radians of pitch, positive up.
    float angle = 0;  ///< Radians of yaw this frame adds.
};

}  // namespace Game::Character::Modes
