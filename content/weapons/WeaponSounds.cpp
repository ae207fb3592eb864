/*
 * Synthesises the weapons' sounds from layers of noise and falling tones. Each builder opens a
 * Buffer of a fixed length, adds its layers and closes it with Finish; Shot does this for four of
 * the guns from a handful of numbers. The noise layers draw on one shared random stream, and
 * Sounds runs Make once and hands out the same set from then on.
 */
#include "content/weapons/WeaponSounds.h"

#include "content/sounds/Synth.h"

namespace Content::Weapons {
namespace {

using Synth::Buffer;

// One stream with a fixed seed serves all the noise, so the layers differ from each other yet come
// out alike on each run. Adding or reordering noise layers shifts what later sounds draw.
RandomStream& Noise() {
    static RandomStream stream(0x67'75'6e);
    return stream;
}

/// A crack of bright noise over a low thump, with a tail that rings off the street.
AudioClip Shot(const char* name, float seconds, float crackHz, float thumpHz, float tail) {
    Buffer shot(seconds);
    shot.AddNoise(Noise(), 1, 0, 0.05f, 0.012f, crackHz, 700);
    // The pitch falls to 0.4 of its start, for the pistol from 160 to 64 Hz. This layer lasts 0.18
    // whatever the clip's length, so `seconds` should not go below that; the minigun's 0.2 is the
    // closest.
    shot.AddTone(thumpHz, thumpHz * 0.4f, 0.9f, 0, 0.18f, 0.05f);
    // Starts at 0.02 and is shortened by as much, so it ends exactly with the clip.
    shot.AddNoise(Noise(), 0.35f, 0.02f, seconds - 0.02f, tail, crackHz * 0.35f, 150);
    return shot.Finish(name, 0.9f);
}

AudioClip EnergyShot() {
    Buffer zap(0.35f);
    // A tone that drops from 1800 to 300 Hz takes the place of the gunpowder thump in Shot.
    zap.AddTone(1800, 300, 0.7f, 0, 0.3f, 0.1f);
    zap.AddBuzz(220, 0.25f, 0, 0.25f, 0.6f);
    zap.AddNoise(Noise(), 0.2f, 0, 0.08f, 0.03f, 9000, 2000);
    return zap.Finish("energy-shot", 0.75f);
}

/// A pop from the tube and the hiss of the motor, falling away.
AudioClip RocketLaunch() {
    Buffer whoosh(1.1f);
    whoosh.AddTone(140, 60, 0.8f, 0, 0.15f, 0.05f);
    whoosh.AddNoise(Noise(), 0.9f, 0, 0.08f, 0.02f, 5000, 400);
    // The hiss overlaps the pop, which lasts until 0.08, and ends at 1.08, just inside the clip's
    // 1.1.
    whoosh.AddNoise(Noise(), 0.6f, 0.03f, 1.05f, 0.45f, 2500, 300);
    return whoosh.Finish("rocket-launch", 0.85f);
}

/// The magazine out, in, and the slide: three clicks.
AudioClip Reload() {
    Buffer reload(0.8f);
    // Start times of the clicks; the last one ends at 0.62 + 0.06 = 0.68, within the 0.8 of the
    // buffer.
    for (const float at : {0.05f, 0.42f, 0.62f}) {
        reload.AddNoise(Noise(), 0.6f, at, 0.06f, 0.012f, 6000, 1500);
        reload.AddTone(900, 700, 0.3f, at, 0.05f, 0.015f);
    }
    return reload.Finish("reload", 0.6f);
}

AudioClip Swing() {
    Buffer swing(0.3f);
    swing.AddNoise(Noise(), 0.6f, 0.02f, 0.26f, 0.12f, 1400, 300);
    return swing.Finish("swing", 0.5f);
}

AudioClip Punch() {
    Buffer hit(0.18f);
    hit.AddTone(140, 55, 0.9f, 0, 0.18f, 0.04f);
    hit.AddNoise(Noise(), 0.6f, 0, 0.12f, 0.02f, 3000, 500);
    return hit.Finish("punch", 0.8f);
}

AudioClip BulletHit() {
    Buffer hit(0.12f);
    hit.AddNoise(Noise(), 0.8f, 0, 0.1f, 0.015f, 5000, 800);
    hit.AddTone(260, 120, 0.4f, 0, 0.1f, 0.02f);
    return hit.Finish("bullet-hit", 0.6f);
}

/// A crack, a deep boom that falls in pitch, and rumbling debris.
AudioClip Explosion() {
    Buffer boom(1.6f);
    boom.AddNoise(Noise(), 1, 0, 0.08f, 0.02f, 7000, 300);
    boom.AddTone(70, 28, 1, 0, 1.2f, 0.35f);
    // The two long noise layers end at 1.52 and 1.5, before the buffer does at 1.6; lengthening
    // either calls for a longer buffer.
    boom.AddNoise(Noise(), 0.8f, 0.02f, 1.5f, 0.45f, 900, 40);
    boom.AddNoise(Noise(), 0.25f, 0.2f, 1.3f, 0.5f, 3500, 800);
    return boom.Finish("explosion", 0.95f);
}

WeaponSounds Make() {
    WeaponSounds sounds;
    sounds.PistolShot = Shot("pistol-shot", 0.45f, 9000, 160, 0.12f);
    sounds.RifleShot = Shot("rifle-shot", 0.6f, 11000, 120, 0.18f);
    sounds.ShotgunBlast = Shot("shotgun-blast", 0.8f, 6000, 90, 0.25f);
    sounds.MinigunShot = Shot("minigun-shot", 0.2f, 10000, 140, 0.05f);
    sounds.EnergyShot = EnergyShot();
    sounds.Reload = Reload();
    sounds.Swing = Swing();
    sounds.Punch = Punch();
    sounds.BulletHit = BulletHit();
    sounds.Explosion = Explosion();
    sounds.RocketLaunch = RocketLaunch();
    return sounds;
}

}  // namespace

const WeaponSounds& Sounds() {
    // The language runs this initialiser once, on the first call, so the cost of synthesis falls
    // there.
    static const WeaponSounds sounds = Make();
    return sounds;
}

}  // namespace Content::Weapons
