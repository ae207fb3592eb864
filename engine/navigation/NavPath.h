#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

enum class NavPathStatus {
    Complete,  ///< It reaches the destination.
    Partial,   ///< It ends at the reachable place nearest to the destination.
    Invalid,   ///< There is none.
};

/// A route over the navigation mesh: the corners where it turns, from its start to its end. Keep one and reuse it
/// to spare allocations.
class NavPath {
public:
    /// The start and the end included.
    const std::vector<Vec3>& Corners() const { return corners; }
    NavPathStatus Status() const { return status; }
    /// Metres along the corners.
    float Length() const;
    void Clear();

private:
    friend class Navigation;
    friend class NavAgent;

    std::vector<Vec3> corners;
    std::vector<std::uint32_t> polygons;  ///< The library's polygons that it crosses, in order.
    std::uint64_t meshSerial = 0;         ///< Which mesh the polygons belong to.
    NavPathStatus status = NavPathStatus::Invalid;
};

}  // namespace Engine
