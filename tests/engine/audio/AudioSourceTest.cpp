/*
 * Drives sound sources through simulated time in a test world with no sound device and checks
 * where each one's playing has got to. Most tests give a fresh source a silent clip, start it,
 * advance the clock and then read whether it still plays and at what position. Since nothing is
 * mixed here, these checks concern the timeline and the counts kept by the audio system, not what
 * is heard. The last test needs no world and covers the rules a clip's samples must meet.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/WorldTest.h"

namespace {
using namespace Harness;
using testing::FloatNear;

// One channel at 8000 samples a second, so the sample count alone sets the length: 0.5 seconds
// gives 4000 samples.
AudioClip Silence(float seconds) {
    return AudioClip("silence", std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.0f), 8000);
}

class Playback : public WorldTest {
protected:
    AudioSource& MakeSource(float clipSeconds = 1) {
        // The warning test looks for this object name in the message.
        AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
        source.SetClip(Silence(clipSeconds));
        return source;
    }
};

TEST_F(Playback, WithoutADeviceNothingIsMixedAndPlayingStillFollowsRealTime) {
    AudioSource& source = MakeSource(1);
    EXPECT_FALSE(World::Get<AudioSystem>().IsMixing());
    source.Play();
    AdvanceSeconds(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(source.PlayPosition(), FloatNear(0.5f, 0.02f));

    // The game's pause stops game time, not sound.
    Time::SetScale(0);
    AdvanceSeconds(0.3);
    EXPECT_THAT(source.PlayPosition(), FloatNear(0.8f, 0.02f));
    // 0.8 + 0.25 passes the end of the one-second clip, so the source stops by itself and its
    // position goes back to 0.
    AdvanceSeconds(0.25);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayPosition(), 0);
}

TEST_F(Playback, PitchAndLoopingShapeTheTimeline) {
    struct Case {
        float Pitch;
        bool Loops;
        double After;
        bool Playing;
        float Position;
    };
    // The position is pitch times elapsed time: 2 * 0.4 = 0.8 is still inside the clip, 2 * 0.55 =
    // 1.1 is past its end, and a loop at 1.25 has wrapped to 0.25.
    const Case cases[] = {
        {2, false, 0.4, true, 0.8f},   // twice as fast through the clip...
        {2, false, 0.55, false, 0},    // ...so it ends in half the time
        {1, true, 1.25, true, 0.25f},  // a loop wraps round
        {0, false, 3, true, 0},        // no pitch holds the sound where it is
    };
    for (const Case& c : cases) {
        AudioSource& source = MakeSource(1);
        source.SetPitch(c.Pitch);
        source.SetLoops(c.Loops);
        source.Play();
        AdvanceSeconds(c.After);
        EXPECT_EQ(source.IsPlaying(), c.Playing) << "pitch " << c.Pitch << " after " << c.After;
        EXPECT_THAT(source.PlayPosition(), FloatNear(c.Position, 0.02f)) << "pitch " << c.Pitch << " after " << c.After;
        // The looping and the zero-pitch source would never end by themselves, so each case
        // removes its own before the next.
        DestroyNow(&source.GetObject());
    }
}

TEST_F(Playback, AClipSwitchingOffOrStopEndsPlayingAndRewinds) {
    const std::function<void(AudioSource&)> enders[] = {
        [](AudioSource& source) { source.SetClip(source.Clip()); },
        [](AudioSource& source) { source.GetObject().SetActive(false); },
        [](AudioSource& source) { source.SetEnabled(false); },
        [](AudioSource& source) { source.Stop(); },
    };
    for (const auto& end : enders) {
        AudioSource& source = MakeSource(1);
        source.Play();
        AdvanceSeconds(0.2);
        end(source);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.PlayPosition(), 0);
        // More time passes to show that the source stays stopped and does not resume on a later
        // frame.
        AdvanceSeconds(0.1);
        EXPECT_FALSE(source.IsPlaying());
        DestroyNow(&source.GetObject());
    }
}

TEST_F(Playback, MuteIsApartFromVolumeAndTheMutedSoundGoesOn) {
    AudioSource& source = MakeSource(1);
    source.SetVolume(0.7f);
    source.SetMuted(true);
    source.Play();
    AdvanceSeconds(0.3);
    EXPECT_EQ(source.Volume(), 0.7f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(source.PlayPosition(), FloatNear(0.3f, 0.02f));
    source.SetMuted(false);
    EXPECT_EQ(source.Volume(), 0.7f);
}

TEST_F(Playback, PlayStartsFromASetPositionAndRestartsWhenAlreadyPlaying) {
    AudioSource& source = MakeSource(2);
    // A position set while stopped is kept by the first Play, giving 1.5 + 0.25 = 1.75; a Play
    // during playing goes back to 0 instead.
    source.SetPlayPosition(1.5f);
    source.Play();
    AdvanceSeconds(0.25);
    EXPECT_THAT(source.PlayPosition(), FloatNear(1.75f, 0.02f));
    source.Play();
    EXPECT_EQ(source.PlayPosition(), 0);
    source.SetPlayPosition(5);
    EXPECT_EQ(source.PlayPosition(), 2);  // clamped to the clip
}

TEST_F(Playback, ASourceThatIsOffWarnsAndDoesNotPlay) {
    AudioSource& source = MakeSource(1);
    source.GetObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Exactly one warning is expected, and it names the object.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Speaker cannot play")));
}

/// Starts its object's sound when it is created, as a music player does.
class Jukebox final : public Component {
    // Runs before the source's own enable hook, which therefore must not undo a Play that came
    // earlier. The result of Find is used unchecked, so the object needs an AudioSource.
    void OnCreate() override { Find<AudioSource>()->Play(); }
};

TEST_F(Playback, ANeighbourMayStartTheSoundBeforeTheSourcesOwnEnableHook) {
    SceneObject& speaker = SceneObject::Create("Speaker");
    speaker.SetActive(false);
    AudioSource& source = speaker.Add<AudioSource>();
    source.SetClip(Silence(1));
    speaker.Add<Jukebox>();
    speaker.SetActive(true);  // creates both components before it enables either
    AdvanceSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Playback, PlayOnEnableStartsEachTimeTheObjectComesOn) {
    SceneObject& speaker = SceneObject::Create("Speaker");
    // The object is off while the flag is set, so switching it on is the only thing that can start
    // the sound.
    speaker.SetActive(false);
    AudioSource& source = speaker.Add<AudioSource>();
    source.SetClip(Silence(1));
    source.SetPlaysOnEnable(true);
    speaker.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Playback, OneShotsFinishByThemselves) {
    AudioSource::PlayAtPoint(Silence(0.5f), {3, 0, 0});
    AudioSource::PlayAtPoint(Silence(1), {3, 0, 0});
    AudioSource::PlayAtPoint(AudioClip(), {3, 0, 0});  // none: nothing to play
    AudioSystem& sound = World::Get<AudioSystem>();
    EXPECT_EQ(sound.OneShotCount(), 2);
    // At 0.6 the half-second shot is over and the one-second shot is not; at 1.1 both are gone.
    AdvanceSeconds(0.6);
    EXPECT_EQ(sound.OneShotCount(), 1);
    AdvanceSeconds(0.5);
    EXPECT_EQ(sound.OneShotCount(), 0);
}

TEST(AudioClip, RejectsWhatCannotBePlayed) {
    // Each clip breaks one rule: three channels, a rate of zero, five samples that do not divide
    // into two channels, and a sample that is not a number.
    EXPECT_THROW(AudioClip("three", std::vector<float>(6), 8000, 3), std::invalid_argument);
    EXPECT_THROW(AudioClip("slow", std::vector<float>(6), 0), std::invalid_argument);
    EXPECT_THROW(AudioClip("torn", std::vector<float>(5), 8000, 2), std::invalid_argument);
    EXPECT_THROW(AudioClip("broken", {0.0f, NAN}, 8000), std::invalid_argument);
    // 16000 samples over two channels make 8000 frames, which last one second at this rate.
    const AudioClip stereo("stereo", std::vector<float>(16000), 8000, 2);
    EXPECT_EQ(stereo.FrameCount(), 8000);
    EXPECT_EQ(stereo.Length(), 1);
    EXPECT_EQ(stereo, AudioClip(stereo));
    // A copy equals its original, but a clip built separately from the same name and samples does
    // not, so equality does not compare contents.
    EXPECT_FALSE(stereo == AudioClip("stereo", std::vector<float>(16000), 8000, 2));
}

}  // namespace
