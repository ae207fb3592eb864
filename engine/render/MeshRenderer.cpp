/*
 * Queues a mesh with its material for drawing, and tracks which mesh the cached bounds belong to.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"

namespace Engine {

Material& MeshRenderer::UniqueMaterial() {
    // A material assigned since the last call no longer matches the weak reference, so it is
    // copied in turn.
    if (!SharedMaterial || SharedMaterial != ownMaterial->lock()) {
        SharedMaterial = SharedMaterial ? SharedMaterial->Copy() : std::make_shared<Material>();
        *ownMaterial = SharedMaterial;
    }
    return *SharedMaterial;
}

void MeshRenderer::Gather(std::vector<DrawItem>& items) const {
    if (!Mesh || !SharedMaterial || Mesh->Indices.empty()) return;
    if (!Mesh->IsValid()) {
        // Logged once per renderer, not on each gather.
        if (!*warnedInvalid) Log::Error("{}: the mesh \"{}\" has indices past its vertices", Path(), Mesh->Name);
        *warnedInvalid = true;
        return;
    }
    DrawItem item = BaseItem();
    item.Shape = Mesh.get();
    item.Look = SharedMaterial.get();
    items.push_back(item);
}

bool MeshRenderer::ShapeChanged() const {
    // The pointer alone would miss edits in place; the version alone would miss a swap between
    // meshes with equal counts.
    return seen->Shape != Mesh.get() || (Mesh && seen->Version != Mesh->Version());
}

Bounds MeshRenderer::ComputeWorldBounds() const {
    *seen = {Mesh.get(), Mesh ? Mesh->Version() : 0};
    if (!Mesh) return {};
    return Mesh->LocalBounds().Transformed(GetTransform().Matrix());
}

}  // namespace Engine
