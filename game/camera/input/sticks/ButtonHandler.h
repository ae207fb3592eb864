#pragma once

#include <map>
#include <string>

#include "engine/input/VirtualInput.h"
#include "game/Game.h"

namespace Game {

/// Presses and releases named virtual buttons for the controls on its object. Each name is registered on first use
/// and lets go when the handler is disabled.
class ButtonHandler final : public Component {
public:
    void Press(std::string_view name);
    void Release(std::string_view name);
    bool IsPressing(std::string_view name) const;

private:
    void OnDisable() override;

    VirtualButton& ButtonNamed(std::string_view name);

    std::map<std::string, VirtualButton, std::less<>> buttons;
    std::map<std::string, bool, std::less<>> pressing;
};

}  // namespace Game
