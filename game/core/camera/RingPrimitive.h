#pragma once

#include <memory>

#include "game/Game.h"

namespace Engine {
class Mesh;
}

/// The flat elliptic ring that camera modes draw around their target while being tuned.
namespace Game::RingPrimitive {

inline constexpr int MinSegments = 3;
inline constexpr int MaxSegments = 100;
inline constexpr float MaxExtent = 100;  ///< Metres; radii and width are clamped to 0..this.

/// A new object "DebugRing" that shows the ring in `color`, turned half a turn about its x axis so that it faces up.
SceneObject& Create(int segments, float radiusX, float radiusZ, float width, Color color);

/// Rebuilds the ring of an object made by `Create`.
void Generate(SceneObject& ring, int segments, float radiusX, float radiusZ, float width);

/// The band between the ellipse of radii `radiusX`, `radiusZ` and the one `width` inside it, in the x-z plane with
/// its front facing down: two vertices and two triangles for each of `segments` segments.
void GenerateGeometry(Mesh& mesh, int segments, float radiusX, float radiusZ, float width);

}  // namespace Game::RingPrimitive
