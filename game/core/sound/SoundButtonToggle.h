#pragma once

#include "game/Game.h"
#include "game/core/sound/SoundType.h"

namespace Engine {
class Slider;
class Toggle;
}  // namespace Engine

namespace Game {

/// A settings switch that mutes or restores one volume, sliding its knob across, and keeps a volume slider beside
/// it in step. It sits on an object with a toggle, whose change calls `ToggleAction`.
class SoundButtonToggle final : public Component {
public:
    static constexpr float KnobTravel = 72;        ///< Canvas units from the middle to either end.
    static constexpr float KnobSeconds = 0.5f;     ///< Real time, so the knob also moves in a paused game.
    static constexpr float RestoredVolume = 0.5f;  ///< What turning a silent volume back on gives it.

    Ref<Engine::Slider> ValueSlider;
    SoundType Type = SoundType::Sound;
    Ref<SceneObject> Slider;  ///< The knob.

    void ToggleAction(bool isChecked);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Shows the state a volume stands for, without calling back.
    void ShowVolume(float value);
    void MoveKnob(bool on);

    Ref<Toggle> toggle;
};

}  // namespace Game
