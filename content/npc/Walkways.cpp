#include "content/npc/Walkways.h"

#include "content/city/CityBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

namespace Content::Npc {

void AddWalkways(const City::CityModel& city) {
    Engine::NavMeshSettings settings;
    // Two and a half times the default grain: walls still come within half a metre, and the whole island builds in
    // under half a second.
    settings.CellSize = 0.5f;
    settings.AgentRadius = 0.35f;
    Engine::Navigation::SetMesh(Engine::NavMesh::Build(City::WalkableGeometry(city), settings));
}

}  // namespace Content::Npc
