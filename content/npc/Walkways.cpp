#include "content/npc/Walkways.h"

#include <vector>

#include "content/city/CityBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

namespace Content::Npc {

// The city is the same on every visit, so its mesh is cut once and loaded again from its saved bytes afterwards.
void AddWalkways(const City::CityModel& city) {
    static std::vector<std::byte> saved;
    if (!saved.empty()) {
        Engine::Navigation::SetMesh(Engine::NavMesh::Load(saved));
        return;
    }
    Engine::NavMeshSettings settings;
    // Two and a half times the default grain: walls still come within half a metre, and the whole island builds in
    // under half a second.
    settings.CellSize = 0.5f;
    settings.AgentRadius = 0.35f;
    std::unique_ptr<Engine::NavMesh> mesh = Engine::NavMesh::Build(City::WalkableGeometry(city), settings);
    saved = mesh->Save();
    Engine::Navigation::SetMesh(std::move(mesh));
}

}  // namespace Content::Npc
