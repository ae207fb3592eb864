#pragma once

#include <vector>

#include "game/Game.h"

namespace Game::Enemy {

/// Turns the wheels of a ride, and the crank and pedals of a bicycle, by the ground it covers, so that they roll
/// rather than slide and the feet that stand on the pedals go round with them.
class RideWheels final : public Component {
public:
    struct Wheel {
        Ref<Transform> Hub;  ///< Turns about its own x axis.
        float Radius = 0.2f;
    };
    std::vector<Wheel> Wheels;
    Ref<Transform> Crank;  ///< Turns about its x axis, once for every `MetresPerCrankTurn` ridden.
    float MetresPerCrankTurn = 2.2f;
    /// Hang from the crank and stay level as it turns, as pedals do under the feet.
    std::vector<Ref<Transform>> Pedals;

private:
    void OnEnable() override { started = false; }
    void OnFrame() override;

    bool started = false;
    Vec3 lastPosition;
    float ridden = 0;  ///< Metres along its forward since it was switched on.
};

}  // namespace Game::Enemy
