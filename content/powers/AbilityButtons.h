#pragma once

#include "content/Content.h"
#include "engine/input/Keys.h"

namespace Game {
class Player;
}

namespace Content::Interface {
struct GameScreen;
}

namespace Content::Powers {

/// A button of the on-foot panel that an equipped ability shows.
struct AbilityButton {
    const char* Name;  ///< The virtual button it holds, which the player's step reads.
    char32_t Icon;     ///< A glyph of the icon font.
    Vec2 Centre;       ///< Canvas units from the screen's bottom right corner.
    Engine::Key Key;   ///< Holds it on a keyboard while it shows; none where the input preset has its own key.
};

/// Left of the thumb's cluster, in columns that grow away from it: the kick, the rope and flight next to the jump,
/// the beams, then the three throws, whose countdowns show on their faces.
inline constexpr AbilityButton AbilityButtons[] = {
    {"SuperKick", 0xeae9, {-700, 400}, Engine::Key::K},        // a fighter kicking
    {"ShootRope", 0xe157, {-700, 650}, Engine::Key::None},     // a link of chain
    {"Fly", 0xe539, {-930, 650}, Engine::Key::None},           // an aeroplane
    {"Laser", 0xe8f4, {-930, 150}, Engine::Key::None},         // an eye
    {"Flame", 0xef55, {-930, 400}, Engine::Key::None},         // a flame
    {"Webthrow", 0xe3ec, {-1160, 150}, Engine::Key::None},     // a net
    {"Ballonthrow", 0xea65, {-1160, 400}, Engine::Key::None},  // a balloon and streamers
    {"Bubblethrow", 0xe6dd, {-1160, 650}, Engine::Key::None},  // bubbles
};

/// Names of the countdown labels on the throws' buttons.
inline constexpr const char* ThrowTimerName = "Timer";

/// Builds the ability buttons, all hidden, under "OnGroundControls" of the game screen, gives the hero his kick
/// volume, and wires the catalogue's ability items to their buttons and the game screen to the throws' countdowns.
void AddAbilities(const Interface::GameScreen& screen, Game::Player& hero);

}  // namespace Content::Powers
