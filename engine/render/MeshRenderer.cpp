#include "engine/render/MeshRenderer.h"

namespace Engine {

Material& MeshRenderer::UniqueMaterial() {
    if (!*ownsMaterial || !SharedMaterial) {
        SharedMaterial = SharedMaterial ? SharedMaterial->Copy() : std::make_shared<Material>();
        *ownsMaterial = true;
    }
    return *SharedMaterial;
}

void MeshRenderer::Gather(std::vector<DrawItem>& items) const {
    if (!Mesh || !SharedMaterial || Mesh->Indices.empty()) return;
    DrawItem item = BaseItem();
    item.Shape = Mesh.get();
    item.Look = SharedMaterial.get();
    items.push_back(item);
}

bool MeshRenderer::ShapeChanged() const {
    return seen->Shape != Mesh.get() || (Mesh && seen->Version != Mesh->Version());
}

Bounds MeshRenderer::ComputeWorldBounds() const {
    *seen = {Mesh.get(), Mesh ? Mesh->Version() : 0};
    if (!Mesh) return {};
    return Mesh->LocalBounds().Transformed(GetTransform().Matrix());
}

}  // namespace Engine
