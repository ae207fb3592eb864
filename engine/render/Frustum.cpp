/*
 * Derives six normalised view planes from a clip matrix and tests boxes and points against them.
 */
#include "engine/render/Frustum.h"

namespace Engine {

Frustum Frustum::FromMatrix(const Mat4& m) {
    // Gribb and Hartmann: each plane is the fourth row plus or minus another row of the matrix.
    const Mat4 t = glm::transpose(m);
    const Vec4 rows[4] = {t[0], t[1], t[2], t[3]};
    const Vec4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                         rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        const float length = Length(Vec3(raw[i]));
        // The offset is divided by the normal's length too, which keeps the plane in place and
        // makes SignedDistance a true distance.
        frustum.planes[i] = {Vec3(raw[i]) / length, raw[i].w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 center = box.Center(), half = box.HalfSize();
    for (const Plane& plane : planes) {
        // The box's half extent along the normal: half sizes (1, 2, 3) against normal (0, 1, 0)
        // reach 2, so a centre at distance -2 still touches.
        const float reach = Dot(half, glm::abs(plane.Normal));
        if (plane.SignedDistance(center) < -reach) return false;
    }
    return true;
}

bool Frustum::Contains(Vec3 point) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) { return plane.SignedDistance(point) >= 0; });
}

}  // namespace Engine
