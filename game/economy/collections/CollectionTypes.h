#pragma once

namespace Game::GlobalComponent {

/// The collectible sets scattered through the city; a completed set's member name is sent as a game event.
enum class CollectionTypes {
    Quorrin = 0,
    Skeinward = 1,
    Ostrelle = 2,
};

}  // namespace Game::GlobalComponent
