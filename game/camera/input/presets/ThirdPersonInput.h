#pragma once

#include "game/camera/input/GameInput.h"

namespace Game {

/// The game's preset: the on-screen controls, with the keyboard as a second source for the stick and the buttons.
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
    void WriteLook(std::span<Input> inputs) const;
    void WriteMove(std::span<Input> inputs);
    static void WriteButtons(std::span<Input> inputs);
};

}  // namespace Game
