#include "content/npc/Walkways.h"

#include <future>
#include <memory>
#include <vector>

#include "content/city/CityBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

namespace Content::Npc {

namespace {

/// The city is the same on every visit, so its mesh is cut once and loaded again from its saved bytes afterwards.
std::vector<std::byte>& SavedMesh() {
    static std::vector<std::byte> saved;
    return saved;
}

/// The first cut, made on a worker while the rest of the scene is built.
std::future<std::unique_ptr<Engine::NavMesh>>& PendingMesh() {
    static std::future<std::unique_ptr<Engine::NavMesh>> pending;
    return pending;
}

}  // namespace

void AddWalkways(const City::CityModel& city) {
    if (!SavedMesh().empty()) {
        Engine::Navigation::SetMesh(Engine::NavMesh::Load(SavedMesh()));
        return;
    }
    Engine::NavMeshSettings settings;
    // Two and a half times the default grain: walls still come within half a metre, and the whole island builds in
    // under half a second.
    settings.CellSize = 0.5f;
    settings.AgentRadius = 0.35f;
    // The cut reads only its own copy of the geometry, so it runs beside the scene's building.
    PendingMesh() = std::async(std::launch::async, [geometry = City::WalkableGeometry(city), settings] {
        return Engine::NavMesh::Build(geometry, settings);
    });
}

void FinishWalkways() {
    std::future<std::unique_ptr<Engine::NavMesh>>& pending = PendingMesh();
    if (!pending.valid()) return;
    std::unique_ptr<Engine::NavMesh> mesh = pending.get();  // rethrows what the cut threw
    SavedMesh() = mesh->Save();
    Engine::Navigation::SetMesh(std::move(mesh));
}

}  // namespace Content::Npc
