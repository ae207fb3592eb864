#pragma once

#include <vector>

#include "engine/input/VirtualInput.h"
#include "game/camera/input/GameInput.h"

namespace Game {

/// The game's preset: the on-screen controls, with the keyboard as a second source for the stick and the buttons. A
/// key holds the virtual button of its name as a finger on the glass does, so a tap shorter than a frame or a physics
/// step reaches the steps that read the slot, once.
class ThirdPersonInput final : public GameInput {
public:
    static constexpr std::string_view ResetName = "Reset";
    static constexpr std::string_view HorizontalRName = "Horizontal_R";
    static constexpr std::string_view VerticalRName = "Vertical_R";
    static constexpr std::string_view MouseXName = "Mouse X";
    static constexpr std::string_view MouseYName = "Mouse Y";
    static constexpr std::string_view HorizontalName = "Horizontal";
    static constexpr std::string_view VerticalName = "Vertical";
    static constexpr std::string_view AimName = "Aim";
    static constexpr std::string_view FireName = "Fire";
    static constexpr std::string_view CrouchName = "Crouch";
    static constexpr std::string_view WalkName = "Walk";
    static constexpr std::string_view JumpName = "Jump";
    static constexpr std::string_view SprintName = "Sprint";
    static constexpr std::string_view JabName = "Jab";
    static constexpr std::string_view CrossName = "Cross";
    static constexpr std::string_view ShootRopeName = "ShootRope";
    static constexpr std::string_view FlyName = "Fly";
    static constexpr std::string_view ActionName = "Action";
    static constexpr std::string_view LaserName = "Laser";
    static constexpr std::string_view FlameName = "Flame";
    static constexpr std::string_view WebthrowName = "Webthrow";
    static constexpr std::string_view BallonthrowName = "Ballonthrow";
    static constexpr std::string_view BubblethrowName = "Bubblethrow";

    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(std::span<Input> inputs) override;

private:
    void OnDisable() override;

    void WriteLook(std::span<Input> inputs) const;
    void WriteMove(std::span<Input> inputs);
    void WriteButtons(std::span<Input> inputs);

    /// The keys' registrations, one for each button that has a key, in the order of the table of buttons.
    std::vector<Engine::VirtualButton> keys;
};

}  // namespace Game
