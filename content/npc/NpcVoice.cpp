/*
 * Synthesises speech-like cries from small tables of syllables and keeps the finished sets by
 * pitch. VoicePhrases looks up the whole-hertz pitch and, on a miss, has MakePhrases build the
 * set, which calls Speak once for each clip. The cache lasts as long as the program and has no
 * lock, so calls must not overlap between threads.
 */
#include "content/npc/NpcVoice.h"

#include <map>

#include "content/sounds/Synth.h"

namespace Content::Npc {
namespace {

/// One syllable: a voiced buzz at the speaking pitch with two formant tones gliding across it.
struct Syllable {
    float Start, Length;           ///< Seconds.
    float PitchFrom, PitchTo;      ///< Multiples of the voice's pitch.
    float FormantFrom, FormantTo;  ///< Hz of the first formant.
};

AudioClip Speak(const std::string& name, float pitch, std::initializer_list<Syllable> syllables, float gain) {
    float end = 0;
    // The latest end counts, not the sum of lengths: "Hello" ends at 0.18 + 0.26 = 0.44 s, giving
    // a buffer of 0.49 s with the tail.
    for (const Syllable& syllable : syllables) end = std::max(end, syllable.Start + syllable.Length);
    Synth::Buffer buffer(end + 0.05f);
    // Seeded from the pitch, so a voice gets the same breath noise on every run.
    RandomStream breath(static_cast<std::uint32_t>(pitch * 10));
    for (const Syllable& s : syllables) {
        // The buzz holds the mean of the glide: from 1.1 to 1.2 at 120 Hz it sounds at 138 Hz,
        // while the tone below does the gliding.
        buffer.AddBuzz(pitch * (s.PitchFrom + s.PitchTo) / 2, 0.5f * gain, s.Start, s.Length, 0.35f);
        buffer.AddTone(pitch * s.PitchFrom, pitch * s.PitchTo, 0.35f * gain, s.Start, s.Length, s.Length);
        buffer.AddTone(s.FormantFrom, s.FormantTo, 0.2f * gain, s.Start, s.Length, s.Length * 0.8f);
        buffer.AddNoise(breath, 0.06f * gain, s.Start, 0.04f, 0.03f, 4000, 1500);
    }
    return buffer.Finish(name, 0.7f);
}

std::vector<Enemy::TalkingObject::Phrase> MakePhrases(float pitch) {
    using Enemy::PhraseType;
    const std::string voice = std::to_string(static_cast<int>(pitch));
    return {
        {PhraseType::Greeting,
         {Speak("Hello" + voice, pitch, {{0, 0.16f, 1.1f, 1.2f, 500, 700}, {0.18f, 0.26f, 1.25f, 0.95f, 700, 450}},
                0.7f),
          Speak("Hey" + voice, pitch, {{0, 0.3f, 1.0f, 1.3f, 600, 900}}, 0.7f)},
         0.6f},
        {PhraseType::Alarm,
         {Speak("Whoa" + voice, pitch, {{0, 0.35f, 1.4f, 1.1f, 450, 750}}, 0.9f),
          Speak("Hey!" + voice, pitch, {{0, 0.12f, 1.5f, 1.6f, 800, 900}, {0.14f, 0.2f, 1.6f, 1.3f, 900, 600}}, 0.9f)},
         0.5f},
        {PhraseType::RunOut,
         {Speak("Help" + voice, pitch, {{0, 0.2f, 1.8f, 2.0f, 600, 800}, {0.22f, 0.4f, 2.0f, 1.6f, 800, 500}}, 1),
          Speak("Scream" + voice, pitch, {{0, 0.6f, 2.2f, 1.9f, 900, 700}}, 1)},
         0.8f},
        {PhraseType::Attack,
         {Speak("Take" + voice, pitch, {{0, 0.14f, 1.3f, 1.2f, 550, 600}, {0.16f, 0.22f, 1.2f, 0.9f, 600, 400}}, 1),
          Speak("Grr" + voice, pitch, {{0, 0.35f, 0.9f, 0.8f, 300, 350}}, 1)},
         0.3f},
    };
}

}  // namespace

std::vector<Enemy::TalkingObject::Phrase> VoicePhrases(float pitch) {
    static std::map<int, std::vector<Enemy::TalkingObject::Phrase>> voices;
    // The fraction is dropped, so 120.0 and 120.9 share a set, made at whichever pitch was asked
    // for first. A new key starts as an empty list, which triggers the build below.
    auto& phrases = voices[static_cast<int>(pitch)];
    if (phrases.empty()) phrases = MakePhrases(pitch);
    return phrases;
}

}  // namespace Content::Npc
