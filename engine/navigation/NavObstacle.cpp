/*
 * Keeps one box carved into the mesh in use while its component is enabled. Enabling only puts the
 * obstacle on the navigation system's list; the system then calls Carve each frame. Carve
 * remembers the box it last placed, so that a small movement costs no rebuilding of tiles.
 */
#include "engine/navigation/NavObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/navigation/NavigationDetail.h"

namespace Engine {

void NavObstacle::OnEnable() {
    std::vector<NavObstacle*>& obstacles = Navigation::Internals().Obstacles;
    obstacles.push_back(this);
    carving->Registered = true;
}

void NavObstacle::OnDisable() {
    if (!carving->Registered) return;
    Uncarve();
    std::erase(Navigation::Internals().Obstacles, this);
    carving->Registered = false;
}

void NavObstacle::Uncarve() {
    NavMesh::Detail* mesh = Navigation::Internals().MeshDetail();
    if (carving->Carved && mesh) mesh->RemoveObstacle(carving->Obstacle);
    // Cleared even without a mesh, as there is no hole left to remove then.
    carving->Carved = false;
}

void NavObstacle::Carve() {
    const Navigation::State& navigation = Navigation::Internals();
    // Needs a mesh; the system's frame step returns before this call when there is none.
    NavMesh::Detail& mesh = *navigation.MeshDetail();
    const Transform& transform = GetTransform();
    const Vec3 forward = Flat(transform.Forward());
    // An object that faces straight up or down has no heading, so it counts as unturned.
    const float yaw = LengthSquared(forward) > 0 ? std::atan2(forward.x, forward.z) : 0;
    // Whatever hangs lower than an agent's head blocks the way, so the box reaches down by the agent's height.
    const float agentHeight = mesh.Settings.AgentHeight;
    const Vec3 half = glm::abs(Size * transform.Scale()) / 2.0f;
    // With an agent of 2 m and a box 1 m high, the half height grows from 0.5 to 1.5 and the
    // centre drops by 1: the top stays put and the bottom sinks by 2 m.
    const Vec3 grown = half + Vec3(mesh.Settings.AgentRadius, agentHeight / 2, mesh.Settings.AgentRadius);
    const Vec3 center = transform.PointToWorld(Center) - Vec3(0, agentHeight / 2, 0);

    if (carving->Carved) {
        const float reach = std::max(grown.x, grown.z);
        // A turn counts by the arc it sweeps at the box's reach: at 2 m, about 0.05 radians pass
        // the threshold.
        const bool moved = Distance(center, carving->Center) > MoveThreshold ||
                           Radians(std::abs(DeltaAngle(Degrees(carving->Yaw), Degrees(yaw)))) * reach > MoveThreshold ||
                           !Approximately(grown, carving->HalfExtents);
        if (!moved) return;
        // If no new box fits afterwards, the obstacle stays uncarved and the next frame goes
        // straight to adding one.
        Uncarve();
    }
    // The tile cache can be full for now; then this tries again next frame.
    const std::optional<NavObstacleRef> obstacle = mesh.AddBox(center, grown, yaw);
    if (!obstacle) return;
    const int tiles = mesh.TilesUnder(center, grown, yaw);
    if (tiles > NavMesh::Detail::MaxTilesPerObstacle && !std::exchange(carving->ToldTooLarge, true)) {
        Log::Warning("{}: this navigation obstacle lies over {} tiles but carves only {}; split it into smaller ones",
                     Path(), tiles, NavMesh::Detail::MaxTilesPerObstacle);
    }
    carving->Carved = true;
    carving->Obstacle = *obstacle;
    carving->Center = center;
    carving->HalfExtents = grown;
    carving->Yaw = yaw;
}

}  // namespace Engine
