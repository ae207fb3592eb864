#pragma once

namespace Game {

/// The state of the humanoid motor.
enum class AnimState {
    Move = 0,
    MoveAim = 1,
    Crouch = 2,
    Death = 3,
    Obstacle = 4,  ///< Vaulting an obstacle.
    Jump = 5,
    WallClimb = 6,
    GetInOutVehicle = 7,  ///< Set from outside; the motor never enters it by itself.
    Fly = 8,              ///< Super-flight.
    FlyAim = 9,
};

}  // namespace Game
