#pragma once

#include "game/Game.h"

namespace Game {

class InputManager;

/// A placeholder character without animation for the camera-kit demonstrations. In the overhead modes it walks to
/// the waypoint the player picks; in the third-person and first-person modes it walks with the stick, relative to
/// the camera, faster when sprinting and slower when walking. Only while the camera follows it.
class DummyPlayer final : public Component {
public:
    Ref<Transform> cam;  ///< The camera whose view the stick is relative to; the main camera when unset.

    /// The point it walks to in the overhead modes.
    Vec3 TargetPosition() const { return targetPos; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void WalkToWaypoint(InputManager& hub);
    void WalkWithStick(InputManager& hub);

    Ref<InputManager> inputManager;
    Vec3 targetPos;
};

}  // namespace Game
