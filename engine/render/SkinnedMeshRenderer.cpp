/*
 * Poses a mesh by its bones: Rebuild works out the bone matrices and Gather attaches them to the
 * base class's draw item, so Rebuild has to come first.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

void SkinnedMeshRenderer::Rebuild() {
    const std::size_t count = std::min<std::size_t>(Bones.size(), MaxBones);
    skin->resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Transform* bone = Bones[i].Get();
        // The bind pose is applied first, taking a vertex from mesh space to bone space.
        const Mat4 bind = Mesh && i < Mesh->BindPoses.size() ? Mesh->BindPoses[i] : Mat4(1);
        // A destroyed bone leaves its vertices where the object is.
        (*skin)[i] = bone ? bone->Matrix() * bind : GetTransform().Matrix();
    }
}

void SkinnedMeshRenderer::Gather(std::vector<DrawItem>& items) const {
    const std::size_t before = items.size();
    MeshRenderer::Gather(items);
    // The base class may add nothing, and back() would then be another renderer's item.
    if (items.size() > before && !skin->empty()) items.back().Skin = *skin;
}

Bounds SkinnedMeshRenderer::ComputeWorldBounds() const {
    Bounds bounds;
    for (const Ref<Transform>& bone : Bones) {
        if (const Transform* live = bone.Get()) bounds.Include(live->Position());
    }
    if (bounds.IsEmpty()) return MeshRenderer::ComputeWorldBounds();
    return bounds.Grown(BoundsMargin);
}

}  // namespace Engine
