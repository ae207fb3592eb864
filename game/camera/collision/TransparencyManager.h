#pragma once

#include <memory>

#include "engine/core/OrderedMap.h"
#include "game/Game.h"

namespace Engine {
class Material;
}

namespace Game {

/// Fades what stands between the camera and its look point, and brings it back once it is out of the way.
///
/// An object's alpha is that of its mesh renderer's shared material, so everything that shares the material fades
/// along. What it returns to is remembered per material, when the material is first faded, so that a second object
/// reported while the material is already faded does not take the faded alpha for its own.
class TransparencyManager final : public Component {
public:
    /// A faded object.
    struct TransObject {
        float originalAlpha = 1;
        bool fadeIn = true;      ///< Still reported as in the way.
        float fadeoutTimer = 0;  ///< Seconds since it was last reported.
    };

    static constexpr float fadeoutTimerMax = 0.1f;  ///< Seconds without a report after which an object fades back.

    float TransparencyMax = 0.5f;      ///< The alpha that objects in the way fade to.
    float TransparencyFadeOut = 0.2f;  ///< Seconds of smoothing back to the original alpha.
    float TransparencyFadeIn = 0.1f;   ///< Seconds of smoothing towards `TransparencyMax`.

    /// The stored manager, else one under the camera root, made there when there is none.
    static TransparencyManager& Instance();

    /// The object is in the way this frame.
    void UpdateObject(SceneObject& object);
    /// The alpha of the object's material; 1 without one.
    static float GetAlpha(const SceneObject& object);
    static void SetAlpha(SceneObject& object, float alpha);

    bool IsFading(SceneObject& object) const { return objects.contains(Ref<SceneObject>(object)); }

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void OnQuit() override { RestoreAll(); }
    void OnDestroy() override { RestoreAll(); }

    /// The alpha the object's material had before any fading.
    float OriginalAlphaOf(const SceneObject& object);
    void Forget(const Ref<SceneObject>& object);
    /// Whether an object still fading has this material.
    bool IsUsed(const std::shared_ptr<Material>& material) const;
    void RestoreUnusedMaterials();
    void RestoreAll();

    static inline Ref<TransparencyManager> instance;

    float fadeVelocity = 0;  ///< One smoothing velocity, shared by every faded object.
    OrderedMap<Ref<SceneObject>, TransObject> objects;
    /// The alpha each faded material had before it was first faded.
    std::vector<std::pair<std::weak_ptr<Material>, float>> originalAlphas;
};

}  // namespace Game
