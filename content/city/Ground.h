#pragma once

#include <vector>

#include "content/city/StreetPlan.h"

namespace Content::City {

/// What the ground is made of at a place.
enum class Surface {
    Water,
    Road,      ///< A street between crossroads, with its markings.
    Junction,  ///< The square where streets meet.
    Pavement,  ///< Sidewalks, plazas and the promenade, a kerb above the road.
    Ramp,      ///< Where a zebra crossing meets the kerb, sloping down to the road.
    Grass,     ///< Gardens and the park.
    Yard,      ///< The port's concrete.
};

/// A flat rectangle of one surface. Together the tiles cover the sector grid; neighbours of the same surface are
/// merged.
struct GroundTile {
    Rect Area;  ///< x and z.
    Surface Kind = Surface::Water;
    float Top = 0;  ///< Height of the surface; a ramp's high side.
    /// A road's direction along its length, or the downhill direction of a ramp, which falls to 0 at that side.
    Vec2 Along;
    float CentreLine = 0;  ///< Of a road: the coordinate across it where its centre line lies.
};

/// A vertical face where the ground steps down: a kerb, the side of a ramp, or a quay wall above the sea.
struct GroundStep {
    Vec2 From, To;  ///< Along the foot of the step, x and z.
    Vec2 Outward;   ///< Towards the lower side.
    float Low = 0;  ///< At `From`; a ramp's side falls towards one end.
    float LowAtTo = 0;
    float High = 0;
    bool Quay = false;
};

struct Ground {
    std::vector<GroundTile> Tiles;
    std::vector<GroundStep> Steps;
};

/// Lays the ground of the whole plan; the beach is not part of it.
Ground LayGround(const StreetPlan& plan);

/// The height a walker stands at over a tile.
float SurfaceHeight(const GroundTile& tile, Vec2 p);

}  // namespace Content::City
