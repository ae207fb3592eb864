/*
 * Makes the four take sounds from tones and bursts of noise instead of loading recordings. Each
 * function layers its parts into a buffer at chosen start times and finishes it as a named clip;
 * the three with noise draw on one shared stream.
 */
#include "content/economy/EconomySounds.h"

#include "content/sounds/Synth.h"

namespace Content::Economy {

namespace {

using Synth::Buffer;

// Made on first use and kept, so each burst carries on where the last one stopped. The seed is
// fixed: the same order of calls gives the same noise.
RandomStream& Noise() {
    static RandomStream stream(0x43'41'53'48);
    return stream;
}

}  // namespace

// Three small coins striking one after another, each a pair of inharmonic partials with a tick of noise.
AudioClip CashSound() {
    Buffer coins(0.55f);
    const float strikes[][2] = {{0, 2637}, {0.07f, 3136}, {0.15f, 3951}};
    for (const auto& [start, hz] : strikes) {
        coins.AddTone(hz, hz, 0.45f, start, 0.35f, 0.08f);
        // At 1.48 times the first partial, 2637 Hz pairs with about 3903 Hz, which is no whole
        // multiple.
        coins.AddTone(hz * 1.48f, hz * 1.48f, 0.2f, start, 0.25f, 0.05f);
        coins.AddNoise(Noise(), 0.25f, start, 0.02f, 0.006f, 9000, 3000);
    }
    return coins.Finish("pickup-cash", 0.6f);
}

AudioClip HealthSound() {
    Buffer chime(0.8f);
    float start = 0;
    // C, E and G of a major chord, starting at 0, 0.09 and 0.18.
    for (const float hz : {523.25f, 659.25f, 783.99f}) {
        chime.AddTone(hz, hz, 0.5f, start, 0.5f, 0.2f);
        chime.AddTone(hz * 2, hz * 2, 0.12f, start, 0.3f, 0.1f);
        start += 0.09f;
    }
    return chime.Finish("pickup-health", 0.55f);
}

AudioClip AmmoSound() {
    Buffer clack(0.3f);
    clack.AddNoise(Noise(), 0.8f, 0, 0.05f, 0.012f, 5000, 800);
    clack.AddTone(1800, 1500, 0.35f, 0, 0.12f, 0.03f);
    clack.AddNoise(Noise(), 0.6f, 0.09f, 0.05f, 0.01f, 6000, 1200);
    clack.AddTone(2400, 2000, 0.25f, 0.09f, 0.1f, 0.025f);
    return clack.Finish("pickup-ammo", 0.6f);
}

AudioClip WeaponSound() {
    Buffer rack(0.45f);
    rack.AddNoise(Noise(), 0.7f, 0, 0.08f, 0.02f, 4000, 500);
    rack.AddTone(900, 600, 0.4f, 0, 0.1f, 0.03f);
    rack.AddNoise(Noise(), 0.9f, 0.18f, 0.06f, 0.012f, 5500, 900);
    rack.AddTone(1300, 1100, 0.35f, 0.18f, 0.12f, 0.03f);
    return rack.Finish("pickup-weapon", 0.65f);
}

}  // namespace Content::Economy
