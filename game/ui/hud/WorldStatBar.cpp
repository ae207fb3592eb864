/*
 * Draws a value as a bar in the world, visible only while it is partly filled. The first frame
 * collects the children, and each `UpdateDisplayValue` then sets the visibility, fill, text and
 * rotation.
 */
#include "game/ui/hud/WorldStatBar.h"

#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace Game {

void WorldStatBar::OnFirstFrame() {
    if (!CamTrf) {
        if (const Ref<Camera> main = Camera::Main()) CamTrf = main->GetTransform();
    }
    if (!TextMesh) TextMesh = FindInChildren<Engine::TextMesh>();
    Children.clear();
    for (Transform* child : GetTransform().Children()) Children.emplace_back(child->GetObject());
}

void WorldStatBar::UpdateDisplayValue() {
    // Empty and full both hide the bar, and a `max` of zero never reaches the division below.
    if (!(current > 0 && current < max)) {
        SetStatBarActive(false);
        return;
    }
    SetStatBarActive(true);
    percentage = current / max;
    if (SpriteFrontTrf) {
        const Vec3 scale = SpriteFrontTrf->LocalScale();
        // 25 of 100 scales the front to 0.25 in x and writes 25 before the suffix.
        SpriteFrontTrf->SetLocalScale({percentage, scale.y, scale.z});
    }
    if (TextMesh) TextMesh->Text = fmt::format("{:.0f}{}", percentage * 100, ofHundredString);
    if (CamTrf) GetTransform().SetRotation(CamTrf->Rotation());
}

// Switches the children rather than its own object, which stays active.
void WorldStatBar::SetStatBarActive(bool active) {
    if (active == isSetActive) return;
    for (const Ref<SceneObject>& child : Children) {
        if (child) child->SetActive(active);
    }
    isSetActive = active;
}

}  // namespace Game
