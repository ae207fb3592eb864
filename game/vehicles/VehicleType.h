#pragma once

namespace Game::Vehicle {

/// The kinds of vehicle; the kind chooses the touch-control panel and is what quests ask for.
enum class VehicleType {
    None = -1,
    Car = 0,
    Any = 1,  ///< Stands for every kind in a quest's condition.
    Motorbike = 2,
    Bicycle = 3,
    Tank = 4,
    Copter = 5,
    Boat = 6,
    Plane = 7,
    Mech = 8,
    SkateBoard = 9,
    HoverBoard = 10,
    Gyro = 11,
};

}  // namespace Game::Vehicle
