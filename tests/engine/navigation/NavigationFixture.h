/*
 * Gives navigation tests a world, a mesh built from their ground, and short ways to place agents
 * and obstacles on it. Use comes first, since the agents plan on the mesh it installs.
 */
#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "tests/engine/navigation/Grounds.h"
#include "tests/support/WorldTest.h"

namespace Engine {

/// A world whose navigation uses a mesh of the given ground.
class NavigationTest : public Harness::WorldTest {
protected:
    void Use(const NavGeometry& ground) { Navigation::SetMesh(NavMesh::Build(ground)); }

    // The position is set before the agent is added, so that the agent starts out at that place.
    NavAgent& PlaceAgent(Vec3 at) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.GetTransform().SetPosition(at);
        return walker.Add<NavAgent>();
    }

    // The size is set after adding, and the mesh shows the hole once frames have been advanced.
    NavObstacle& PlaceObstacle(Vec3 at, Vec3 size) {
        SceneObject& box = SceneObject::Create("Box");
        box.GetTransform().SetPosition(at);
        NavObstacle& obstacle = box.Add<NavObstacle>();
        obstacle.Size = size;
        return obstacle;
    }
};

}  // namespace Engine
