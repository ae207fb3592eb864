#pragma once

#include <algorithm>
#include <cmath>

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

/// The floor with a pond of "Water" 6 m square in its middle, which can be walked through or round.
inline constexpr Rect Pond{{-3, -3}, {3, 3}};

inline NavGeometry FloorWithPond() {
    NavGeometry geometry;
    geometry.AddFloor({{-10, -10}, {10, Pond.Min.y}}, 0);
    geometry.AddFloor({{-10, Pond.Max.y}, {10, 10}}, 0);
    geometry.AddFloor({{-10, Pond.Min.y}, {Pond.Min.x, Pond.Max.y}}, 0);
    geometry.AddFloor({{Pond.Max.x, Pond.Min.y}, {10, Pond.Max.y}}, 0);
    geometry.AddFloor(Pond, 0, geometry.Area("Water"));
    return geometry;
}

/// Whether the segment passes over the box, seen from above.
inline bool CrossesFromAbove(Vec3 a, Vec3 b, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis : {0, 2}) {
        const float delta = b[axis] - a[axis];
        if (std::abs(delta) < 1e-6f) {
            if (a[axis] < box.Min[axis] || a[axis] > box.Max[axis]) return false;
            continue;
        }
        float t0 = (box.Min[axis] - a[axis]) / delta, t1 = (box.Max[axis] - a[axis]) / delta;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter <= leave;
}

}  // namespace Engine::Grounds
