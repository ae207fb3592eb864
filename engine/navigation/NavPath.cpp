/*
 * Measures a path by summing the distances between neighbouring corners, and empties it while
 * keeping its buffers' capacity.
 */
#include "engine/navigation/NavPath.h"

namespace Engine {

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

void NavPath::Clear() {
    corners.clear();
    polygons.clear();
    status = NavPathStatus::Invalid;
}

}  // namespace Engine
