/*
 * Gathers look, movement and buttons for the game's own camera from the on-screen controls and the
 * keyboard. Keys do not write slots themselves: each one presses or releases a virtual button, and
 * the slots are then read from the buttons by name, so both sources take one path. The
 * registrations are made on the first update and dropped on disabling, which makes the next update
 * register them anew.
 */
#include "game/camera/input/presets/ThirdPersonInput.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/input/panels/Controls.h"
#include "game/core/camera/CursorLocking.h"

namespace Game {
namespace {

/// A touch button, and the key that stands in for it on a keyboard.
struct ButtonSource {
    InputType Slot;
    std::string_view Name;
    // None marks a button without a key; it gets no registration but its slot is still read.
    Engine::Key Key = Engine::Key::None;
};

// The entries of keys share their index with this table, so both must keep the same length and
// order.
constexpr ButtonSource Buttons[] = {
    {InputType::Aim, ThirdPersonInput::AimName},
    {InputType::Fire, ThirdPersonInput::FireName},
    {InputType::Crouch, ThirdPersonInput::CrouchName, Key::C},
    {InputType::Walk, ThirdPersonInput::WalkName},
    {InputType::Jump, ThirdPersonInput::JumpName, Key::Space},
    {InputType::Sprint, ThirdPersonInput::SprintName, Key::LeftShift},
    {InputType::MeleeArm, ThirdPersonInput::JabName, Key::Keypad1},
    {InputType::MeleeFoot, ThirdPersonInput::CrossName, Key::Keypad2},
    {InputType::ShootRope, ThirdPersonInput::ShootRopeName, Key::Q},
    {InputType::Fly, ThirdPersonInput::FlyName, Key::V},
    {InputType::Action, ThirdPersonInput::ActionName, Key::F},
    {InputType::Laser, ThirdPersonInput::LaserName, Key::L},
    {InputType::Flame, ThirdPersonInput::FlameName, Key::X},
    {InputType::Webthrow, ThirdPersonInput::WebthrowName, Key::B},
    {InputType::Ballonthrow, ThirdPersonInput::BallonthrowName, Key::N},
    {InputType::Bubblethrow, ThirdPersonInput::BubblethrowName, Key::M},
};

}  // namespace

void ThirdPersonInput::UpdateInput(std::span<Input> inputs) {
    WriteLook(inputs);
    SetInput(inputs, InputType::Reset, Controls::GetButton(ResetName));
    WriteMove(inputs);
    WriteButtons(inputs);
}

void ThirdPersonInput::WriteLook(std::span<Input> inputs) const {
    const Vec2 look(Controls::GetAxis(HorizontalRName), Controls::GetAxis(VerticalRName));
    SetInput(inputs, InputType::Rotate, look);
    // The locked mouse turns the view only while the look stick is idle.
    if (!IsNonZero(look) && CursorLocking::IsLocked) {
        SetInput(inputs, InputType::Rotate, Vec2(Controls::GetAxis(MouseXName), Controls::GetAxis(MouseYName)));
    }
}

void ThirdPersonInput::WriteMove(std::span<Input> inputs) {
    // The two sources are added, not chosen between: 0.5 on the stick and -0.5 on the keyboard
    // cancel to 0.
    padFilter.AddSample({Controls::GetAxis(HorizontalName) + PlatformInput::Axis(HorizontalName),
                         Controls::GetAxis(VerticalName) + PlatformInput::Axis(VerticalName)});
    SetInput(inputs, InputType::Move, padFilter.GetValue());
}

void ThirdPersonInput::OnDisable() {
    keys.clear();  // each registration lets go as it is removed
}

void ThirdPersonInput::WriteButtons(std::span<Input> inputs) {
    // Empty means the first update since creation or since OnDisable.
    if (keys.empty()) {
        keys.resize(std::size(Buttons));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (Buttons[i].Key != Key::None) keys[i].Register(Buttons[i].Name);
        }
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Entries without a key were left unregistered above, and are passed over here.
        if (!keys[i].IsRegistered()) continue;
        if (PlatformInput::IsKeyHeld(Buttons[i].Key)) {
            keys[i].Press();
        } else {
            keys[i].Release();
        }
    }
    // Runs after the keys have been passed on, so a key pressed in this update is already part of
    // the button's state.
    for (const ButtonSource& source : Buttons) SetInput(inputs, source.Slot, Controls::GetButton(source.Name));
}

}  // namespace Game
