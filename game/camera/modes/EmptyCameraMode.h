#pragma once

#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// A mode that never moves the camera, for code that places the camera itself, such as a cut-scene. The frame update
/// still blends its parameter set and switches the projection.
class EmptyCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::None; }
    void Init() override;
};

}  // namespace Game::Character::Modes
