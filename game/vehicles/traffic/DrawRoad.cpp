/*
 * Turns a chain of placed points along the road and hands their road points to the graph writer.
 */
#include "game/vehicles/traffic/DrawRoad.h"

#include "engine/physics/Physics.h"
#include "game/core/utils/IO.h"
#include "game/vehicles/traffic/RoadGraphText.h"

namespace Game {

void DrawRoad::RefreshDirection() {
    for (std::size_t i = 0; i + 1 < Points.size(); ++i) {
        Transform& point = Points[i]->GetTransform();
        point.LookAt(Points[i + 1]->GetTransform().Position(), Axis::Up);
        // The ray follows the point's own down, so facing comes first. The tilt is then applied in
        // world space on top of it; where the ray misses, the facing stays.
        const auto ground = Physics::Raycast(point.Position(), -point.Up());
        if (ground) point.SetRotation(RotationBetween(point.Up(), ground->Normal) * point.Rotation());
    }
}

void DrawRoad::SaveToFile() {
    std::vector<Ref<Traffic::RoadPoint>> chain;
    chain.reserve(Points.size());
    for (const Ref<SceneObject>& point : Points) chain.push_back(point ? point->Find<Traffic::RoadPoint>() : nullptr);
    const std::string text = Traffic::WriteRoadGraph(Traffic::RoadGraph(std::move(chain)));
    // Empty text leaves the file as it was.
    if (!text.empty()) IO::WriteTextFile(Path, text);
}

}  // namespace Game
