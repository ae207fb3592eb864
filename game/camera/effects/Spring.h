#pragma once

namespace Game {

/// A damped spring on one axis: the displacement rings down towards 0.
class Spring {
public:
    float mass = 1;
    float distance = 0;        ///< Displacement from rest.
    float springConstant = 0;  ///< Pull back per unit of displacement.
    float damping = 0;         ///< Drag per unit of velocity.
    float acceleration = 0;
    float velocity = 0;
    float springForce = 0;

    /// Starts displaced by `distance`, at rest.
    void Setup(float mass, float distance, float springConstant, float damping);
    /// One explicit step. A spring without positive mass does not move: it would only give infinities.
    void Calculate(float timeStep);
    /// A change of velocity.
    void AddForce(float velocityChange) { velocity += velocityChange; }
};

}  // namespace Game
