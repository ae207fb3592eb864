#include "game/weapons/visuals/MaterialHelpers.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void New_UVScroller::OnPhysicsStep() {
    if (const Ref<MeshRenderer> renderer = Find<MeshRenderer>()) {
        // Kept within one repeat, so that a long run loses no precision.
        Vec2& offset = renderer->UniqueMaterial().TextureOffset;
        offset = glm::fract(offset + Vec2(speedx, speedy) * Time::Delta());
    }
}

void WaterAnimator::OnFirstFrame() {
    if (mat) return;
    if (const Ref<MeshRenderer> renderer = Find<MeshRenderer>()) {
        renderer->UniqueMaterial();
        mat = renderer->SharedMaterial;
    }
}

void WaterAnimator::OnFrame() {
    if (mat) mat->TextureOffset = {0, Time::Now() * scrollSpeed};
}

void SkyboxRotate::OnPhysicsStep() {
    GetTransform().SetRotation(FromEuler(0, Time::Now() * DegreesPerSecond, 0));
}

void MaterialAlphaControl::OnEnable() {
    // A material of its own, so that fading this object in does not fade every other that shares the first one.
    if (const Ref<MeshRenderer> renderer = Find<MeshRenderer>()) {
        renderer->UniqueMaterial();
        material = renderer->SharedMaterial;
    }
    if (!material) return;
    color = material->BaseColor;
    color.A = 0;
    material->BaseColor = color;
    isFade = false;
    CancelCalls("Delay");
    CallAfter("Delay", FadeTime, [this] { isFade = true; });
}

void MaterialAlphaControl::OnFrame() {
    if (isFade || !material) return;
    color.A += (1 - color.A) * std::clamp(Time::Delta() * 10, 0.0f, 1.0f);
    // The easing alone stalls a hair short of full in floating point, which would leave it blended and shadowless.
    if (color.A > 0.999f) color.A = 1;
    material->BaseColor = color;
}

}  // namespace Game
