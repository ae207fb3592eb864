#include "content/npc/Walkways.h"

#include "content/city/CityBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

namespace Content::Npc {

void AddWalkways(const City::CityModel& city) {
    Engine::NavMeshSettings settings;
    // Twice the default grain: walls still come within 0.4 m, and the whole island builds in a fraction of a second.
    settings.CellSize = 0.4f;
    settings.AgentRadius = 0.35f;
    Engine::Navigation::SetMesh(Engine::NavMesh::Build(City::WalkableGeometry(city), settings));
}

}  // namespace Content::Npc
