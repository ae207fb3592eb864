/*
 * Renders note tables into short clips and gives them to the scene's music player. Each table goes
 * through Play once: the accessors keep the results in function statics, so the first call does
 * the synthesis and later ones, AddMusicPlayer's included, get the same clips. The tables are
 * globals filled at program start, so no other file's global initialiser may call the accessors.
 */
#include "content/sounds/Music.h"

#include <array>
#include <cmath>

#include "content/sounds/Synth.h"
#include "engine/audio/AudioSource.h"
#include "game/core/sound/BackgroundMusic.h"

namespace Content::Music {

namespace {

using Synth::Buffer;

/// A tune: a chord per bar, played as a soft pad with a walking bass, and a melody over it.
struct Tune {
    const char* Name;
    float Beat;                              ///< Seconds.
    std::vector<std::array<int, 3>> Chords;  ///< Semitones above A 220 Hz, one chord to a bar of four beats.
    std::vector<int> Melody;                 ///< One note a beat, semitones above A 440 Hz; below -24 rests.
    // Shapes the pad chords only; bass and melody are plain tones.
    float Brightness;
};

// Equal temperament: 12 semitones double the base, so Hz(220, -12) is 110.
float Hz(float base, int semitones) {
    return base * std::pow(2.0f, static_cast<float>(semitones) / 12);
}

// The chords alone set the clip's length, so a melody needs four entries for each chord. Harbour
// has four chords at 0.5 s a beat: 8 s and 16 melody entries.
AudioClip Play(const Tune& tune) {
    const float bar = 4 * tune.Beat;
    Buffer music(bar * static_cast<float>(tune.Chords.size()));
    for (std::size_t index = 0; index < tune.Chords.size(); ++index) {
        const float start = bar * static_cast<float>(index);
        for (int note : tune.Chords[index]) music.AddBuzz(Hz(220, note), 0.08f, start, bar, tune.Brightness);
        for (int beat = 0; beat < 4; ++beat) {
            // Beats 0 and 2 take the chord's first note, 1 and 3 its third, an octave down: {0, 4,
            // 7} gives -12 and -5, about 110 and 165 Hz.
            const int bass = tune.Chords[index][beat % 2 == 0 ? 0 : 2] - 12;
            music.AddTone(Hz(220, bass), Hz(220, bass), 0.3f, start + tune.Beat * static_cast<float>(beat), tune.Beat,
                          tune.Beat * 0.6f);
        }
    }
    for (std::size_t beat = 0; beat < tune.Melody.size(); ++beat) {
        if (tune.Melody[beat] < -24) continue;
        const float hz = Hz(440, tune.Melody[beat]);
        // Each note lasts half a beat into the next one, which ties the melody together.
        music.AddTone(hz, hz, 0.22f, tune.Beat * static_cast<float>(beat), tune.Beat * 1.5f, tune.Beat * 0.5f);
    }
    return music.Finish(tune.Name, 0.6f);
}

// Far below the -24 limit tested in Play; the lowest sounding melody note is -5.
constexpr int Rest = -99;

// A major key, four bars of I vi IV V, and of vi IV I V.
const Tune Harbour{"menu-harbour",
                   0.5f,
                   {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}},
                   {4, 7, 9, 7, 4, 2, 0, Rest, 0, 2, 4, 2, -1, -3, -1, Rest},
                   0.35f};
const Tune Evening{"menu-evening",
                   0.6f,
                   {{-3, 0, 4}, {-7, -3, 0}, {0, 4, 7}, {-5, -1, 2}},
                   {0, -1, 0, 4, 5, 4, 0, Rest, -3, -1, 0, 2, -1, Rest, -5, Rest},
                   0.3f};
const Tune Streets{"streets",
                   0.42f,
                   {{0, 4, 7}, {-2, 2, 5}, {-7, -3, 0}, {-5, -1, 2}},
                   {7, Rest, 7, 9, 12, 9, 7, 4, 5, Rest, 5, 4, 2, Rest, -1, Rest},
                   0.5f};
// Two minor chords a semitone apart, on the shortest beat of the four tunes, make the tension.
const Tune Countdown{"countdown",
                     0.3f,
                     {{-3, 0, 4}, {-4, -1, 3}, {-3, 0, 4}, {-4, -1, 3}},
                     {0, 0, 3, 0, -1, -1, 2, -1, 0, 0, 3, 7, 8, 7, 3, -1},
                     0.7f};

}  // namespace

const std::vector<AudioClip>& MenuClips() {
    static const std::vector<AudioClip> clips = {Play(Harbour), Play(Evening)};
    return clips;
}

const AudioClip& StreetsClip() {
    static const AudioClip clip = Play(Streets);
    return clip;
}

const AudioClip& CountdownClip() {
    static const AudioClip clip = Play(Countdown);
    return clip;
}

void AddMusicPlayer() {
    SceneObject& holder = SceneObject::Create("BackgroundMusic");
    AudioSource& source = holder.Add<AudioSource>();
    source.SetLoops(true);
    BackgroundMusic& music = holder.Add<BackgroundMusic>();
    music.Clips = MenuClips();
    music.gameplayBGSound = StreetsClip();
    music.TimeQuestClip = CountdownClip();
    source.SetClip(StreetsClip());
}

}  // namespace Content::Music
