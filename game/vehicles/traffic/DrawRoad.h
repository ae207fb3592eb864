#pragma once

#include <string>
#include <vector>

#include "game/vehicles/traffic/RoadPoint.h"

namespace Game {

/// A chain of road point objects that a designer lays along a road, in driving order, and writes as the road graph
/// text.
class DrawRoad : public Component {
public:
    Ref<Traffic::RoadPoint> RoadPoint;  ///< Kept for the designer; nothing reads it.
    std::vector<Ref<SceneObject>> Points;
    std::string Path;  ///< Where `SaveToFile` writes.

    /// Turns each point but the last to face the next one, and tilts it to lie flat on the ground below it.
    void RefreshDirection();

    /// Writes the road points of the chain as the graph text to `Path`.
    void SaveToFile();
};

/// Marks a drawn road's point for the designer.
class DrawnRoad : public Component {
public:
    Ref<SceneObject> m_DrawPoint;
};

}  // namespace Game
