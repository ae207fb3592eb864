#pragma once

#include <optional>
#include <variant>

#include "game/camera/input/InputManager.h"

namespace Game::Character::Modes {

/// A slot's value when the input hub exists and the slot was written this frame with a value of kind T.
template <class T>
std::optional<T> ReadSlot(InputType type) {
    const Ref<InputManager> hub = InputManager::Existing();
    if (!hub) return std::nullopt;
    const Input& slot = hub->GetInput(type);
    if (!slot.Valid) return std::nullopt;
    const T* value = std::get_if<T>(&slot.Value);
    return value ? std::optional<T>(*value) : std::nullopt;
}

}  // namespace Game::Character::Modes
