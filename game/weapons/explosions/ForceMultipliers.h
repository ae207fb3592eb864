#pragma once

namespace Game::Character {

/// How hard a push moves each kind of thing, shared by the super kick and the explosions.
struct ForceMultipliers {
    float none = 1.5f;
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;  ///< Props that turn physical when hit.
    float hevyVehicle = 0.3f;
};

}  // namespace Game::Character
