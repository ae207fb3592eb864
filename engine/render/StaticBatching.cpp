/*
 * Trades many small draws for a few large ones. The renderers below the root are first sorted into
 * groups that one draw could stand for, then each group of two or more is baked into a single mesh
 * under a new child. Grouping finishes before the first child is added, so the new renderers are
 * not gathered in the same call.
 */
#include "engine/render/StaticBatching.h"

#include <typeinfo>

#include "engine/render/MeshRenderer.h"

namespace Engine {

namespace {

struct Group {
    std::shared_ptr<Material> Look;
    std::vector<Ref<MeshRenderer>> Parts;
    bool CastShadows = true;
    bool ReceiveShadows = true;
    int Layer = 0;  ///< The parts' layer, which camera and light masks go by.
    float DrawDistance = 0, DrawBeyond = 0;
};

std::vector<Group> GroupByMaterial(SceneObject& root) {
    std::vector<Group> groups;
    for (const Ref<MeshRenderer>& renderer : root.FindAllInChildren<MeshRenderer>()) {
        // Only plain mesh renderers: a skinned one moves, and its bones are not in the mesh.
        if (typeid(*renderer) != typeid(MeshRenderer) || !renderer->IsRunning() || !renderer->Mesh ||
            !renderer->SharedMaterial) {
            continue;
        }
        // One renderer has a single value for each of these settings, so parts that differ in any
        // of them must stay apart. Materials are compared by pointer: two with equal settings
        // still make two groups.
        auto group = std::ranges::find_if(groups, [&](const Group& g) {
            return g.Look == renderer->SharedMaterial && g.CastShadows == renderer->CastShadows &&
                   g.ReceiveShadows == renderer->ReceiveShadows && g.Layer == renderer->GetObject().Layer() &&
                   g.DrawDistance == renderer->DrawDistance && g.DrawBeyond == renderer->DrawBeyond;
        });
        if (group == groups.end()) {
            groups.push_back({renderer->SharedMaterial,
                              {},
                              renderer->CastShadows,
                              renderer->ReceiveShadows,
                              renderer->GetObject().Layer(),
                              renderer->DrawDistance,
                              renderer->DrawBeyond});
            group = std::prev(groups.end());
        }
        group->Parts.push_back(renderer);
    }
    return groups;
}

}  // namespace

int CombineStaticMeshes(SceneObject& root) {
    const Mat4 toRoot = glm::inverse(root.GetTransform().Matrix());
    int merged = 0;
    for (const Group& group : GroupByMaterial(root)) {
        // A lone part would save no draw, so it keeps its own renderer and is not counted.
        if (group.Parts.size() < 2) continue;
        auto mesh = std::make_shared<Mesh>();
        mesh->Name = "Combined " + group.Look->Name;
        for (const Ref<MeshRenderer>& part : group.Parts) {
            // Vertices go to world space and then into the root's space, since the merged mesh
            // hangs below the root. With the root at x = 10 and a part at x = 12, both unrotated
            // and unscaled, the part's origin lands at x = 2.
            mesh->Append(*part->Mesh, toRoot * part->GetTransform().Matrix());
            part->SetEnabled(false);
        }
        SceneObject& holder = root.AddChild("Combined " + group.Look->Name);
        holder.SetLayer(group.Layer);
        auto& renderer = holder.Add<MeshRenderer>(mesh, group.Look);
        renderer.CastShadows = group.CastShadows;
        renderer.ReceiveShadows = group.ReceiveShadows;
        renderer.DrawDistance = group.DrawDistance;
        renderer.DrawBeyond = group.DrawBeyond;
        merged += static_cast<int>(group.Parts.size());
    }
    return merged;
}

}  // namespace Engine
