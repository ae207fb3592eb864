/*
 * Tracks which fingers hold a control and tints its graphic to match. Presses, releases and
 * switching all end in ShowState, and OnFrame repeats it to catch changes made in the groups
 * above.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool on) {
    interactable = on;
    if (!IsInteractable()) LetGo();
    ShowState();
}

bool Selectable::IsInteractable() const {
    return interactable && IsRunning() && CanvasGroup::AllowsInteraction(GetObject());
}

bool Selectable::IsHeldBy(const PointerEvent& pointer) const {
    return std::ranges::find(*holders, pointer.PointerId()) != holders->end();
}

void Selectable::OnEnable() {
    // A control usually shows its state on its own picture.
    if (!TargetGraphic) TargetGraphic = Find<Graphic>();
    ShowState();
}

void Selectable::OnDisable() {
    LetGo();
    // Set directly, as ShowState could choose the disabled tint here.
    if (Graphic* target = TargetGraphic.Get()) target->SetStateTint(NormalTint);
}

void Selectable::OnFrame() {
    // A group above may have been made unusable since the last frame.
    if (IsPressed() && !IsInteractable()) LetGo();
    ShowState();
}

void Selectable::OnPointerDown(PointerEvent& pointer) {
    if (!IsInteractable() || IsHeldBy(pointer)) return;
    holders->push_back(pointer.PointerId());
    ShowState();
}

// PointerSystem delivers a click before this call, so the finger still counts as holding during
// the click. An id already let go is simply not found.
void Selectable::OnPointerUp(PointerEvent& pointer) {
    std::erase(*holders, pointer.PointerId());
    ShowState();
}

void Selectable::LetGo() {
    holders->clear();
}

void Selectable::ShowState() {
    Graphic* target = TargetGraphic.Get();
    if (!target) return;
    target->SetStateTint(!IsInteractable() ? DisabledTint : IsPressed() ? PressedTint : NormalTint);
}

}  // namespace Engine
