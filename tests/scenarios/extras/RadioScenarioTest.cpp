#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/ui/ControlPanels.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/render/RenderSystem.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/core/sound/BackgroundMusic.h"
#include "game/core/sound/radio/RadioManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/Microphone.h"

namespace Game {
namespace {

using testing::Contains;

/// The gameplay scene heard through a microphone, with its street music playing and the empty car parked ahead.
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
        interactions = &*PlayerInteractionsManager::Instance();
    }

    /// The hero steps up to the parked car's door and the thumb takes the get-in button, as a player would.
    void TakeTheWheel() {
        const auto& car = *FindObject("ParkedCar")->Find<Vehicle::DrivableVehicle>();
        const Vec3 door = car.VehiclePoints.EnterFromPositions.front()->Position();
        FindInScene<Player>()->GetTransform().SetPosition(door + Vec3(0, 0.05f, 0));
        ASSERT_TRUE(AdvanceUntil([&] { return interactions->GetInVehicleButton->IsActive(); }, 3));
        fingers.Tap(VehicleButton);
        ASSERT_TRUE(AdvanceUntil([&] { return interactions->IsDrivingAVehicle(); }, 12));
        ASSERT_TRUE(AdvanceUntil([&] { return interactions->GetOutVehicleButton->IsActive(); }, 8));
    }

    void LeaveTheCar() {
        fingers.Tap(VehicleButton);
        ASSERT_TRUE(AdvanceUntil([&] { return !interactions->IsDrivingAVehicle(); }, 8));
        AdvanceSeconds(1);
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

    static constexpr Vec2 VehicleButton = Vec2(1920, 0) + Content::Interface::VehicleButtonCentre;

    Harness::Microphone microphone;  // before the scene asks for sound
    RadioManager* radio = nullptr;
    AudioSource* music = nullptr;
    SceneObject* panel = nullptr;
    PlayerInteractionsManager* interactions = nullptr;
    Harness::Fingers fingers{*this};
};

TEST_F(CarRadio, PlaysInTheCarInPlaceOfTheMusicAndItsButtonsSwitchStations) {
    ASSERT_GE(radio->Stations.size(), 2u);
    EXPECT_FALSE(panel->IsActive()) << "no radio on foot";
    const float onFoot = Listen(2);
    EXPECT_GT(onFoot, 0.01f) << "the street music plays";

    TakeTheWheel();
    ASSERT_TRUE(panel->IsActive());
    EXPECT_TRUE(music->IsMuted());
    EXPECT_THAT(ClipsOnAir(), Contains(radio->GetAudioSource().Clip().Name()));
    const std::string first = StationShown();
    EXPECT_EQ(first, radio->Stations[radio->CurrentRadioIndex()].Name);
    // The car's own idling engine is heard too, louder than the radio, so the radio's source says what plays.
    const AudioSource& onAir = radio->GetAudioSource();
    EXPECT_TRUE(onAir.IsPlaying() && !onAir.IsMuted() && onAir.Volume() > 0.1f) << "the radio is heard";
    const float radioAndEngine = Listen(3);

    TapPanelButton("Next");
    const std::string second = StationShown();
    EXPECT_NE(second, first);
    EXPECT_THAT(ClipsOnAir(), Contains(radio->GetAudioSource().Clip().Name())) << "the new station is on air";
    EXPECT_TRUE(onAir.IsPlaying());
    TapPanelButton("Previous");
    EXPECT_EQ(StationShown(), first);

    // Switching the radio off does not bring the music back while he drives.
    radio->DisableRadio();
    AdvanceSeconds(1);
    EXPECT_FALSE(onAir.IsPlaying());
    EXPECT_TRUE(music->IsMuted());
    // The engine alone: the radio must stand clearly above it, not sit under its hum.
    const float engineAlone = Listen(3);
    EXPECT_GT(radioAndEngine, engineAlone * 1.6f) << "the radio carries over the idling engine";
    radio->EnableRadio();

    LeaveTheCar();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(radio->GetAudioSource().IsPlaying());
    EXPECT_FALSE(music->IsMuted());
    EXPECT_GT(Listen(2), onFoot * 0.5f) << "the music comes back";
}

}  // namespace
}  // namespace Game
