#pragma once

namespace Game {

/// The two shapes of a robot that folds into a car.
enum class TransformerForm {
    Robot = 0,
    Car = 1,
};

}  // namespace Game
