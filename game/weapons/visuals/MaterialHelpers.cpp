#include "game/weapons/visuals/MaterialHelpers.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void New_UVScroller::OnPhysicsStep() {
    if (const Ref<MeshRenderer> renderer = Find<MeshRenderer>()) {
        const float dt = Time::Delta();
        renderer->UniqueMaterial().TextureOffset = {speedx * dt, speedy * dt};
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
    if (const Ref<MeshRenderer> renderer = Find<MeshRenderer>()) material = renderer->SharedMaterial;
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
    material->BaseColor = color;
}

}  // namespace Game
