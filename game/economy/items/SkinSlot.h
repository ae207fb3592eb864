#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Items {

/// The places on the body that a skin covers: body parts from 0, accessories from 100.
enum class SkinSlot {
    Head = 0,
    Face = 1,
    Body = 2,
    Arms = 3,
    Forearms = 4,
    Hands = 5,
    Thighs = 6,
    Shins = 7,
    Foots = 8,
    ExternalBody = 9,
    ExternalFoots = 10,
    ExternalForearms = 11,
    Hat = 100,
    Glass = 101,
    Mask = 102,
    LeftBracelet = 103,
    RightBracelet = 104,
    LeftHuckle = 105,
    RightHuckle = 106,
    LeftPalm = 107,
    RightPalm = 108,
    LeftToe = 109,
    RightToe = 110,
};

}  // namespace Game::Items

template <>
inline constexpr std::pair<int, int> Engine::EnumValueRange<Game::Items::SkinSlot>{-16, 127};
