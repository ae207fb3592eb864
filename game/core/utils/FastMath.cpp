/*
 * Finds where a line between two screen points meets a rectangle by testing it against each edge
 * as a segment in the x-y plane, and offers the matching inside test and a vector resize.
 */
#include "game/core/utils/FastMath.h"

namespace Game::FastMath {

bool PointInRect(Vec3 point, const Rect& rect) {
    return rect.Min.x <= point.x && point.x <= rect.Max.x && rect.Min.y <= point.y && point.y <= rect.Max.y;
}

bool Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, Vec3& point) {
    point = Vec3(0);
    const float d = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
    // Zero means parallel directions; overlapping segments fall here too and count as not
    // crossing.
    if (d == 0) return false;
    // t and u are the fractions along a and b where the lines meet. For (0,0)-(4,0) against
    // (1,-1)-(1,1), d is 8, t is 0.25 and u is 0.5, so the point is (1,0).
    const float t = ((b1.x - a1.x) * (b2.y - b1.y) - (b1.y - a1.y) * (b2.x - b1.x)) / d;
    const float u = ((b1.x - a1.x) * (a2.y - a1.y) - (b1.y - a1.y) * (a2.x - a1.x)) / d;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    point = a1 + t * (a2 - a1);
    return true;
}

Vec3 LineIntersectionRect(Vec3 from, Vec3 to, const Rect& rect) {
    const Vec3 lowLeft(rect.Min.x, rect.Min.y, 0), lowRight(rect.Max.x, rect.Min.y, 0);
    const Vec3 highLeft(rect.Min.x, rect.Max.y, 0), highRight(rect.Max.x, rect.Max.y, 0);
    // The order decides when two edges are crossed: a segment running through both sides gives the
    // crossing on the right edge.
    const Vec3 edges[4][2] = {{lowRight, highRight}, {lowLeft, highLeft}, {highLeft, highRight}, {lowLeft, lowRight}};
    Vec3 crossing;
    for (const auto& edge : edges) {
        if (Intersects(from, to, edge[0], edge[1], crossing)) return crossing;
    }
    return Vec3(0);
}

Vec3 SetVectorLength(Vec3 vector, float length) {
    return Normalized(vector) * length;
}

}  // namespace Game::FastMath
