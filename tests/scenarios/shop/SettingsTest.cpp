/*
 * Changes settings by tapping the controls of the pause panel, then compares the values held by
 * the sound manager, the camera and the target manager with what the controls show. The fixture
 * adds helpers that open the panel, tap part of the way along a slider and build a switch's name
 * from its slider's. The restart in the second test tells a stored setting from one that merely
 * changed in memory.
 */
#include "content/panels/PausePanel.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/render/Camera.h"
#include "game/core/sound/SoundManager.h"
#include "game/weapons/aiming/TargetManager.h"
#include "tests/scenarios/shop/LoadoutScene.h"

namespace Game::Scenarios {
namespace {

using namespace Content::Panels;

class Settings : public LoadoutScene {
protected:
    void OpenPause() { TapOn(PauseButtonName); }

    /// A finger on a slider's track, `along` of the way from its left end.
    void TapSlider(std::string_view name, float along) {
        const Rect area = CanvasRect::Of(*FindObject(name))->ScreenRect();
        fingers.Tap({Lerp(area.Min.x, area.Max.x, along), area.Center().y});
        AdvanceFrames(2);
    }

    static std::string SwitchOf(const char* slider) { return std::string(slider) + SwitchSuffix; }
};

TEST_F(Settings, TheSoundSwitchSilencesAndRestoresTheVolumeAndMovesItsSlider) {
    OpenPause();
    TapOn(SwitchOf(SoundSliderName));
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetSoundValue(), 0);
    EXPECT_FLOAT_EQ(FindObject(SoundSliderName)->Find<Slider>()->Value(), 0);
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetMusicValue(), 1) << "the music has a switch of its own";

    TapOn(SwitchOf(SoundSliderName));
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetSoundValue(), 0.5f) << "a silenced volume comes back at half";
    EXPECT_FLOAT_EQ(FindObject(SoundSliderName)->Find<Slider>()->Value(), 0.5f);
}

TEST_F(Settings, TheViewDistanceAndTheAutoAimAreSetFromThePauseAndKeptByARestart) {
    OpenPause();
    TapSlider(ViewDistanceSliderName, 0.2f);
    const float far = Camera::Main()->FarClip;
    // A tap at 0.2 should give 100 + 110 = 210; the margin of 15 leaves room for where exactly on
    // the track the tap lands.
    EXPECT_NEAR(far, 100 + 0.2f * 550, 15) << "the camera sees as far as the slider says, at once";

    // Auto-aim has to start switched on, or finding it off after the tap would prove nothing.
    ASSERT_TRUE(Weapons::TargetManager::Instance()->UseAutoAim);
    TapOn(AutoAimSwitchName);
    EXPECT_FALSE(Weapons::TargetManager::Instance()->UseAutoAim);
    TapOn(ResumeButtonName);

    RestartAndPlay();
    EXPECT_FALSE(Weapons::TargetManager::Instance()->UseAutoAim);
    EXPECT_NEAR(Camera::Main()->FarClip, far, 1);
    OpenPause();
    EXPECT_FALSE(FindObject(AutoAimSwitchName)->Find<Toggle>()->IsOn()) << "the switch shows the stored setting";
}

}  // namespace
}  // namespace Game::Scenarios
