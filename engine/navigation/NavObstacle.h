#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"

namespace Engine {

/// A box that carves a hole into the navigation mesh while it is enabled, so that paths go round it. The hole keeps
/// the mesh's agent radius clear around the box and follows the object when it moves or turns about the vertical.
/// Carving takes a frame or a few, as the tiles underneath are rebuilt.
class NavObstacle final : public Component {
public:
    /// Metres the object must move before the hole is carved again; turning counts likewise at the box's corners.
    static constexpr float MoveThreshold = 0.1f;

    Vec3 Center;   ///< Metres, in the object's space.
    Vec3 Size{1};  ///< Metres, in the object's space, so its scale applies.

    /// Carved into the current mesh.
    bool IsCarved() const { return carving->Carved; }

private:
    friend class Navigation;

    struct Carving {
        bool Registered = false;
        bool Carved = false;
        std::uint32_t Obstacle = 0;  ///< The tile cache's obstacle.
        Vec3 Center;                 ///< World space, as carved.
        Vec3 HalfExtents;            ///< Metres along the box's axes, grown by the agent radius.
        float Yaw = 0;               ///< Radians about the vertical, as carved.
        bool ToldTooLarge = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Carves, or carves again after a move; the system calls it every frame.
    void Carve();
    void Uncarve();
    /// The mesh went away together with the hole.
    void Forget() { carving->Carved = false; }

    Transient<Carving> carving;
};

}  // namespace Engine
