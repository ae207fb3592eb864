#include "engine/math/Shapes.h"

namespace Engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    // The box's centre moves with the matrix; its half size grows by the absolute values of the linear part.
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = HalfSize();
    Vec3 extent(0);
    for (int column = 0; column < 3; ++column) extent += glm::abs(Vec3(matrix[column])) * half[column];
    return {center - extent, center + extent};
}

}  // namespace Engine
