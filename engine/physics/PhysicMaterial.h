#pragma once

namespace Engine {

/// How a collider's surface behaves in contact. Two touching surfaces average their values, except that a friction of
/// zero on either side makes the contact frictionless: a character with a slippery sole slides on any ground.
struct PhysicMaterial {
    float Friction = 0.6f;  ///< Coulomb coefficient, 0 and up.
    float Bounciness = 0;   ///< 0 keeps no speed along the normal, 1 keeps all of it.

    bool operator==(const PhysicMaterial&) const = default;
};

}  // namespace Engine
