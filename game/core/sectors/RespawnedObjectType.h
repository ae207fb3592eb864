#pragma once

namespace Game {

/// What a respawner brings back into its sector.
enum class RespawnedObjectType {
    None = -1,
    Entity = 0,
    Pickup = 1,
    CollectionItem = 2,  ///< A pick-up of a collectible set, which stays away once taken.
};

}  // namespace Game
