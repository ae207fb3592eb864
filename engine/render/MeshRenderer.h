#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Engine::Mesh> Mesh;
    /// Shared with every renderer given the same one; see `UniqueMaterial`.
    std::shared_ptr<Material> SharedMaterial;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Material> material)
        : Mesh(std::move(mesh)), SharedMaterial(std::move(material)) {}

    /// This renderer's own copy of its material, made on the first call; later changes to it show here only.
    Material& UniqueMaterial();

    void Gather(std::vector<DrawItem>& items) const override;

protected:
    Bounds ComputeWorldBounds() const override;
    bool ShapeChanged() const override;

private:
    struct Seen {
        const Engine::Mesh* Shape = nullptr;
        unsigned Version = 0;
    };

    /// The copy that `UniqueMaterial` made; a material assigned since is shared again.
    Transient<std::weak_ptr<const Material>> ownMaterial;
    mutable Transient<bool> warnedInvalid;
    mutable Transient<Seen> seen;  ///< The mesh that the cached bounds were computed for.
};

}  // namespace Engine
