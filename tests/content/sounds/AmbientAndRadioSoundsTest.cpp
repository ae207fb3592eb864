/*
 * Measures the generated samples directly, without playing them. Ambient loops are checked for
 * length, peak, loudness and a smooth passage from end to start, with the two helpers supplying
 * loudness and a yardstick for the seam. Radio songs must instead begin and end near silence, and
 * their names are gathered across both stations to prove them distinct.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "content/sounds/AmbientLoops.h"
#include "content/sounds/RadioMusic.h"

namespace Content {
namespace {

// The squares are summed in double, since a float total would lose small ones over a long clip.
// The span must not be empty, or the division is 0 / 0.
float Rms(std::span<const float> samples) {
    double energy = 0;
    for (float sample : samples) energy += double(sample) * sample;
    return static_cast<float>(std::sqrt(energy / double(samples.size())));
}

/// The largest step from one sample to the next but a few: what the sound itself does at its sharpest.
float OrdinaryLargestStep(std::span<const float> samples) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    // Only the element at this rank need be in sorted place, so a full sort is spared. Of 44100
    // steps it is number 44055, with 44 at or above it left out, so a few clicks cannot raise the
    // yardstick.
    std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000));
    return steps[steps.size() * 999 / 1000];
}

TEST(AmbientLoops, LoopWithoutASeamAndWithHeadroom) {
    namespace Loops = Sounds::Ambient;
    for (const AudioClip* loop :
         {&Loops::Waves(), &Loops::WindInLeaves(), &Loops::Birds(), &Loops::TrafficHum(), &Loops::Voices()}) {
        const std::span<const float> samples = loop->Samples();
        EXPECT_NEAR(loop->Length(), Loops::LoopSeconds, 0.01f) << loop->Name();
        EXPECT_LE(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }), 0.8f) << loop->Name();
        EXPECT_GT(Rms(samples), 0.02f) << loop->Name() << " is heard";
        // Where the end runs into the start, neither a click nor a change of level.
        const float seam = std::abs(samples.front() - samples.back());
        // The step from the last sample back to the first is the one heard when the loop wraps.
        EXPECT_LE(seam, OrdinaryLargestStep(samples) * 1.5f) << loop->Name();
        const std::size_t tenth = static_cast<std::size_t>(loop->SampleRate() / 10);
        const float head = Rms(samples.first(tenth)), tail = Rms(samples.last(tenth));
        // Dividing the louder by the quieter catches a rise as well as a drop; one silent end
        // gives infinity and fails.
        EXPECT_LT(std::max(head, tail) / std::min(head, tail), 2.5f) << loop->Name();
    }
}

TEST(RadioStations, TwoStationsOfSeveralDistinctSongs) {
    const auto stations = Sounds::Radio::Stations();
    ASSERT_EQ(stations.size(), 2u);
    std::set<std::string> names;
    for (const auto& station : stations) {
        EXPECT_TRUE(station.LogoSprite) << station.Name;
        EXPECT_GE(station.AudioClips.size(), 3u) << station.Name;
        for (const AudioClip& song : station.AudioClips) {
            names.insert(song.Name());
            EXPECT_GT(song.Length(), 20) << song.Name() << " is long enough to be resumed";
            EXPECT_LT(std::abs(song.Samples().front()) + std::abs(song.Samples().back()), 0.01f) << song.Name();
        }
    }
    // A name used twice, even on different stations, would shrink the set.
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(Sounds::Radio::Stations()[0].AudioClips[0], stations[0].AudioClips[0]) << "made once and shared";
}

}  // namespace
}  // namespace Content
