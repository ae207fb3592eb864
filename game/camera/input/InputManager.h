#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/camera/input/GameInput.h"
#include "game/camera/input/InputGroup.h"

namespace Game {

/// The input hub: 24 slots that the active preset fills once a frame, at the start of the camera manager's frame
/// update, and that the player, the camera modes and the vehicles read with a default. Writers and readers never
/// meet; only the presets know where input comes from.
class InputManager final : public Component {
public:
    static constexpr int SlotCount = 24;
    /// The longest gap between two middle-button clicks that makes a double click, in real seconds.
    static constexpr float DoubleClickTimeout = 0.25f;

    bool FilterInput = true;  ///< The orbit and top-down presets smooth the mouse position.
    /// The preset that should be active; a change takes effect at the next update.
    Game::InputPreset InputPreset = Game::InputPreset::ThirdPerson;
    bool MobileInput = false;  ///< Kit presets read the kit touch layer instead of the platform's input.
    bool IsValid = false;      ///< Set by every update.

    /// The stored hub, else the one under the camera root, else a new one there on an object "CameraInput".
    static InputManager& Instance();
    /// The stored hub, without creating one.
    static Ref<InputManager> Existing() { return instance; }

    Input& GetInput(InputType type) { return inputs[Index(type)]; }
    /// The slot's value when it was written since the last clear, else `fallback`. A slot written with another kind of
    /// value also reads as `fallback`.
    template <class T>
    T GetInput(InputType type, T fallback) const {
        const Input& slot = inputs[Index(type)];
        if (!slot.Valid) return fallback;
        const T* value = std::get_if<T>(&slot.Value);
        return value ? *value : fallback;
    }

    /// Makes the first preset on this object that serves `preset` the active one; none leaves the active one.
    void SetInputPreset(Game::InputPreset preset);
    std::span<Input> GetInputArray() { return inputs; }
    Ref<GameInput> GetInputPresetCurrent() const { return currInput; }

    /// Switches the slots of a group on or off for the presets; `None` changes nothing.
    void EnableInputGroup(InputGroup group, bool status);
    /// Marks every slot as not written.
    void ResetInputArray();

    /// Clears the slots as the preset asks and lets it fill them. The camera manager calls this once a frame.
    void GameUpdate();

private:
    static std::size_t Index(InputType type) { return static_cast<std::size_t>(type); }
    static bool InGroup(InputType type, InputGroup group);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void CollectPresets();

    static inline Ref<InputManager> instance;

    std::array<Input, SlotCount> inputs;
    std::vector<Ref<GameInput>> GameInputs;  ///< The presets on this object, in component order.
    Ref<GameInput> currInput;
};

}  // namespace Game
