/*
 * Advances a damped spring one time step at a time from the state that Setup fills in.
 */
#include "game/camera/effects/Spring.h"

namespace Game {

void Spring::Setup(float newMass, float newDistance, float newSpringConstant, float newDamping) {
    mass = newMass;
    distance = newDistance;
    springConstant = newSpringConstant;
    damping = newDamping;
    acceleration = 0;
    velocity = 0;
    springForce = 0;
}

void Spring::Calculate(float timeStep) {
    if (!(mass > 0)) return;
    springForce = -springConstant * distance - velocity * damping;
    acceleration = springForce / mass;
    velocity += acceleration * timeStep;
    // Uses the velocity just updated: mass 1, constant 100, distance 1 and a step of 0.01 give
    // velocity -1, then distance 0.99.
    distance += velocity * timeStep;
}

}  // namespace Game
