/*
 * Builds the short effects by layering pitch glides, buzzes and filtered noise in a buffer, then
 * bringing the mix to a chosen peak. The recipes share one noise stream, so what a sound draws
 * depends on those made before it. OneShotClips and Footsteps each render their set on first use
 * and keep it, and AddPointSounds passes the one-shot set to the service in the scene. Nothing
 * here locks the stream, so the two sets must not be first made on different threads at once.
 */
#include "content/sounds/OneShotSounds.h"

#include "content/sounds/Synth.h"
#include "engine/audio/AudioSource.h"

namespace Content::Sounds {

namespace {

using Synth::Buffer;

/// One stream for all the sounds, so that they come out the same on every run.
RandomStream& Noise() {
    // Built at the first draw and never reseeded, so making Footsteps before or after OneShotClips
    // changes the noise in both.
    static RandomStream stream(0x50'4e'44);
    return stream;
}

AudioClip Footstep(int take) {
    Buffer step(0.16f);
    // Each take is 8% of the base pitch higher: take 3 has a factor of 1.24, so its thud falls
    // from about 136 to 68 Hz and its scrape is brighter too.
    const float pitch = 1 + 0.08f * static_cast<float>(take);
    step.AddTone(110 * pitch, 55 * pitch, 0.7f, 0, 0.16f, 0.03f);
    step.AddNoise(Noise(), 0.5f, 0.005f, 0.12f, 0.025f, 2400 * pitch, 300);
    return step.Finish(fmt::format("footstep-{}", take), 0.55f);
}

AudioClip Landing(bool hard) {
    Buffer land(hard ? 0.45f : 0.25f);
    land.AddTone(90, 40, 0.9f, 0, land.Seconds(), hard ? 0.12f : 0.06f);
    land.AddNoise(Noise(), hard ? 0.7f : 0.4f, 0, land.Seconds(), hard ? 0.09f : 0.04f, 1800, 120);
    // Debris after the impact. It runs from 0.04 to 0.34 s, which fits the hard landing's 0.45 s
    // but not the soft one's 0.25 s.
    if (hard) land.AddNoise(Noise(), 0.3f, 0.04f, 0.3f, 0.08f, 5000, 1500);
    return land.Finish(hard ? "landing-hard" : "landing", hard ? 0.9f : 0.7f);
}

AudioClip Punch(int take) {
    Buffer hit(0.2f);
    // Takes 0, 1 and 2 start at 150, 135 and 120 Hz and all fall to 60; from take 6 on the glide
    // would no longer fall.
    hit.AddTone(150 - 15.0f * static_cast<float>(take), 60, 0.8f, 0, 0.2f, 0.04f);
    hit.AddNoise(Noise(), 0.7f, 0, 0.15f, 0.02f, 3500, 600);
    return hit.Finish(fmt::format("hit-{}", take));
}

/// Struck metal: inharmonic partials that ring a little.
AudioClip MetalHit(const char* name, float seconds, float body) {
    Buffer crash(seconds);
    crash.AddNoise(Noise(), 0.9f, 0, seconds, seconds * 0.25f, 4200, 200);
    // Dividing the decay by the partial makes high ones die first, as in real metal: in a 0.6 s
    // hit the lowest gets 0.18 s and the highest about 0.02 s.
    for (float partial : {1.0f, 2.76f, 5.4f, 8.93f})
        crash.AddTone(body * partial, body * partial * 0.98f, 0.25f, 0, seconds, seconds * 0.3f / partial);
    // The thump ignores `body`, so small, high-pitched hits keep some weight.
    crash.AddTone(80, 45, 0.8f, 0, seconds, 0.08f);
    return crash.Finish(name, 0.9f);
}

// The two tones barely glide and are not in a whole-number ratio, which gives a dull knock instead
// of a musical note.
AudioClip WoodKnock() {
    Buffer knock(0.22f);
    knock.AddTone(310, 290, 0.6f, 0, 0.22f, 0.05f);
    knock.AddTone(745, 720, 0.35f, 0, 0.22f, 0.03f);
    knock.AddNoise(Noise(), 0.3f, 0, 0.05f, 0.01f, 3000, 400);
    return knock.Finish("knock");
}

AudioClip Explosion(int take) {
    Buffer boom(1.8f);
    boom.AddTone(70 + 6.0f * static_cast<float>(take), 28, 1, 0, 1.8f, 0.35f);
    boom.AddNoise(Noise(), 1, 0, 1.8f, 0.45f, 900, 40);
    // A bright crack confined to the first 0.4 s, over the rumble that fills the clip.
    boom.AddNoise(Noise(), 0.35f, 0, 0.4f, 0.08f, 6000, 1200);
    return boom.Finish(fmt::format("explosion-{}", take), 0.95f);
}

AudioClip Horn() {
    Buffer horn(0.6f);
    // The two pitches lie a major third apart, like a two-tone car horn. No noise is drawn, so
    // this sound leaves the shared stream where it was.
    horn.AddBuzz(415, 0.5f, 0, 0.6f, 0.55f);
    horn.AddBuzz(523, 0.4f, 0, 0.6f, 0.55f);
    return horn.Finish("klaxon", 0.7f);
}

AudioClip Whoosh() {
    Buffer whoosh(0.35f);
    whoosh.AddNoise(Noise(), 1, 0, 0.35f, 0.12f, 2500, 700);
    whoosh.AddTone(300, 1400, 0.2f, 0, 0.35f, 0.15f);
    return whoosh.Finish("rope", 0.6f);
}

AudioClip Servo(const char* name, float seconds, float from, float to) {
    Buffer servo(seconds);
    servo.AddBuzz(from, 0.4f, 0, seconds, 0.7f);
    // Only this tone moves from `from` to `to`, an octave up; the buzz holds its pitch. For "mech"
    // it climbs from 220 to 340 Hz over a steady 110.
    servo.AddTone(from * 2, to * 2, 0.3f, 0, seconds, seconds);
    servo.AddNoise(Noise(), 0.15f, 0, seconds, seconds, 3000, 800);
    return servo.Finish(name, 0.6f);
}

/// Bell-like notes one after another.
AudioClip Chime(const char* name, std::initializer_list<float> notes, float spacing) {
    // The extra half second lets the last note ring: four notes 0.11 s apart make 0.94 s, with the
    // last starting at 0.33 s.
    Buffer chime(spacing * static_cast<float>(notes.size()) + 0.5f);
    float start = 0;
    for (float hz : notes) {
        chime.AddTone(hz, hz, 0.5f, start, 0.6f, 0.25f);
        // A quieter overtone slightly off the octave, fading sooner than the note itself, gives
        // the bell colour.
        chime.AddTone(hz * 2.01f, hz * 2.01f, 0.15f, start, 0.4f, 0.12f);
        start += spacing;
    }
    return chime.Finish(name, 0.6f);
}

AudioClip EngineStart() {
    Buffer engine(1.2f);
    for (int crank = 0; crank < 4; ++crank) {
        // The cranks start 0.12 s apart and last 0.1 s, so short gaps separate them; the last ends
        // at 0.46 s, just before the engine catches at 0.5 s.
        engine.AddNoise(Noise(), 0.5f, 0.12f * static_cast<float>(crank), 0.1f, 0.04f, 1200, 150);
    }
    engine.AddBuzz(38, 0.6f, 0.5f, 0.7f, 0.8f);
    engine.AddTone(60, 42, 0.5f, 0.5f, 0.7f, 0.4f);
    return engine.Finish("engine-start", 0.8f);
}

AudioClip Splash(int take) {
    Buffer splash(0.7f);
    splash.AddNoise(Noise(), 1, 0, 0.7f, 0.16f, 6000 - 600.0f * static_cast<float>(take), 500);
    splash.AddNoise(Noise(), 0.4f, 0.05f, 0.6f, 0.25f, 900, 150);
    for (int bubble = 0; bubble < 4; ++bubble) {
        // Steps of 3 modulo 5 scatter the bubbles without repeating a pitch within a take: take 0
        // gives 500, 920, 640 and 1060 Hz, and other takes start elsewhere in the cycle.
        const float hz = 500 + 140.0f * static_cast<float>((bubble * 3 + take) % 5);
        splash.AddTone(hz, hz * 1.6f, 0.12f, 0.15f + 0.09f * static_cast<float>(bubble), 0.06f, 0.02f);
    }
    return splash.Finish(fmt::format("splash-{}", take), 0.7f);
}

// Leaves the name empty, so the type alone identifies the clip; Named does the reverse with
// TypeOfSound::None. Both fill the config by position and depend on its field order.
PointSoundManager::AudioClipConfig Kind(TypeOfSound type, AudioClip clip, float volume = 1) {
    return {"", nullptr, std::move(clip), volume, type};
}

PointSoundManager::AudioClipConfig Named(std::string name, AudioClip clip, float volume = 1) {
    return {std::move(name), nullptr, std::move(clip), volume, TypeOfSound::None};
}

// The order of the noisy sounds matters: inserting or moving one changes the noise of those after
// it. For the same reason the two Landing(true) clips share a recipe and a name but not their
// samples.
std::vector<PointSoundManager::AudioClipConfig> MakeOneShotClips() {
    std::vector<PointSoundManager::AudioClipConfig> clips;
    for (int take = 0; take < 2; ++take) clips.push_back(Kind(TypeOfSound::Explosion, Explosion(take)));
    for (int take = 0; take < 3; ++take) clips.push_back(Kind(TypeOfSound::hit, Punch(take)));
    clips.push_back(Kind(TypeOfSound::CarHit, MetalHit("car-hit", 0.6f, 310)));
    clips.push_back(Kind(TypeOfSound::CarHitHuman, Landing(true), 0.9f));
    clips.push_back(Kind(TypeOfSound::CarHitCar, MetalHit("car-crash", 0.9f, 240)));
    clips.push_back(Kind(TypeOfSound::Klaxon, Horn(), 0.8f));
    clips.push_back(Kind(TypeOfSound::StrongCarHit, MetalHit("car-crash-hard", 1.3f, 180)));
    clips.push_back(Kind(TypeOfSound::KickHumen, Punch(2)));
    clips.push_back(Kind(TypeOfSound::KickCar, MetalHit("kick-car", 0.45f, 420)));
    clips.push_back(Kind(TypeOfSound::KickObj, WoodKnock()));
    clips.push_back(Kind(TypeOfSound::NormalLanding, Landing(false), 0.7f));
    clips.push_back(Kind(TypeOfSound::HardLanding, Landing(true)));
    clips.push_back(Kind(TypeOfSound::RopeShoot, Whoosh()));
    clips.push_back(Kind(TypeOfSound::Mech, Servo("mech", 0.5f, 110, 170)));
    clips.push_back(Kind(TypeOfSound::TransformationMain, Servo("transform", 1.2f, 90, 260)));
    clips.push_back(Kind(TypeOfSound::GetAchievment, Chime("achievement", {523, 659, 784, 1047}, 0.11f)));
    clips.push_back(Kind(TypeOfSound::GetCollectionItem, Chime("collect", {784, 1175}, 0.09f)));
    clips.push_back(Kind(TypeOfSound::Fail, Chime("fail", {392, 311}, 0.22f)));
    clips.push_back(Kind(TypeOfSound::EngineStart, EngineStart()));
    for (int take = 0; take < 3; ++take) clips.push_back(Named("Splash", Splash(take), 0.9f));
    clips.push_back(Named("QwestFailed", Chime("quest-failed", {440, 349, 262}, 0.2f)));
    return clips;
}

}  // namespace

const std::vector<PointSoundManager::AudioClipConfig>& OneShotClips() {
    static const std::vector<PointSoundManager::AudioClipConfig> clips = MakeOneShotClips();
    return clips;
}

const std::vector<AudioClip>& Footsteps() {
    // A braced list is evaluated left to right, so the takes draw from the noise stream in a fixed
    // order.
    static const std::vector<AudioClip> steps = {Footstep(0), Footstep(1), Footstep(2), Footstep(3)};
    return steps;
}

const SceneObject& PointSoundTemplate() {
    return Template("PointSound", [](SceneObject& root) {
        AudioSource& source = root.Add<AudioSource>();
        source.SetPositional(true);
        source.SetDistances(2, 60);
    });
}

// Unless the one-shot clips already exist, this call synthesises them on the calling thread, as
// MakeAhead does not cover them.
PointSoundManager& AddPointSounds() {
    PointSoundManager& sounds = SceneObject::Create("PointSoundManager").Add<PointSoundManager>();
    sounds.pointSound = PointSoundTemplate();
    sounds.SamplePointSound3D = PointSoundTemplate();
    sounds.AudioClips = OneShotClips();
    return sounds;
}

}  // namespace Content::Sounds
