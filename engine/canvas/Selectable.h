#pragma once

#include <vector>

#include "engine/canvas/PointerEvent.h"

namespace Engine {

class Graphic;

/// The base of the controls a player works: buttons, sliders and toggles. It can be switched off for use
/// (`SetInteractable`, or a group above it), and shows its state by tinting its target graphic.
///
/// A control remembers the fingers that pressed it. It lets go of them when it is disabled, switched off or made
/// unusable, so a finger that pressed a button before that never clicks it.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    /// The graphic on its own object when none is set as it starts.
    Ref<Graphic> TargetGraphic;
    Color NormalTint = Colors::White;
    Color PressedTint{0.78f, 0.78f, 0.78f};
    Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);
    /// Running, its own switch on, and allowed by every group above it.
    bool IsInteractable() const;
    /// Held by a finger that pressed it while it could be used.
    bool IsPressed() const { return !holders->empty(); }
    bool IsHeldBy(const PointerEvent& pointer) const;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;

    void LetGo();
    void ShowState();

private:
    bool interactable = true;
    Transient<std::vector<int>> holders;  ///< Ids of the fingers that hold it down.
};

}  // namespace Engine
