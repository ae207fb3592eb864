/*
 * Synthesises the powers' sounds in code: small makers layer tones, buzzes and noise in a buffer
 * and finish it as a named clip. Make runs them all, and Sounds keeps the one result for its
 * callers. The noisy makers draw on one shared random stream, so their order in Make matters.
 */
#include "content/powers/PowerSounds.h"

#include "content/sounds/Synth.h"

namespace Content::Powers {
namespace {

using Synth::Buffer;

// The stream runs on from clip to clip, so adding or moving a noisy maker in Make changes the
// noise of those after it.
RandomStream& Noise() {
    static RandomStream noise(6107);
    return noise;
}

/// A bright electric drone with a slow beat, to loop under the beam.
Engine::AudioClip LaserHum() {
    Buffer hum(1);
    hum.AddBuzz(220, 0.35f, 0, 1, 0.7f);
    // 223 against 220 makes the slow beat; the tone at 1760 lies three octaves above 220.
    hum.AddBuzz(223, 0.3f, 0, 1, 0.5f);
    hum.AddTone(1760, 1760, 0.12f, 0, 1, 10);
    return hum.Finish("laser-hum", 0.6f);
}

Engine::AudioClip Sizzle(const char* name, float cutoff) {
    Buffer sizzle(0.18f);
    sizzle.AddNoise(Noise(), 0.8f, 0, 0.18f, 0.08f, cutoff, 1800);
    return sizzle.Finish(name, 0.5f);
}

/// Rumbling noise, to loop under the flame.
Engine::AudioClip FlameRoar() {
    Buffer roar(1);
    roar.AddNoise(Noise(), 0.9f, 0, 1, 10, 900, 60);
    roar.AddNoise(Noise(), 0.3f, 0, 1, 10, 4000, 1500);
    return roar.Finish("flame-roar", 0.7f);
}

Engine::AudioClip Whoosh(const char* name, float cutoff, float length) {
    Buffer whoosh(length);
    whoosh.AddNoise(Noise(), 0.8f, 0, length, length * 0.4f, cutoff, 300);
    return whoosh.Finish(name, 0.6f);
}

/// A rubbery squeak that rises.
Engine::AudioClip Squeak() {
    Buffer squeak(0.35f);
    squeak.AddTone(520, 1250, 0.7f, 0, 0.3f, 0.2f);
    squeak.AddBuzz(600, 0.15f, 0.02f, 0.2f, 0.3f);
    return squeak.Finish("balloon-squeak", 0.6f);
}

/// Two wet bubbles, rising in pitch.
Engine::AudioClip Bloop(const char* name, float from) {
    Buffer bloop(0.4f);
    bloop.AddTone(from, from * 2.2f, 0.8f, 0, 0.14f, 0.06f);
    // Starts at 0.16, once the first has ended at 0.14. From 180, the first rises to 396 and this
    // one goes from 234 to 504.
    bloop.AddTone(from * 1.3f, from * 2.8f, 0.6f, 0.16f, 0.14f, 0.06f);
    return bloop.Finish(name, 0.6f);
}

Engine::AudioClip Pop() {
    Buffer pop(0.25f);
    pop.AddNoise(Noise(), 1, 0, 0.05f, 0.01f, 8000, 500);
    pop.AddTone(300, 90, 0.5f, 0, 0.1f, 0.03f);
    return pop.Finish("pop", 0.8f);
}

PowerSounds Make() {
    PowerSounds sounds;
    sounds.LaserHum = LaserHum();
    sounds.LaserSizzle = Sizzle("laser-sizzle", 9000);
    sounds.FlameRoar = FlameRoar();
    sounds.FlameScorch = Sizzle("flame-scorch", 3500);
    sounds.NetThwip = Whoosh("net-thwip", 6000, 0.3f);
    sounds.NetWrap = Whoosh("net-wrap", 2500, 0.4f);
    sounds.BalloonSqueak = Squeak();
    sounds.BalloonTie = Bloop("balloon-tie", 180);
    sounds.BubbleBlow = Bloop("bubble-blow", 420);
    sounds.BubbleGulp = Bloop("bubble-gulp", 260);
    sounds.Pop = Pop();
    return sounds;
}

}  // namespace

const PowerSounds& Sounds() {
    // Built on the first call, which bears the cost of all the synthesis; later calls return the
    // same object.
    static const PowerSounds sounds = Make();
    return sounds;
}

}  // namespace Content::Powers
