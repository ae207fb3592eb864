/*
 * Builds a settings row and checks that its switch, slider and knob stay in step with the stored
 * sound value. A slider change goes through LocalSoundManager to the sound value, and a switch
 * change goes through ToggleAction, which can move the slider in turn. Each test stores a value
 * before MakeRow, because the row takes its first state from it.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "game/core/sound/LocalSoundManager.h"
#include "game/core/sound/SoundButtonToggle.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/SoundSliderController.h"
#include "game/core/startup/GameplayUtils.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

/// The settings screen's sound row: a mute switch with its knob, and a volume slider that sets the sound value.
class SoundSettings : public Harness::WorldTest {
protected:
    SceneObject& row = SceneObject::Create("SoundRow");
    Slider* slider = nullptr;
    Toggle* toggle = nullptr;
    SoundButtonToggle* button = nullptr;
    CanvasRect* knob = nullptr;

    // The row stays inactive while it is wired, so its components start with all their references
    // set. The last frame lets them take over the stored value.
    void MakeRow() {
        row.SetActive(false);
        row.Add<CanvasRect>();
        SceneObject& volume = row.AddChild("Volume");
        volume.Add<CanvasRect>();
        slider = &volume.Add<Slider>();
        volume.Add<SoundSliderController>().SoundType = SoundType::Sound;
        slider->ValueChanged.Add([](float value) { LocalSoundManager::SetSoundVolume(value); });

        SceneObject& mute = row.AddChild("Mute");
        mute.Add<CanvasRect>();
        toggle = &mute.Add<Toggle>();
        button = &mute.Add<SoundButtonToggle>();
        button->Type = SoundType::Sound;
        button->ValueSlider = *slider;
        SceneObject& knobObject = mute.AddChild("Knob");
        knob = &knobObject.Add<CanvasRect>();
        // Slider is the knob object that moves, while ValueSlider above is the volume slider.
        button->Slider = knobObject;
        toggle->ValueChanged.Add([this](bool on) { button->ToggleAction(on); });
        row.SetActive(true);
        AdvanceFrames(1);
    }
};

TEST_F(SoundSettings, TheRowShowsTheStoredVolumeWithoutWritingItBack) {
    SoundManager::Instance().SetSoundValue(0.3f);
    std::vector<float> heard;
    // Listening begins before the row exists, so a write-back during its start would be caught as
    // well.
    SoundManager::Instance().SoundChanged.Add([&](float v) { heard.push_back(v); });
    MakeRow();
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_THAT(heard, testing::IsEmpty());
}

// A stored 0 shows as off. Switching on cannot restore an audible volume from it, so 0.5 is used,
// and switching off writes 0 again.
TEST_F(SoundSettings, TurningASilentVolumeOnGivesItHalfAndTheSliderFollows) {
    SoundManager::Instance().SetSoundValue(0);
    MakeRow();
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetSoundValue(), 0.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);

    toggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetSoundValue(), 0);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
}

TEST_F(SoundSettings, TurningAnAudibleVolumeOnKeepsItAndTheKnobSlidesInAPausedGame) {
    SoundManager::Instance().SetSoundValue(0.3f);
    MakeRow();
    // Only the display is turned off, so the stored 0.3 survives. A notifying change would write
    // 0, and switching on would then give 0.5.
    toggle->SetIsOnWithoutNotify(false);
    GameplayUtils::PauseGame();
    button->ToggleAction(true);
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetSoundValue(), 0.3f);
    // The game is still paused, so the knob's slide must not depend on game time. It ends at minus
    // KnobTravel for on and plus KnobTravel for off.
    AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, -SoundButtonToggle::KnobTravel);

    slider->SetValue(0);
    EXPECT_FALSE(toggle->IsOn()) << "a slider dragged to 0 turns the switch off";
    AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, SoundButtonToggle::KnobTravel);
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetSoundValue(), 0);
}

}  // namespace
}  // namespace Game
