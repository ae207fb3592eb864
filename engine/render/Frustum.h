#pragma once

#include <array>

#include "engine/math/Math.h"

namespace Engine {

/// A plane whose normal points into the space it keeps: points p with Dot(Normal, p) + Distance >= 0.
struct Plane {
    Vec3 Normal{0, 1, 0};
    float Distance = 0;

    float SignedDistance(Vec3 point) const { return Dot(Normal, point) + Distance; }
};

/// The six planes around what a camera sees: left, right, bottom, top, near, far.
class Frustum {
public:
    /// From a matrix that takes world space to clip space with depth in -w..w.
    static Frustum FromMatrix(const Mat4& worldToClip);

    const std::array<Plane, 6>& Planes() const { return planes; }

    /// A box touching the frustum counts as inside.
    bool Intersects(const Bounds& box) const;
    bool Contains(Vec3 point) const;

private:
    std::array<Plane, 6> planes;
};

}  // namespace Engine
