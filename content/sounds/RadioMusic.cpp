#include "content/sounds/RadioMusic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/makers/Painter.h"
#include "content/sounds/Synth.h"
#include "engine/canvas/Sprite.h"

namespace Content::Sounds::Radio {

namespace {

using Synth::Buffer;

/// A song: a chord progression repeated over its bars, a bass, a melody drawn from the chords, and a drum part.
struct Song {
    const char* Name;
    float Beat;                              ///< Seconds.
    int Key;                                 ///< Semitones above A 220 Hz.
    std::vector<std::array<int, 3>> Chords;  ///< Semitones above the key, one chord to a bar.
    int Bars;
    float PadBrightness;
    bool Kit;       ///< A full drum kit; otherwise a soft kick and a shaker.
    bool Arpeggio;  ///< Eighth notes through the chord instead of a sung melody.
    unsigned Seed;  ///< The melody's.
};

float Hz(int semitones) {
    return 220 * std::pow(2.0f, static_cast<float>(semitones) / 12);
}

void Drums(Buffer& music, const Song& song, RandomStream& noise, float barStart) {
    for (int beat = 0; beat < 4; ++beat) {
        const float t = barStart + song.Beat * static_cast<float>(beat);
        if (song.Kit || beat % 2 == 0) music.AddTone(130, 45, song.Kit ? 0.75f : 0.45f, t, 0.25f, 0.09f);
        if (song.Kit && beat % 2 == 1) {
            music.AddNoise(noise, 0.35f, t, 0.2f, 0.06f, 5000, 900);
            music.AddTone(200, 170, 0.2f, t, 0.1f, 0.04f);
        }
        for (float half : {0.0f, 0.5f})
            music.AddNoise(noise, song.Kit ? 0.1f : 0.06f, t + half * song.Beat, 0.05f, 0.015f, 9000, 5000);
    }
}

/// A soft pad note: a triangle wave, its brightness a blend toward a square's edge, with a gentle swell and release.
/// Far cheaper than summing harmonics, which matters for songs a minute of bars long.
void AddPad(Buffer& music, float hz, float gain, float start, float length, float brightness) {
    std::vector<float>& samples = music.Samples();
    const auto first = std::min(samples.size(), static_cast<std::size_t>(start * Synth::SampleRate));
    const auto last = std::min(samples.size(), static_cast<std::size_t>((start + length) * Synth::SampleRate));
    const float step = hz / Synth::SampleRate;
    float phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / Synth::SampleRate;
        const float shape = std::clamp(std::min(t / 0.04f, (length - t) / 0.06f), 0.0f, 1.0f);
        const float triangle = 1 - 4 * std::abs(phase - 0.5f);
        const float edge = std::clamp(triangle * 3, -1.0f, 1.0f);
        samples[i] += gain * shape * (triangle + brightness * 0.4f * (edge - triangle));
        phase += step;
        phase -= std::floor(phase);
    }
}

void Harmony(Buffer& music, const Song& song, const std::array<int, 3>& chord, float barStart) {
    const float bar = 4 * song.Beat;
    for (int note : chord) AddPad(music, Hz(song.Key + note), 0.05f, barStart, bar, song.PadBrightness);
    for (int beat = 0; beat < 4; ++beat) {
        const int bass = song.Key + chord[beat == 2 ? 2 : 0] - 12;
        music.AddTone(Hz(bass), Hz(bass), 0.3f, barStart + song.Beat * static_cast<float>(beat), song.Beat,
                      song.Beat * 0.5f);
    }
}

/// A tune that moves mostly by step among the chord's notes an octave up, with rests to breathe.
void Melody(Buffer& music, const Song& song, RandomStream& random, const std::array<int, 3>& chord, float barStart) {
    const int steps = song.Arpeggio ? 8 : 4;
    const float step = 4 * song.Beat / static_cast<float>(steps);
    for (int index = 0; index < steps; ++index) {
        if (!song.Arpeggio && random.Value() < 0.25f) continue;
        const int pick = song.Arpeggio ? index % 3 : random.Range(0, 3);
        const int note = song.Key + chord[pick] + 12 + (song.Arpeggio && index >= 4 ? 12 : 0);
        const float t = barStart + step * static_cast<float>(index);
        music.AddTone(Hz(note), Hz(note), song.Arpeggio ? 0.12f : 0.2f, t, step * 1.4f, step * 0.7f);
    }
}

/// Brings a song up to a broadcast loudness: the whole is raised until its average level is `loudness`, and a limiter
/// with a quick attack and a slow release holds the drum hits under `ceiling` instead of letting them set the level.
/// Peak-normalised, the kick alone would decide how loud the song is, and the tune would sit under a car's hum.
void Broadcast(Buffer& music, float loudness, float ceiling) {
    std::vector<float>& samples = music.Samples();
    double energy = 0;
    for (float sample : samples) energy += static_cast<double>(sample) * sample;
    if (energy <= 0) return;
    const float gain = loudness / static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    const float attack = 1 - std::exp(-1 / (0.002f * Synth::SampleRate));
    const float release = 1 - std::exp(-1 / (0.12f * Synth::SampleRate));
    float envelope = 0;
    for (float& sample : samples) {
        const float level = std::abs(sample * gain);
        envelope += (level - envelope) * (level > envelope ? attack : release);
        const float limited = sample * gain * std::min(1.0f, ceiling / std::max(envelope, 1e-6f));
        sample = ceiling * std::tanh(limited / ceiling);  // what the envelope lets through at an onset
    }
}

AudioClip Play(const Song& song) {
    const float bar = 4 * song.Beat;
    Buffer music(bar * static_cast<float>(song.Bars) + 0.5f);
    RandomStream random(song.Seed);
    // The drums' noise has a stream of its own for each song, so that songs can be made in any order, side by side.
    RandomStream noise(0x52'41'44 + song.Seed);
    for (int index = 0; index < song.Bars; ++index) {
        const float start = bar * static_cast<float>(index);
        const std::array<int, 3>& chord = song.Chords[static_cast<std::size_t>(index) % song.Chords.size()];
        Harmony(music, song, chord, start);
        // The first two bars are an intro without a tune; the last one ends on the chord alone.
        if (index >= 2 && index < song.Bars - 1) Melody(music, song, random, chord, start);
        if (index < song.Bars - 1) Drums(music, song, noise, start);
    }
    Broadcast(music, 0.2f, 0.8f);
    return music.Finish(song.Name, 0.8f);
}

const std::vector<Song> HarbourSongs = {
    {"harbour-fm-sunny-quay", 0.42f, 3, {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}}, 16, 0.45f, true, false, 11},
    {"harbour-fm-ferry-lights", 0.38f, -2, {{0, 4, 7}, {7, 11, 14}, {-3, 0, 4}, {5, 9, 12}}, 18, 0.5f, true, false, 23},
    {"harbour-fm-high-tide", 0.45f, 5, {{-3, 0, 4}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}}, 14, 0.4f, true, false, 37},
};

