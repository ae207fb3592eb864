/*
 * Files axis-aligned boxes by layer, sector and tag, and turned ones in a list, until Emit makes
 * colliders of them. Emit clears both stores, so Count then starts again from zero and a second
 * Emit adds only newer boxes.
 */
#include "content/makers/StaticColliders.h"

#include "engine/physics/Collider.h"

namespace Content::Makers {

int StaticColliders::SectorOf(Vec3 position) const {
    const float half = size * static_cast<float>(count) / 2;
    const int x = Clamp(FloorToInt((position.x + half) / size), 0, count - 1);
    const int z = Clamp(FloorToInt((position.z + half) / size), 0, count - 1);
    return x + z * count;
}

void StaticColliders::Box(const Bounds& box, int layer, std::string_view tag) {
    boxes[{layer, SectorOf(box.Center()), std::string(tag)}].push_back(box);
    // This list is not cleared by Emit, so Boxes still answers afterwards.
    all.emplace_back(box, layer);
}

void StaticColliders::Box(Vec3 centre, Vec3 boxSize, Quat rotation, int layer) {
    turned.push_back({centre, boxSize, rotation, layer});
}

void StaticColliders::Emit(SceneObject& parent) {
    for (const auto& [key, list] : boxes) {
        const auto& [layer, sector, tag] = key;
        SceneObject& holder = parent.AddChild(fmt::format("Colliders {} {}", layer, sector));
        holder.SetLayer(layer);
        // Tag and layer belong to the object and not to the collider, which is why both are part
        // of the key.
        if (!tag.empty()) holder.SetTag(tag);
        for (const Bounds& box : list) {
            Engine::BoxCollider& collider = holder.Add<Engine::BoxCollider>();
            collider.SetCenter(box.Center());
            collider.SetSize(box.Size());
        }
    }
    for (const Turned& box : turned) {
        // The turn comes from the object's own rotation, so the collider needs only a size.
        SceneObject& holder = parent.AddChild("Collider", box.Centre, box.Rotation);
        holder.SetLayer(box.Layer);
        holder.Add<Engine::BoxCollider>().SetSize(box.Size);
    }
    boxes.clear();
    turned.clear();
}

std::size_t StaticColliders::Count() const {
    std::size_t total = turned.size();
    for (const auto& [key, list] : boxes) total += list.size();
    return total;
}

}  // namespace Content::Makers
