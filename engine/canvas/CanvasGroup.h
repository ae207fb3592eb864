#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// A panel's common settings for everything below it: an alpha that fades it as a whole, whether its controls can
/// be used, and whether it takes pointers at all or lets them pass to what lies below.
class CanvasGroup final : public Component {
public:
    /// Off, its buttons, sliders and toggles show as disabled and ignore pointers, which the group still takes.
    bool Interactable = true;
    /// Off, nothing below it takes pointers, so a faded notice does not block the controls under it.
    bool BlocksPointers = true;

    /// 0..1, multiplied with the alphas of the groups above it.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// Whether the groups above an element allow its controls to be used.
    static bool AllowsInteraction(const SceneObject& element);

private:
    void OnEnable() override;
    void OnDisable() override;

    float alpha = 1;
};

}  // namespace Engine
