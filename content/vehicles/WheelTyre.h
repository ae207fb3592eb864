#pragma once

#include "content/Content.h"

namespace Engine {
class WheelCollider;
}

namespace Content::Vehicles {

/// Keeps a wheel's tyre model where the physics puts the wheel: down its travel, steered and spun. It sits beside the
/// wheel collider, whose first child is the tyre. A car whose body is kinematic (parked for show, or carried by a
/// script) is left with the pose it was given.
class WheelTyre final : public Engine::Component {
private:
    void OnAfterFrame() override;
};

}  // namespace Content::Vehicles
