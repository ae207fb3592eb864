#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Draws a mesh whose vertices follow bones, which are scene objects that the animator poses. Bone i of the list
/// goes with bind pose i of the mesh.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static constexpr int MaxBones = 64;

    std::vector<Ref<Transform>> Bones;
    SkinnedMeshRenderer() { SetDynamic(); }

    /// Metres added around the bones to bound the skin.
    float BoundsMargin = 0.5f;

    void Gather(std::vector<DrawItem>& items) const override;
    void Rebuild() override;

protected:
    Bounds ComputeWorldBounds() const override;
    bool ShapeChanged() const override { return true; }

private:
    mutable Transient<std::vector<Mat4>> skin;  ///< From mesh space to world space, one per bone, for this frame.
};

}  // namespace Engine
