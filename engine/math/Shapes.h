/*
 * Small value types for rays, rectangles and boxes, which derive centre and size from their
 * corners on demand. Their edge rules differ: Rect leaves out its Max edges, while Bounds counts
 * its whole surface as inside.
 */
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

struct Ray {
    Vec3 Origin;
    Vec3 Direction = Axis::Forward;  ///< Unit length.

    // `distance` is a true length only while Direction has unit length.
    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min, Max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Center() const { return (Min + Max) / 2.0f; }
    Vec2 Size() const { return Max - Min; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    // Half-open, so of two rectangles side by side only one contains a point on the shared edge.
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool Overlaps(const Rect& other) const {
        // Rectangles that merely touch do not overlap.
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty, so that including a first point makes it that point.
struct Bounds {
    Vec3 Min{Infinity}, Max{-Infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    // Needs a box that is not empty: for the starting value, infinity minus infinity gives NaN.
    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 HalfSize() const { return Size() / 2.0f; }
    Bounds Grown(float margin) const { return {Min - margin, Max + margin}; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const {
        // Touching boxes count as overlapping, unlike with Rect.
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        // The starting infinities lose to any finite point, so including an empty box changes
        // nothing.
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    /// The smallest box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Engine
