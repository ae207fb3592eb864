#include "game/camera/collision/TransparencyManager.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/camera/CameraInstance.h"

namespace Game {

namespace {

/// Closer than this to its original alpha, a fading object has come back; the smoothing would otherwise creep
/// towards it for ever, and an alpha a hair below 1 still draws as blended.
constexpr float ArrivedAlpha = 1e-4f;

std::shared_ptr<Material> MaterialOf(const SceneObject& object) {
    const Ref<MeshRenderer> renderer = object.Find<MeshRenderer>();
    return renderer ? renderer->SharedMaterial : nullptr;
}

}  // namespace

TransparencyManager& TransparencyManager::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    return *instance;
}

float TransparencyManager::GetAlpha(const SceneObject& object) {
    const std::shared_ptr<Material> material = MaterialOf(object);
    return material ? material->BaseColor.A : 1;
}

void TransparencyManager::SetAlpha(SceneObject& object, float alpha) {
    if (const std::shared_ptr<Material> material = MaterialOf(object)) material->BaseColor.A = alpha;
}

float TransparencyManager::OriginalAlphaOf(const SceneObject& object) {
    const std::shared_ptr<Material> material = MaterialOf(object);
    if (!material) return 1;
    std::erase_if(originalAlphas, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [known, alpha] : originalAlphas) {
        if (known.lock() == material) return alpha;
    }
    originalAlphas.emplace_back(material, material->BaseColor.A);
    return material->BaseColor.A;
}

void TransparencyManager::UpdateObject(SceneObject& object) {
    if (TransObject* known = objects.Find(Ref<SceneObject>(object))) {
        known->fadeIn = true;
        known->fadeoutTimer = 0;
        return;
    }
    objects[Ref<SceneObject>(object)] = {.originalAlpha = OriginalAlphaOf(object)};
}

void TransparencyManager::OnFrame() {
    const float dt = Time::Delta();
    if (objects.EraseIf([](const auto& entry) { return !entry.first; }) > 0) RestoreUnusedMaterials();
    for (auto& [object, entry] : objects) {
        entry.fadeoutTimer += dt;
        if (entry.fadeoutTimer > fadeoutTimerMax) entry.fadeIn = false;
        const float alpha = GetAlpha(*object);
        if (entry.fadeIn) {
            SetAlpha(*object, SmoothDamp(alpha, TransparencyMax, fadeVelocity, TransparencyFadeIn, dt));
            continue;
        }
        const float back = SmoothDamp(alpha, entry.originalAlpha, fadeVelocity, TransparencyFadeOut, dt);
        if (std::abs(back - entry.originalAlpha) < ArrivedAlpha) {
            SetAlpha(*object, entry.originalAlpha);
            Forget(Ref<SceneObject>(object));
            return;  // The rest wait for the next frame.
        }
        SetAlpha(*object, back);
    }
}

void TransparencyManager::Forget(const Ref<SceneObject>& object) {
    const std::shared_ptr<Material> material = MaterialOf(*object);
    objects.erase(object);
    if (!IsUsed(material)) {
        std::erase_if(originalAlphas, [&](const auto& known) { return known.first.lock() == material; });
    }
}

bool TransparencyManager::IsUsed(const std::shared_ptr<Material>& material) const {
    return std::ranges::any_of(objects,
                               [&](const auto& entry) { return entry.first && MaterialOf(*entry.first) == material; });
}

// A faded object that is gone takes no part in the fading any more, but its material, which others may share,
// outlives it.
void TransparencyManager::RestoreUnusedMaterials() {
    std::erase_if(originalAlphas, [&](const auto& known) {
        const std::shared_ptr<Material> material = known.first.lock();
        if (!material) return true;
        if (IsUsed(material)) return false;
        material->BaseColor.A = known.second;
        return true;
    });
}

// Through the materials, so that those of objects already gone get their alpha back too.
void TransparencyManager::RestoreAll() {
    for (const auto& [known, alpha] : originalAlphas) {
        if (const std::shared_ptr<Material> material = known.lock()) material->BaseColor.A = alpha;
    }
    objects.clear();
    originalAlphas.clear();
}

}  // namespace Game
