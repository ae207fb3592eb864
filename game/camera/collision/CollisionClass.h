#pragma once

namespace Game::ViewCollision {

/// How the camera treats a collider that lies between it and what it looks at.
enum class CollisionClass {
    Collision = 0,  ///< A solid obstacle.
    Trigger = 1,
    Ignore = 2,
    IgnoreTransparent = 3,  ///< Not an obstacle, but faded while in the way.
};

}  // namespace Game::ViewCollision
