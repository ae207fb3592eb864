#pragma once

namespace Game::PickUps {

/// The sizes of health pack.
enum class HealthPackType {
    Random = -1,  ///< Asks for one of the three sizes at random.
    Small = 0,
    Medium = 1,
    Large = 2,
};

}  // namespace Game::PickUps
