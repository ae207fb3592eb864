#pragma once

#include <string>

#include "game/Game.h"

namespace Engine {
class CanvasRect;
class Label;
}  // namespace Engine

namespace Game::UI {

/// A tooltip that opens beside an interface element, on the side towards the middle of the screen, for a while.
class UIDescriptor final : public Component {
public:
    Ref<CanvasRect> Container;  ///< Shown while the tooltip is open.
    Ref<Label> DescriptionText;

    /// The latest tooltip made; none without one.
    static Ref<UIDescriptor> Instance() { return instance; }

    /// Opens beside `described` with the text, and closes after `seconds` of real time.
    void ShowInfo(CanvasRect& described, std::string text, float seconds);
    void HideInfo();

private:
    void OnCreate() override;
    void OnDisable() override { HideInfo(); }

    static inline Ref<UIDescriptor> instance;

    Ref<CanvasRect> myRectTransform;
};

}  // namespace Game::UI
