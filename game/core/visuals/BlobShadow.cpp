#include "game/core/visuals/BlobShadow.h"

namespace Game {

void BlobShadow::OnFrame() {
    if (!targetObject) return;
    const Vec3 target = targetObject->Position();
    hit = Physics::Raycast(target + Vec3(0, raycastOffset, 0), Axis::Down, maxDistance, groundLayer);
    // Over a drop too deep to find, the shadow stays where it was.
    if (!hit) return;
    GetTransform().SetPosition(hit->Point + Vec3(0, yOffset, 0));
    const float height = Distance(target, GetTransform().Position());
    const float factor = Clamp(1 - height / maxDistance, 0.1f, 1.0f);
    GetTransform().SetLocalScale({shadowSize * factor, shadowSize * factor, 0.1f});
}

}  // namespace Game
