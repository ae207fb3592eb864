/*
 * Registers a group in the parts of its object's rectangle, where drawing and pointer routing look
 * it up, and checks the groups above an element.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/core/Log.h"

namespace Engine {

void CanvasGroup::OnEnable() {
    CanvasRect* rect = CanvasRect::Of(GetObject());
    if (!rect) return Log::Error("{} groups nothing without a CanvasRect on its object", Path());
    rect->parts->Group = this;
}

void CanvasGroup::OnDisable() {
    if (CanvasRect* rect = CanvasRect::Of(GetObject()); rect && rect->parts->Group == this)
        rect->parts->Group = nullptr;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& element) {
    // The walk starts at the element itself, so a group on its own object counts too.
    for (const Transform* node = &element.GetTransform(); node; node = node->Parent().Get()) {
        const CanvasRect* rect = CanvasRect::Of(node->GetObject());
        if (rect && rect->GetGroup() && !rect->GetGroup()->Interactable) return false;
    }
    return true;
}

}  // namespace Engine
