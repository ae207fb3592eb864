/*
 * Drives a radio through a virtual control and checks which station and clip its audio source
 * plays, and from what position. Stations are added first, then EnableRadio starts playback and
 * PressRadio steps through them. Time spent on another station counts for the one left behind, so
 * the tests set a play position, move away, wait and return. A timed quest in the background music
 * can shut the radio out until its clip is stopped.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/VirtualInput.h"
#include "game/core/sound/BackgroundMusic.h"
#include "game/core/sound/radio/RadioManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

// At 100 samples a second a 200-s track takes only 20,000 samples, so long clips stay cheap.
AudioClip Track(std::string name, float seconds) {
    return AudioClip(std::move(name), std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.1f), 100);
}

class Radio : public Harness::WorldTest {
protected:
    Radio() {
        radio = &SceneObject::Create("Radio").Add<RadioManager>();
        panel = &SceneObject::Create("RadioPanel");
        panel->SetActive(false);
        radio->RadioPanel = *panel;
    }

    // Use the returned reference before adding another station, since a later push_back may move
    // the elements.
    RadioManager::RadioStation& AddStation(std::string name, std::vector<AudioClip> clips) {
        radio->Stations.push_back({.Name = std::move(name), .AudioClips = std::move(clips)});
        return radio->Stations.back();
    }

    AudioSource& Source() { return radio->GetAudioSource(); }
    // The name belongs to the clip now in the source, so copy it before changing station if it is
    // needed for a later comparison.
    const std::string& Playing() { return Source().Clip().Name(); }

    /// Holds the "Radio" control one way for a few frames and lets it go.
    void PressRadio(float direction) {
        // The step happens on release, so the frame after the control returns to 0 is the one that
        // changes the station.
        control.Set(direction);
        AdvanceFrames(3);
        control.Set(0);
        AdvanceFrames(1);
    }

    RadioManager* radio = nullptr;
    SceneObject* panel = nullptr;
    VirtualAxis control;
};

TEST_F(Radio, StepsThroughStationsOnceAPressWhenTheControlIsLetGo) {
    control.Register("Radio");
    for (const char* name : {"Harbour FM", "Night Drive", "Talk"}) AddStation(name, {Track(name, 200)});
    radio->EnableRadio();
    ASSERT_TRUE(radio->IsPlaying());
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(Source().IsPlaying());
    // The starting station is read and not assumed to be 0, and the later checks count from it
    // modulo 3.
    const int first = radio->CurrentRadioIndex();

    control.Set(1);
    AdvanceFrames(30);
    EXPECT_EQ(radio->CurrentRadioIndex(), first) << "holding the control changes nothing";
    control.Set(0);
    AdvanceFrames(1);
    EXPECT_EQ(radio->CurrentRadioIndex(), (first + 1) % 3);
    AdvanceFrames(30);
    EXPECT_EQ(radio->CurrentRadioIndex(), (first + 1) % 3) << "once a press";
    // With a first index of 0, the forward step gave 1 and these two give 0 and then 2, which
    // equals (0 + 2) % 3.
    PressRadio(-1);
    PressRadio(-1);
    EXPECT_EQ(radio->CurrentRadioIndex(), (first + 2) % 3) << "back past the first wraps to the last";
    EXPECT_EQ(Playing(), radio->Stations[radio->CurrentRadioIndex()].Name);

    radio->DisableRadio();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(Radio, AStationResumesAsIfItHadPlayedOnOrMovesToAnotherClipOnceItsClipWouldHaveEnded) {
    control.Register("Radio");
    AddStation("A", {Track("a1", 200), Track("a2", 200), Track("a3", 200)});
    AddStation("B", {Track("b1", 400)});
    radio->EnableRadio();
    // Playback may begin on either station; from index 1 a forward step wraps to 0, where the
    // three clips are.
    if (radio->CurrentRadioIndex() == 1) PressRadio(1);
    ASSERT_EQ(radio->CurrentRadioIndex(), 0);
    Source().SetPlayPosition(30);
    const std::string clip = Playing();

    PressRadio(1);
    ASSERT_EQ(radio->CurrentRadioIndex(), 1);
    AdvanceSeconds(20);
    PressRadio(1);
    EXPECT_EQ(Playing(), clip);
    // The tolerance covers the few frames that the presses themselves take.
    EXPECT_NEAR(Source().PlayPosition(), 50, 0.2) << "30 s in, away for 20 s";

    Source().SetPlayPosition(30);
    PressRadio(1);
    // 30 + 169 is 199 s, still just inside the clip, so this case depends on the extra 1.5 s being
    // counted for the change.
    AdvanceSeconds(169);
    PressRadio(1);
    EXPECT_NE(Playing(), clip) << "30 + 169 + 1.5 passes the end of a 200-s clip";
}

TEST_F(Radio, AStationWithOneClipPlaysItAgainWhenItEnds) {
    AddStation("Loop", {Track("only", 3)});
    radio->EnableRadio();
    ASSERT_EQ(Playing(), "only");
    AdvanceSeconds(4);
    EXPECT_EQ(Playing(), "only");
    EXPECT_TRUE(Source().IsPlaying());
    // With a single clip, index 0 is returned even though it is the one to leave out; the empty
    // range 2 to 2 also gives 0.
    EXPECT_EQ(RadioManager::GetRandomIndex(0, 1, 0), 0);
    EXPECT_EQ(RadioManager::GetRandomIndex(2, 2, 0), 0);
    // An even draw that ignored the exclusion would pass 20 times with a chance of only about
    // 0.0003.
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(RadioManager::GetRandomIndex(0, 3, 1), 1);
}

TEST_F(Radio, StaysOffWithoutStationsAndWhileATimedQuestRuns) {
    radio->EnableRadio();
    EXPECT_FALSE(radio->IsPlaying());
    EXPECT_FALSE(panel->IsActive());

    AddStation("A", {Track("a1", 200)});
    SceneObject& musicHolder = SceneObject::Create("Music");
    musicHolder.Add<AudioSource>();
    BackgroundMusic& music = musicHolder.Add<BackgroundMusic>();
    music.TimeQuestClip = Track("countdown", 10);
    // The radio is enabled before the quest begins, so the quest has to stop it as well as refuse
    // the later request.
    radio->EnableRadio();
    music.PlayTimeQuestClip();
    EXPECT_FALSE(radio->IsPlaying()) << "the quest's tune takes over";
    radio->EnableRadio();
    EXPECT_FALSE(radio->IsPlaying()) << "a radio vehicle entered during the quest stays silent";
    music.StopTimeQuestClip();
    EXPECT_FALSE(radio->BlockRadio);
    radio->EnableRadio();
    EXPECT_TRUE(radio->IsPlaying());
}

}  // namespace
}  // namespace Game
