/*
 * Keeps one virtual button per name, and beside it a record of which names are held, so that
 * controls can press by name alone. The first press registers a button, and so does the first one
 * after a disable has removed it.
 */
#include "game/camera/input/sticks/ButtonHandler.h"

namespace Game {

VirtualButton& ButtonHandler::ButtonNamed(std::string_view name) {
    const auto [found, made] = buttons.try_emplace(std::string(name));
    if (made || !found->second.IsRegistered()) found->second.Register(name);
    return found->second;
}

void ButtonHandler::Press(std::string_view name) {
    if (!IsRunning()) return;
    ButtonNamed(name).Press();
    pressing.insert_or_assign(std::string(name), true);
}

// A name that was never pressed is ignored; only a press adds entries.
void ButtonHandler::Release(std::string_view name) {
    if (const auto found = buttons.find(name); found != buttons.end()) found->second.Release();
    if (const auto found = pressing.find(name); found != pressing.end()) found->second = false;
}

bool ButtonHandler::IsPressing(std::string_view name) const {
    const auto found = pressing.find(name);
    return found != pressing.end() && found->second;
}

void ButtonHandler::OnDisable() {
    for (auto& [name, button] : buttons) button.Remove();
    pressing.clear();
}

}  // namespace Game
