#pragma once

namespace Game {

/// The input slots that presets fill every frame and the game reads; also a slot's index in the slot array.
enum class InputType {
    Pan = 0,     ///< 2D: a screen position or a pan delta.
    Zoom = 1,    ///< Float.
    Rotate = 2,  ///< 2D.
    Move = 3,    ///< 2D.
    Reset = 4,
    Aim = 5,
    Fire = 6,
    Crouch = 7,
    Walk = 8,
    Sprint = 9,
    Jump = 10,
    Die = 11,
    WaypointPos = 12,  ///< 3D: a point in the world.
    ShootRope = 13,
    MeleeArm = 14,
    MeleeFoot = 15,
    Fly = 16,
    Action = 17,
    InputLast = 18,  ///< An ordinary slot that no preset writes.
    Laser = 19,
    Flame = 20,
    Webthrow = 21,
    Ballonthrow = 22,
    Bubblethrow = 23,  ///< Belongs to no group but All.
};

}  // namespace Game
