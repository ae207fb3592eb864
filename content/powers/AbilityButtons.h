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
    Vec2 Corner;       ///< The screen corner it is pinned to: {0, 0} bottom left, {1, 0} bottom right.
    Vec2 Centre;       ///< Canvas units from that corner.
    Engine::Key Key;   ///< Holds it on a keyboard while it shows; none where the input preset has its own key.
};

/// Kept off the middle of the view, where the crosshair works, even on a 4:3 screen. The rope and flight sit in the
/// right thumb's corner above the crouch, clear of the shop's button; the kick and the beams in a row above the move
/// stick, for the left thumb, and over them the three throws, whose countdowns show under their faces.
inline constexpr AbilityButton AbilityButtons[] = {
    {"SuperKick", 0xeae9, {0, 0}, {445, 685}, Engine::Key::K},       // a fighter kicking
    {"ShootRope", 0xe157, {1, 0}, {-280, 645}, Engine::Key::None},   // a link of chain
    {"Fly", 0xe539, {1, 0}, {-125, 645}, Engine::Key::None},         // an aeroplane
    {"Laser", 0xe8f4, {0, 0}, {125, 685}, Engine::Key::None},        // an eye
    {"Flame", 0xef55, {0, 0}, {285, 685}, Engine::Key::None},        // a flame
    {"Webthrow", 0xe3ec, {0, 0}, {125, 875}, Engine::Key::None},     // a net
    {"Ballonthrow", 0xea65, {0, 0}, {285, 875}, Engine::Key::None},  // a balloon and streamers
    {"Bubblethrow", 0xe6dd, {0, 0}, {445, 875}, Engine::Key::None},  // bubbles
};

/// Names of the countdown labels on the throws' buttons.
inline constexpr const char* ThrowTimerName = "Timer";

/// Builds the ability buttons, all hidden, under "OnGroundControls" of the game screen, gives the hero his kick
/// volume, and wires the catalogue's ability items to their buttons and the game screen to the throws' countdowns.
void AddAbilities(const Interface::GameScreen& screen, Game::Player& hero);

}  // namespace Content::Powers
