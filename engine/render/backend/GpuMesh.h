#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/backend/Gl.h"

namespace Engine {

/// One vertex as the shaders read it: attribute locations 0 to 5 in this order.
struct GpuVertex {
    float Position[3];
    float Normal[3];
    float Uv[2];
    std::uint8_t Color[4];
    std::uint8_t Bones[4];
    float Weights[4];
};

/// A mesh's vertex array on the graphics card.
struct Mesh::GpuData {
    GpuData() = default;
    GpuData(const GpuData&) = delete;
    ~GpuData();

    void Draw() const { DrawRange(0, IndexCount); }
    void DrawRange(GLsizei firstIndex, GLsizei count) const {
        glBindVertexArray(Array.Id);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(firstIndex) * sizeof(std::uint32_t)));
    }

    Gl::Name Array, Vertices, Elements;
    GLsizei IndexCount = 0;
    /// Kept between uploads of a mesh that changes every frame, so that those allocate nothing.
    std::vector<GpuVertex> Staging;
};

}  // namespace Engine
