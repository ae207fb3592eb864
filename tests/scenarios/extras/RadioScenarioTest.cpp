#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/render/RenderSystem.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/core/sound/BackgroundMusic.h"
#include "game/core/sound/radio/RadioManager.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/Microphone.h"

namespace Game {
namespace {

using testing::Contains;

/// The gameplay scene heard through a microphone, with its street music playing.
class CarRadio : public Harness::WorldTest {
protected:
    CarRadio() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        Traffic::TrafficManager::Instance()->ClearVehicles();  // no engines or horns over what is heard
        AdvanceSeconds(1);
        radio = &*RadioManager::Instance();
        music = &BackgroundMusic::Instance()->GetAudioSource();
        panel = &*radio->RadioPanel;
    }

    /// What taking a car's driver's seat does to the sound: the player's body mutes the music, and the interactions
    /// manager, for a car with a radio, switches the radio on.
    void TakeTheWheel() {
        PlayerInteractionsManager::Instance()->inVehicle = true;
        music->SetMuted(true);
        radio->EnableRadio();
    }

    void LeaveTheCar() {
        radio->DisableRadio();
        music->SetMuted(false);
        PlayerInteractionsManager::Instance()->inVehicle = false;
    }

    float Listen(double seconds) {
        microphone.Start();
        AdvanceSeconds(seconds);
        const Harness::Recording heard = microphone.Stop();
        return (heard.LeftRms() + heard.RightRms()) / 2;
    }

    void TapPanelButton(const char* name) {
        fingers.Tap(CanvasRect::Of(panel->GetTransform().FindChild(name)->GetObject())->ScreenRect().Center());
        AdvanceFrames(2);
    }

    std::string StationShown() const { return radio->RadioNameText->Text(); }

    /// The names of the clips of the station on air.
    std::vector<std::string> ClipsOnAir() const {
        std::vector<std::string> names;
        for (const AudioClip& clip : radio->Stations[radio->CurrentRadioIndex()].AudioClips)
            names.push_back(clip.Name());
        return names;
    }

    Harness::Microphone microphone;  // before the scene asks for sound
    RadioManager* radio = nullptr;
    AudioSource* music = nullptr;
    SceneObject* panel = nullptr;
    Harness::Fingers fingers{*this};
};

TEST_F(CarRadio, PlaysInTheCarInPlaceOfTheMusicAndItsButtonsSwitchStations) {
    ASSERT_GE(radio->Stations.size(), 2u);
    EXPECT_FALSE(panel->IsActive()) << "no radio on foot";
    const float onFoot = Listen(2);
    EXPECT_GT(onFoot, 0.01f) << "the street music plays";

    TakeTheWheel();
    AdvanceFrames(1);
    ASSERT_TRUE(panel->IsActive());
    EXPECT_TRUE(music->IsMuted());
    EXPECT_THAT(ClipsOnAir(), Contains(radio->GetAudioSource().Clip().Name()));
    const std::string first = StationShown();
    EXPECT_EQ(first, radio->Stations[radio->CurrentRadioIndex()].Name);
    EXPECT_GT(Listen(2), 0.01f) << "the radio is heard";

    TapPanelButton("Next");
    const std::string second = StationShown();
    EXPECT_NE(second, first);
    EXPECT_THAT(ClipsOnAir(), Contains(radio->GetAudioSource().Clip().Name())) << "the new station is on air";
    EXPECT_GT(Listen(2), 0.01f);
    TapPanelButton("Previous");
    EXPECT_EQ(StationShown(), first);

    // Without the music, switching the radio off leaves the car quiet.
    radio->DisableRadio();
    EXPECT_LT(Listen(1), onFoot * 0.2f) << "the music stays muted while he drives";
    radio->EnableRadio();

    LeaveTheCar();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(radio->GetAudioSource().IsPlaying());
    EXPECT_GT(Listen(2), onFoot * 0.5f) << "the music comes back";
}

}  // namespace
}  // namespace Game
