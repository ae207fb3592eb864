#pragma once

namespace Game::Shop {

// The authored names of the two Counter members begin with a Cyrillic capital Es; identifiers here are ASCII, and
// nothing stores these names.

/// The fixed viewpoints of the preview room's camera.
enum class PreviewCameraPositions {
    Counter = 0,
    Wardrobe = 1,
    Weaponry = 2,
    Garage = 3,
    WardrobeHead = 4,
    WardrobeLegs = 5,
    GarageRobot = 6,
    CounterHigh = 7,
};

/// Where the preview room's dummy of the player stands.
enum class PreviewDummyPositions {
    None = 0,
    Wardrobe = 1,
    Weaponry = 2,
    Garage = 3,
};

/// Where the preview room shows an item that the dummy does not wear or hold.
enum class PreviewItemPositions {
    None = 0,
    Counter = 1,
    Garage = 2,
};

}  // namespace Game::Shop