const std::vector<Song> NightSongs = {
    {"night-drive-neon-coast",
     0.55f,
     0,
     {{-3, 0, 3}, {-7, -3, 0}, {-5, -2, 2}, {-8, -5, -1}},
     12,
     0.6f,
     false,
     true,
     5},
    {"night-drive-last-metro", 0.6f, -4, {{0, 3, 7}, {-4, 0, 3}, {-7, -4, 0}, {-2, 2, 5}}, 12, 0.55f, false, true, 17},
    {"night-drive-harbour-fog", 0.5f, 2, {{0, 3, 7}, {5, 8, 12}, {-2, 2, 5}, {3, 7, 10}}, 14, 0.65f, false, true, 29},
};

std::vector<AudioClip> PlayAll(const std::vector<Song>& songs) {
    std::vector<AudioClip> clips;
    for (const Song& song : songs) clips.push_back(Play(song));
    return clips;
}

constexpr int LogoPixels = 128;

/// A round badge, painted pixel by pixel: `paint` answers a pixel's colour from its place in -1..1 across the disc.
template <class Paint>
std::shared_ptr<const Sprite> Badge(std::string name, Paint paint) {
    Makers::Painter painter(LogoPixels, LogoPixels, Colors::Clear);
    for (int y = 0; y < LogoPixels; ++y) {
        for (int x = 0; x < LogoPixels; ++x) {
            const Vec2 p = (Vec2(float(x) + 0.5f, float(y) + 0.5f) / float(LogoPixels)) * 2.0f - 1.0f;
            Color color = paint(p);
            color.A *= Clamp01((1 - Length(p)) * LogoPixels / 2 + 0.5f);
            painter.Set(x, y, color);
        }
    }
    auto sprite = Sprite::Of(painter.ToTexture(std::move(name)));
    sprite->PixelsPerUnit = 1;
    return sprite;
}

/// Sea blue under an orange sun, with two white waves across.
std::shared_ptr<const Sprite> HarbourLogo() {
    static const auto logo = Badge("RadioHarbourFm", [](Vec2 p) {
        Color color = p.y > 0 ? Color::Hex(0x2e86ab) : Color::Hex(0x1b4f72);
        if (Length(p - Vec2(0, 0.25f)) < 0.38f) color = Color::Hex(0xf6ae2d);
        for (float line : {-0.15f, -0.45f})
            if (std::abs(p.y - line - 0.08f * std::sin(p.x * 9)) < 0.06f) color = Colors::White;
        return color;
    });
    return logo;
}

/// A crescent moon over a violet dusk.
std::shared_ptr<const Sprite> NightLogo() {
    static const auto logo = Badge("RadioNightDrive", [](Vec2 p) {
        Color color = Lerp(Color::Hex(0x2b1055), Color::Hex(0xd53369), Clamp01(0.5f - p.y * 0.7f));
        if (Length(p - Vec2(-0.1f, 0.15f)) < 0.42f && Length(p - Vec2(0.1f, 0.27f)) > 0.38f)
            color = Color::Hex(0xfff3b0);
        return color;
    });
    return logo;
}

}  // namespace

const std::vector<AudioClip>& HarbourClips() {
    static const std::vector<AudioClip> clips = PlayAll(HarbourSongs);
    return clips;
}

const std::vector<AudioClip>& NightClips() {
    static const std::vector<AudioClip> clips = PlayAll(NightSongs);
    return clips;
}

std::vector<RadioManager::RadioStation> Stations() {
    return {{.Name = "Harbour FM", .LogoSprite = HarbourLogo(), .AudioClips = HarbourClips()},
            {.Name = "Night Drive", .LogoSprite = NightLogo(), .AudioClips = NightClips()}};
}

}  // namespace Content::Sounds::Radio
