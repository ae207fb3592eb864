#pragma once

#include "game/Game.h"

/// Flat geometry for pinning screen marks to the edge of a rectangle. Points are screen positions; their z is
/// carried along but takes no part in the tests.
namespace Game::FastMath {

/// Edges included.
bool PointInRect(Vec3 point, const Rect& rect);

/// Where the segments a1-a2 and b1-b2 cross in the x-y plane; false and the zero point when they do not.
bool Intersects(Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2, Vec3& point);

/// Where the segment from `from` towards `to` first leaves or enters the rectangle, testing its right, left, top
/// and bottom edges in that order; zero when it crosses none.
Vec3 LineIntersectionRect(Vec3 from, Vec3 to, const Rect& rect);

/// The vector at that length; zero for one too short to have a direction.
Vec3 SetVectorLength(Vec3 vector, float length);

}  // namespace Game::FastMath
