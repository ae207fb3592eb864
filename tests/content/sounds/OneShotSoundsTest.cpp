/*
 * Checks short effects and longer tunes by their samples: peak, loudness and silence at both ends.
 * The first test pools the footsteps with the configured clips, so all pass through the same loop,
 * and separately collects which kinds of sound are covered. The others compare the footstep takes
 * pair by pair and hold the tunes to their own limits.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "content/sounds/Music.h"
#include "content/sounds/OneShotSounds.h"
#include "engine/core/EnumNames.h"

namespace Content {
namespace {

TEST(OneShotSounds, EveryKindHasShortCleanTakes) {
    std::set<TypeOfSound> kinds;
    std::vector<AudioClip> clips = Sounds::Footsteps();
    for (const auto& config : Sounds::OneShotClips()) {
        // A clip filed under None still has its samples checked below, but it covers no kind.
        if (config.type != TypeOfSound::None) kinds.insert(config.type);
        clips.push_back(config.clip);
    }
    // Walking the enum itself means that a newly added kind fails here until it has a clip.
    for (const auto& [kind, name] : MembersOf<TypeOfSound>()) {
        if (kind == TypeOfSound::None) continue;
        EXPECT_TRUE(kinds.contains(kind)) << name;
    }
    for (const AudioClip& clip : clips) {
        const auto samples = clip.Samples();
        // This has to stop the test, because front and back of an empty range are undefined.
        ASSERT_FALSE(samples.empty()) << clip.Name();
        EXPECT_LE(clip.Length(), 2) << clip.Name();
        float peak = 0, energy = 0;
        for (float sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += sample * sample;
        }
        EXPECT_LE(peak, 0.95f) << clip.Name() << " leaves headroom";
        EXPECT_GT(std::sqrt(energy / static_cast<float>(samples.size())), 0.02f) << clip.Name() << " is heard";
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01f)
            << clip.Name() << " starts and ends silent";
    }
}

TEST(OneShotSounds, TakesOfOneSoundDiffer) {
    const auto& steps = Sounds::Footsteps();
    ASSERT_GE(steps.size(), 3u);
    for (std::size_t a = 0; a < steps.size(); ++a) {
        for (std::size_t b = a + 1; b < steps.size(); ++b) {
            // Passing both ends of both ranges makes takes of different length count as different,
            // without reading past the shorter one.
            EXPECT_FALSE(std::equal(steps[a].Samples().begin(), steps[a].Samples().end(), steps[b].Samples().begin(),
                                    steps[b].Samples().end()));
        }
    }
}

TEST(Music, TunesLoopFromSilenceToSilenceWithHeadroom) {
    std::vector<AudioClip> tunes = Music::MenuClips();
    tunes.push_back(Music::StreetsClip());
    tunes.push_back(Music::CountdownClip());
    for (const AudioClip& tune : tunes) {
        const auto samples = tune.Samples();
        EXPECT_GE(tune.Length(), 4) << tune.Name();
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01f) << tune.Name();
        // The projection only steers the search; what comes back is the sample itself with its
        // sign. Without the outer abs, a peak of -0.97 would pass as below 0.95.
        EXPECT_LE(std::abs(*std::ranges::max_element(samples, {}, [](float s) { return std::abs(s); })), 0.95f)
            << tune.Name();
    }
}

}  // namespace
}  // namespace Content
