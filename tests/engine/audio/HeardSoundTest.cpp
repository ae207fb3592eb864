#include <cmath>

#include <gmock/gmock.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Microphone.h"

namespace {
using namespace Harness;
using testing::Gt;
using testing::Lt;

/// A sine wave.
AudioClip Tone(float seconds, float amplitude = 0.5f, float frequency = 440) {
    const int rate = AudioSystem::LoopbackRate;
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = amplitude * std::sin(2 * Pi * frequency * float(index) / float(rate));
    }
    return AudioClip("tone", std::move(samples), rate);
}

/// Sound heard by a listener at the origin that faces +z.
class HeardSound : public WorldTest {
protected:
    HeardSound() { ears.Add<AudioListener>(); }

    AudioSource& Speaker(Vec3 position, bool positional = true, AudioClip clip = Tone(2)) {
        AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
        source.GetTransform().SetPosition(position);
        source.SetPositional(positional);
        source.SetClip(std::move(clip));
        source.SetLoops(true);
        return source;
    }

    /// What is heard over `seconds`, after the library's fades have settled.
    Recording Listen(double seconds) {
        AdvanceSeconds(0.1);
        microphone.Start();
        AdvanceSeconds(seconds);
        return microphone.Stop();
    }

    Microphone microphone;
    SceneObject& ears = SceneObject::Create("Camera");
};

TEST_F(HeardSound, APositionalSoundIsLouderOnItsSide) {
    struct Case {
        const char* Where;
        Vec3 Position;
        float Yaw;  ///< Of the listener, in degrees.
        bool LouderLeft;
    };
    const Case cases[] = {
        {"on the left", {-5, 0, 0}, 0, true},
        {"on the right", {5, 0, 0}, 0, false},
        {"on the left, behind one who turned round", {-5, 0, 0}, 180, false},
        {"ahead, to one who turned right", {0, 0, 5}, 90, true},
    };
    for (const Case& c : cases) {
        ears.GetTransform().SetRotation(FromEuler(0, c.Yaw, 0));
        AudioSource& source = Speaker(c.Position);
        source.Play();
        const Recording heard = Listen(0.3);
        const float louder = c.LouderLeft ? heard.LeftRms() : heard.RightRms();
        const float softer = c.LouderLeft ? heard.RightRms() : heard.LeftRms();
        EXPECT_THAT(louder, Gt(0.02f)) << c.Where;
        EXPECT_THAT(softer, Lt(louder * 0.5f)) << c.Where;
        DestroyNow(&source.GetObject());
    }
}

TEST_F(HeardSound, AFlatSoundIsEvenWhereverItsObjectIs) {
    Speaker({-5, 0, 0}, false).Play();
    const Recording heard = Listen(0.3);
    EXPECT_THAT(heard.LeftRms(), Gt(0.1f));
    EXPECT_NEAR(heard.LeftRms(), heard.RightRms(), heard.LeftRms() * 0.01f);
}

TEST_F(HeardSound, SoundFallsWithDistanceAndFollowsTheListener) {
    AudioSource& source = Speaker({0, 0, 2});
    source.Play();
    const float near = Listen(0.2).LeftRms();
    ears.GetTransform().SetPosition({0, 0, -18});
    const float far = Listen(0.2).LeftRms();
    EXPECT_THAT(far, Lt(near * 0.3f));
    EXPECT_THAT(far, Gt(0.0f));
}

TEST_F(HeardSound, MuteAndVolumeReachTheMix) {
    AudioSource& source = Speaker({0, 0, 1}, false);
    source.Play();
    const float full = Listen(0.2).LeftRms();
    source.SetVolume(0.5f);
    EXPECT_NEAR(Listen(0.2).LeftRms(), full * 0.5f, full * 0.05f);
    source.SetMuted(true);
    EXPECT_LT(Listen(0.2).Peak(), 0.001f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(HeardSound, StartingJumpingAndStoppingMidWaveDoNotClick) {
    AudioSource& source = Speaker({0, 0, 1}, false, Tone(2, 0.9f));
    source.Play();
    const float ownStep = Listen(0.2).LargestStep();  // the steepest part of the wave itself

    source.Stop();
    source.SetPlayPosition(0.25f + 1.0f / 1760);  // at a crest
    microphone.Start();
    source.Play();
    AdvanceSeconds(0.2);
    source.Play();  // back to the start, where the wave is at 0 while it was anywhere
    AdvanceSeconds(0.1);
    source.SetPlayPosition(1.25f + 1.0f / 1760);  // to another crest
    AdvanceSeconds(0.1);
    source.Stop();
    AdvanceSeconds(0.2);
    const Recording heard = microphone.Stop();
    EXPECT_THAT(heard.Slice(0, 0.4).RightRms(), Gt(0.2f));
    EXPECT_LT(heard.Slice(0.55, 0.6).Peak(), 0.001f);
    // Where the old sound fades out under the new one, their slopes may add up; a cut would be a step of the
    // wave's whole height, some seventeen times its own steepest step.
    EXPECT_LE(heard.LargestStep(), ownStep * 2);
}

TEST_F(HeardSound, AMixOfManyLoudSoundsDoesNotClip) {
    for (int index = 0; index < 30; ++index) Speaker({0, 0, 1}, false, Tone(1, 1)).Play();
    const Recording heard = Listen(0.5);
    EXPECT_THAT(heard.Peak(), Gt(0.5f));
    EXPECT_LE(heard.Peak(), 1.0f + 1e-6f);  // full scale, give or take the rounding of a float
}

TEST_F(HeardSound, AOneShotIsHeardWhereItPlaysAndThenEnds) {
    AudioSource::PlayAtPoint(Tone(0.3f), {-4, 0, 0});
    microphone.Start();
    AdvanceSeconds(0.6);
    const Recording heard = microphone.Stop();
    EXPECT_THAT(heard.Slice(0.05, 0.25).LeftRms(), Gt(2 * heard.Slice(0.05, 0.25).RightRms()));
    EXPECT_LT(heard.Slice(0.4, 0.6).Peak(), 0.001f);
    EXPECT_EQ(World::Get<AudioSystem>().OneShotCount(), 0);
}

}  // namespace
