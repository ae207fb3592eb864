#pragma once

#include "game/camera/input/GameInput.h"

namespace Game {

/// Slots written from outside, by scripts that drive the camera. Written slots stay valid until written again or
/// until the hub's slots are cleared, since this preset asks for no clearing.
class CustomInput final : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::Custom; }
    void UpdateInput(std::span<Input> /*inputs*/) override {}

    void OnPan(Vec2 value) { Write(InputType::Pan, value); }
    void OnZoom(float value) { Write(InputType::Zoom, value); }
    void OnRotate(Vec2 value) { Write(InputType::Rotate, value); }
    void OnMove(Vec2 value) { Write(InputType::Move, value); }
    void OnAim(bool value) { Write(InputType::Aim, value); }
    void OnFire(bool value) { Write(InputType::Fire, value); }
    void OnCrouch(bool value) { Write(InputType::Crouch, value); }
    void OnWalk(bool value) { Write(InputType::Walk, value); }
    void OnSprint(bool value) { Write(InputType::Sprint, value); }
    void OnJump(bool value) { Write(InputType::Jump, value); }
    void OnDie(bool value) { Write(InputType::Die, value); }
    void OnLaser(bool value) { Write(InputType::Laser, value); }
    void OnFlame(bool value) { Write(InputType::Flame, value); }
    /// Picks the point under the mouse, whatever is passed, and writes it when there is one.
    void OnWaypoint(Vec3 ignored);

private:
    void OnCreate() override { ResetInputArray = false; }

    /// Sets the slot whether it is enabled or not.
    static void Write(InputType type, InputValue value);
};

}  // namespace Game
