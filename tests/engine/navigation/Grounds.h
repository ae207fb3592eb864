#pragma once

#include "engine/navigation/NavGeometry.h"

namespace Engine::Grounds {

/// A floor 20 m square round the origin, with a wall along z = 0 that leaves a gap at its +x end: from x = -10 to
/// x = 5, half a metre thick and 2 m high.
inline constexpr Bounds Wall{{-10, 0, -0.25f}, {5, 2, 0.25f}};

inline NavGeometry Floor() {
    NavGeometry geometry;
    geometry.AddFloor({{-10, -10}, {10, 10}}, 0);
    return geometry;
}

inline NavGeometry WalledFloor() {
    NavGeometry geometry = Floor();
    geometry.AddBox(Wall);
    return geometry;
}

/// The floor with a strip of water across it, 4 m wide along z from 2 to 6; beyond it more floor.
inline constexpr Rect WaterStrip{{-10, 2}, {10, 6}};

inline NavGeometry FloorWithWater() {
    NavGeometry geometry;
    geometry.AddFloor({{-10, -10}, {10, WaterStrip.Min.y}}, 0);
    geometry.AddFloor(WaterStrip, 0, geometry.Area("Water"));
    geometry.AddFloor({{-10, WaterStrip.Max.y}, {10, 10}}, 0);
    return geometry;
}

}  // namespace Engine::Grounds
