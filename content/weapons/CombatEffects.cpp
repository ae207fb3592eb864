/*
 * Builds the particle effects of shots, hits and explosions, with many of their sprites painted at
 * run time. An effect is mostly a holder object with bursts below it and a game component on the
 * holder. The muzzle emitters and the glow are handed to `WeaponManager`, while the hero's own
 * effects hang on the camera and on his object and react to damage and flight. The explosion is a
 * pair of templates: the one with `Explosion` points at the one with the fire and the sound, whose
 * parts start when enabled.
 */
#include "content/weapons/CombatEffects.h"

#include "content/camera/CameraRig.h"
#include "content/makers/Painter.h"
#include "content/weapons/WeaponSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenEffect.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/npc/combat/ExplosionSFX.h"
#include "game/weapons/controller/WeaponManager.h"
#include "game/weapons/effects/HitEffects.h"
#include "game/weapons/effects/ParticleHelpers.h"
#include "game/weapons/effects/ShotEffects.h"
#include "game/weapons/effects/TriggerableVFX.h"
#include "game/weapons/explosions/Explosion.h"

namespace Content::Weapons {
namespace {

using namespace Game::Weapons;

/// A one-off burst: nothing flows, `count` particles come at once when it plays.
ParticleSystem& Burst(SceneObject& parent, std::string name, int count) {
    // The caller still has to set lifetime, speed, size and colour. `PlayOnEnable` is cleared so
    // that building the scene does not set the effect off. With `Rate` at 0 the single entry at
    // time 0 is the whole emission, so a `count` of 0 shows nothing until particles are emitted by
    // other means.
    ParticleSystem& particles = parent.AddChild(std::move(name)).Add<ParticleSystem>();
    particles.Looping = false;
    particles.PlayOnEnable = false;
    particles.Rate = 0;
    particles.Duration = 0.1f;
    particles.Bursts = {{0, count}};
    return particles;
}

// The longest flash lasts 0.07 s, so at ten shots a second it is gone before the next one.
void MuzzleFlash(ParticleSystem& flash, Color core) {
    flash.Lifetime = {0.04f, 0.07f};
    flash.Speed = {0.5f, 2};
    flash.Size = {0.12f, 0.28f};
    flash.ConeAngle = 12;
    flash.StartColor = core;
    flash.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    flash.SizeOverLife = {{0, 0.6f}, {1, 1.4f}};
}

// `core` tints the flash and `smoke` the puff. The result is the `GunSFX` on the holder, not
// either of the bursts below it.
Ref<GunSFX> MuzzleEmitter(SceneObject& parent, std::string name, Color core, Color smoke) {
    SceneObject& holder = parent.AddChild(std::move(name));
    MuzzleFlash(Burst(holder, "Flash", 6), core);
    ParticleSystem& puff = Burst(holder, "Smoke", 4);
    puff.Lifetime = {0.4f, 0.8f};
    puff.Speed = {0.3f, 1};
    puff.Size = {0.1f, 0.2f};
    puff.ConeAngle = 30;
    puff.GravityScale = -0.05f;
    puff.Drag = 2;
    puff.StartColor = smoke;
    puff.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    puff.SizeOverLife = {{0, 1}, {1, 3}};
    return holder.Add<GunSFX>();
}

/// Bright streaks that race down the line of fire.
void Traces(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("Traces");
    ParticleSystem& streak = Burst(holder, "Streak", 3);
    streak.Lifetime = {0.05f, 0.09f};
    // Speed and lifetime together set the reach: from 260 * 0.05 = 13 units to 320 * 0.09 = 28.8.
    // Change one and the streaks fall short or overshoot.
    streak.Speed = {260, 320};
    streak.Size = {0.05f, 0.08f};
    streak.ConeAngle = 0.5f;
    streak.StartColor = Color::Hex(0xffe7a8);
    streak.MaxParticles = 60;
    holder.Add<TraceSFX>();
}

/// A stand-in for the muzzle light: a soft glow that shows while the flash burns.
void FlashGlow(SceneObject& parent, WeaponManager& manager) {
    SceneObject& glow = parent.AddChild("FlashLight");
    // Not a `Burst`: the halo flows for as long as it plays. The sprites have no speed and pile up
    // in one place, and 60 a second living 0.08 s each keep about five overlapping, so the glow is
    // stronger than its 0.35 alpha suggests.
    ParticleSystem& halo = glow.Add<ParticleSystem>();
    halo.Lifetime = {0.08f, 0.08f};
    halo.Speed = {0, 0};
    halo.Size = {0.7f, 0.8f};
    halo.Rate = 60;
    halo.StartColor = Color{1, 0.8f, 0.4f, 0.35f};
    manager.FlashLight = glow;
}

/// A round sprite whose alpha falls from the middle by `falloff` (1 soft, higher harder), with light grain for
/// droplets and foam.
std::shared_ptr<Material> Sprite(std::string name, float falloff, float grain, BlendMode blend) {
    // `falloff` must be above 0, since the exponent is 1 / `falloff`. Halfway to the rim `edge` is
    // 0.5: a falloff of 1 gives alpha 0.5, 1.6 gives 0.5^0.625, about 0.65, and 0.8 gives
    // 0.5^1.25, about 0.42, all before the grain.
    constexpr int size = 32;
    Makers::Painter painter(size, size, Color{1, 1, 1, 0});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 from((x + 0.5f) / size * 2 - 1, (y + 0.5f) / size * 2 - 1);
            // The corners lie more than 1 from the middle; without the clamp `pow` would get a
            // negative base there.
            const float edge = std::max(0.0f, 1 - Length(from));
            const float noise = 1 - grain + grain * Makers::TilingNoise(x, y, 8, 41);
            painter.Set(x, y, Color{1, 1, 1, std::min(1.0f, std::pow(edge, 1 / falloff) * noise)});
        }
    }
    // `name` is copied here and moved in the next line, so the two must keep this order.
    std::shared_ptr<Material> material = Material::Make(Colors::White, name);
    material->MainTexture = painter.ToTexture(std::move(name));
    material->Blend = blend;
    material->Shade = Shading::Unlit;
    material->CastsShadows = false;
    return material;
}

/// A four-pointed glint: a hot core with thin rays, which reads as a spark at any size.
std::shared_ptr<Material> GlintSprite() {
    constexpr int size = 32;
    Makers::Painter painter(size, size, Color{1, 1, 1, 0});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 from((x + 0.5f) / size * 2 - 1, (y + 0.5f) / size * 2 - 1);
            // The core reaches 0 at 1 / 2.2, about 0.45 of the way out. A ray is a thin band along
            // one axis, gone at 1/9 to either side and fading towards its tip. At pixel (16, 4)
            // the core is 0 and the upright ray gives 0.72 * 0.28 = 0.20, so alpha is 0.16; near
            // the middle the sum passes 1 and is cut off.
            const float core = std::max(0.0f, 1 - Length(from) * 2.2f);
            const float rays = std::max(0.0f, 1 - std::abs(from.x) * 9) * std::max(0.0f, 1 - std::abs(from.y)) +
                               std::max(0.0f, 1 - std::abs(from.y) * 9) * std::max(0.0f, 1 - std::abs(from.x));
            painter.Set(x, y, Color{1, 1, 1, std::min(1.0f, core + rays * 0.8f)});
        }
    }
    std::shared_ptr<Material> material = Material::Make(Colors::White, "Glint");
    material->MainTexture = painter.ToTexture("Glint");
    material->Blend = BlendMode::Additive;
    material->Shade = Shading::Unlit;
    material->CastsShadows = false;
    return material;
}

// A wound's blood: fast small drops and a slower, larger mist, both drawn with one shared
// material.
void Blood(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("BloodHitEffect");
    const std::shared_ptr<Material> drop = Sprite("Blood", 1.6f, 0.25f, BlendMode::Transparent);
    // Rows are name, count, size range and speed range. They must keep the same types, or the
    // braced list has no single element type and will not compile.
    for (const auto& [name, count, size, speed] : {std::tuple{"Spray", 20, Vec2(0.06f, 0.13f), Vec2(1.5f, 4)},
                                                   std::tuple{"Mist", 7, Vec2(0.22f, 0.4f), Vec2(0.2f, 0.8f)}}) {
        ParticleSystem& drops = Burst(holder, name, count);
        drops.Lifetime = {0.3f, 0.7f};
        drops.Speed = speed;
        drops.Size = size;
        drops.ConeAngle = 180;
        drops.GravityScale = 1;
        drops.StartColor = Color::Hex(0x9e1010);
        drops.SharedMaterial = drop;
        drops.ColorOverLife = {{0, Colors::White}, {0.7f, Colors::White}, {1, Color{1, 1, 1, 0}}};
    }
    holder.Add<BloodHitEffect>();
}

/// Sparks, grit and a puff of plaster where a bullet strikes a wall, the ground or a car's body.
void WallSparks(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("SparksSFX");
    ParticleSystem& sparks = Burst(holder, "Sparks", 18);
    sparks.Lifetime = {0.25f, 0.5f};
    sparks.Speed = {3, 8};
    sparks.Size = {0.1f, 0.2f};
    sparks.ConeAngle = 180;
    sparks.GravityScale = 1.5f;
    sparks.StartColor = Color::Hex(0xffd36b);
    sparks.ColorOverLife = {{0, Colors::White}, {0.6f, Color::Hex(0xff9a3a)}, {1, Color{1, 0.4f, 0.1f, 0}}};
    sparks.SizeOverLife = {{0, 1}, {1, 0.4f}};
    sparks.SharedMaterial = GlintSprite();
    ParticleSystem& flash = Burst(holder, "Flash", 1);
    flash.Lifetime = {0.1f, 0.1f};
    flash.Speed = {0, 0};
    flash.Size = {0.6f, 0.7f};
    flash.StartColor = Color{1, 0.85f, 0.55f, 0.9f};
    flash.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    // The glint is shared with the sparks, so their material has to be set before this line.
    flash.SharedMaterial = sparks.SharedMaterial;
    ParticleSystem& grit = Burst(holder, "Grit", 8);
    grit.Lifetime = {0.4f, 0.8f};
    grit.Speed = {1.5f, 4};
    grit.Size = {0.03f, 0.06f};
    grit.ConeAngle = 180;
    grit.GravityScale = 1;
    grit.StartColor = Color::Hex(0x4a4640);
    ParticleSystem& dust = Burst(holder, "Dust", 6);
    dust.Lifetime = {0.7f, 1.3f};
    dust.Speed = {0.4f, 1.4f};
    dust.Size = {0.3f, 0.55f};
    dust.ConeAngle = 180;
    dust.Drag = 2;
    dust.GravityScale = -0.02f;
    dust.StartColor = Color{0.78f, 0.74f, 0.66f, 0.6f};
    dust.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    dust.SizeOverLife = {{0, 0.6f}, {1, 1.8f}};
    dust.SharedMaterial = Sprite("Dust", 1, 0.5f, BlendMode::Transparent);
    holder.Add<SparksSFX>();
}

/// A spout of white water thrown up where a shot meets the sea, with a ring of foam on the surface.
void WaterSpray(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("WaterSpraySFX");
    // The spray rises along the holder's +z, turned to point up.
    SceneObject& up = holder.AddChild("Up", Vec3(0), FromEuler(-90, 0, 0));
    const std::shared_ptr<Material> droplet = Sprite("Droplet", 1.6f, 0.3f, BlendMode::Transparent);
    ParticleSystem& spout = Burst(up, "Spout", 36);
    spout.Lifetime = {0.7f, 1.1f};
    spout.Speed = {4.5f, 9};
    spout.Size = {0.14f, 0.3f};
    spout.ConeAngle = 14;
    spout.GravityScale = 1;
    spout.StartColor = Color{0.9f, 0.96f, 1, 0.9f};
    spout.ColorOverLife = {{0, Colors::White}, {0.7f, Colors::White}, {1, Color{1, 1, 1, 0}}};
    spout.SharedMaterial = droplet;
    ParticleSystem& mist = Burst(up, "Mist", 10);
    mist.Lifetime = {0.8f, 1.4f};
    mist.Speed = {1, 2.8f};
    mist.Size = {0.5f, 0.9f};
    mist.ConeAngle = 30;
    mist.Drag = 1.5f;
    mist.GravityScale = 0.1f;
    mist.StartColor = Color{0.92f, 0.97f, 1, 0.45f};
    mist.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    mist.SizeOverLife = {{0, 0.5f}, {1, 1.8f}};
    mist.SharedMaterial = Sprite("Spray", 1, 0.5f, BlendMode::Transparent);
    ParticleSystem& foam = Burst(up, "Foam", 14);
    foam.Lifetime = {0.8f, 1.4f};
    foam.Speed = {0.8f, 1.6f};
    foam.Size = {0.15f, 0.3f};
    // The angle is what parts the three bursts: 14 keeps the spout a narrow column, 30 widens the
    // mist, and 88, almost at right angles to up, sends the foam out along the surface.
    foam.ConeAngle = 88;
    foam.Drag = 3;
    foam.StartColor = Color{1, 1, 1, 0.75f};
    foam.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    foam.SizeOverLife = {{0, 0.6f}, {1, 1.6f}};
    foam.SharedMaterial = mist.SharedMaterial;
    holder.Add<WaterSpraySFX>();
}

/// Blood on a body that the shot may not hurt: a darker, smaller spray than a wound's.
void BodyBlood(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("BloodSFX");
    ParticleSystem& drops = Burst(holder, "Drops", 10);
    drops.Lifetime = {0.3f, 0.6f};
    drops.Speed = {1, 3};
    drops.Size = {0.04f, 0.08f};
    drops.ConeAngle = 180;
    drops.GravityScale = 1;
    drops.StartColor = Color::Hex(0x7e0c0c);
    drops.SharedMaterial = Sprite("Blood drop", 1.6f, 0.2f, BlendMode::Transparent);
    holder.Add<BloodSFX>();
}

// Differs from `WallSparks` in where the count comes from: both bursts are made with 0 particles,
// and the component is given the two systems and the number 10 instead.
void Sparks(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("SparksHitEffect");
    ParticleSystem& sparks = Burst(holder, "Sparks", 0);
    sparks.Lifetime = {0.15f, 0.4f};
    sparks.Speed = {3, 8};
    sparks.Size = {0.03f, 0.06f};
    sparks.ConeAngle = 180;
    sparks.GravityScale = 1.5f;
    sparks.StartColor = Color::Hex(0xffd36b);
    ParticleSystem& dust = Burst(holder, "Dust", 0);
    dust.Lifetime = {0.5f, 1};
    dust.Speed = {0.3f, 1.2f};
    dust.Size = {0.12f, 0.25f};
    dust.ConeAngle = 180;
    dust.Drag = 2;
    dust.StartColor = Color{0.75f, 0.7f, 0.62f, 0.7f};
    dust.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    SparksHitEffect& effect = holder.Add<SparksHitEffect>();
    effect.m_Particles = {sparks, dust};
    effect.countEmit = 10;
}

/// Reddens the rim of the picture, most at the corners, with faint darker veins.
constexpr const char* SplashShader = R"(
vec4 Effect(vec4 colour, vec2 uv) {
    vec2 centred = uv * 2.0 - 1.0;
    float rim = smoothstep(0.45, 1.35, length(centred * vec2(0.85, 1.0)));
    float veins = 0.85 + 0.15 * sin(uv.x * 17.0 + sin(uv.y * 11.0) * 2.0) * sin(uv.y * 13.0 + uv.x * 5.0);
    float amount = clamp(rim * veins * uSplash.a * 1.8, 0.0, 1.0);
    return vec4(mix(colour.rgb, uSplash.rgb, amount), 1.0);
}
)";

// Needs the camera to be in the scene already, switched on or not. If it is missing the hero gets
// no splash: nothing is added and no handler is left on `DamageEvent`.
void ScreenSplash(Game::Player& hero) {
    const Ref<SceneObject> camera = FindObject(Camera::CameraName, Inactive::Include);
    if (!camera) return;
    ScreenEffect& look = camera->Add<ScreenEffect>();
    look.Shader = SplashShader;
    // Alpha is the strength: the shader multiplies by it, so at 0 the colours come out unchanged.
    // The rim term is about 0.99 at a corner and 0.42 halfway up a side, so with alpha 0.5 and
    // veins at 0.85 the mix is 0.76 against 0.32.
    look.Parameters["uSplash"] = Vec4(0.55f, 0.02f, 0.02f, 0);
    look.SetEnabled(false);
    BloodScreenSplash& splash = camera->Add<BloodScreenSplash>();
    splash.Look = look;
    // The handler outlives this function, so it holds its own `Ref` by value. It drops both the
    // damage and the `HitEntity`, so the splash cannot scale with either.
    const Ref<BloodScreenSplash> shown = splash;
    hero.DamageEvent.Add(shown, [shown](float, Ref<Game::HitEntity>) { shown->Hit(); });
}

/// Streaks of wind that pour off the hero while he super-flies.
void FlightStreaks(Game::Player& hero) {
    // Turned by 180 degrees because particles leave along +z: the streaks then stream out behind
    // him.
    SceneObject& holder = hero.GetObject().AddChild("FlyParticles", {0, 1, 0}, FromEuler(0, 180, 0));
    ParticleSystem& wind = holder.Add<ParticleSystem>();
    wind.PlayOnEnable = false;
    wind.Lifetime = {0.25f, 0.45f};
    wind.Speed = {6, 10};
    wind.Size = {0.05f, 0.1f};
    // At 60 a second and lives of 0.25 to 0.45 s, about 15 to 27 streaks are in the air at once.
    wind.Rate = 60;
    wind.Radius = 0.6f;
    wind.ConeAngle = 6;
    wind.StartColor = Color{0.85f, 0.93f, 1, 0.6f};
    wind.ColorOverLife = {{0, Color{1, 1, 1, 0}}, {0.2f, Colors::White}, {1, Color{1, 1, 1, 0}}};
    wind.SharedMaterial = Sprite("Wind", 0.8f, 0, BlendMode::Additive);
    VFXTriggerableOnFly& trigger = holder.Add<VFXTriggerableOnFly>();
    trigger.ParticleSystems = {wind};
}

}  // namespace

void AddHeroEffects(Game::Player& hero) {
    ScreenSplash(hero);
    FlightStreaks(hero);
}

// Run it once for a scene: each call creates new root objects without looking for earlier ones.
// The manager comes first because the glow and the emitters are stored in its fields.
void AddCombatEffects() {
    SceneObject& root = SceneObject::Create("WeaponManager");
    WeaponManager& manager = root.Add<WeaponManager>();
    FlashGlow(root, manager);
    manager.GunShotSfx = MuzzleEmitter(root, "GunShot", Color::Hex(0xffd27a), Color{0.8f, 0.8f, 0.8f, 0.35f});
    manager.LaserShotSfx = MuzzleEmitter(root, "LaserShot", Color::Hex(0x6ff2ff), Color{0.5f, 0.9f, 1, 0.25f});
    manager.AlternativeLaserShotSfx =
        MuzzleEmitter(root, "AlternativeLaserShot", Color::Hex(0xff5ad1), Color{1, 0.6f, 0.9f, 0.25f});
    Traces(root);
    SceneObject& hits = SceneObject::Create("HitEffects");
    Blood(hits);
    Sparks(hits);
    WallSparks(hits);
    WaterSpray(hits);
    BodyBlood(hits);
    SceneObject::Create("ExplosionSFX").Add<Game::Character::Extras::ExplosionSFX>();
}

namespace {

/// Fire, smoke, sparks, a flash and a boom, which play as soon as the pooled copy is switched on.
const SceneObject& ExplosionFxTemplate() {
    // The lifetimes give the blast its order: the flash is over at 0.15 s and the fire by 1.1 s,
    // while the smoke lasts at least 1.8 s and outlives both.
    return Template("ExplosionFx", [](SceneObject& root) {
        ParticleSystem& fire = Burst(root, "Fire", 70);
        fire.Lifetime = {0.5f, 1.1f};
        fire.Speed = {3, 9};
        fire.Size = {1.6f, 3.2f};
        fire.MaxParticles = 120;
        fire.ConeAngle = 180;
        fire.Drag = 3;
        fire.StartColor = Color::Hex(0xffa53a);
        fire.ColorOverLife = {{0, Color::Hex(0xfff2c0)}, {0.3f, Colors::White}, {1, Color{0.3f, 0.3f, 0.3f, 0}}};
        fire.SizeOverLife = {{0, 0.5f}, {1, 1.8f}};
        ParticleSystem& smoke = Burst(root, "Smoke", 40);
        smoke.Lifetime = {1.8f, 3.5f};
        smoke.Speed = {1.5f, 4};
        smoke.Size = {2.2f, 3.6f};
        smoke.ConeAngle = 180;
        smoke.Drag = 1.5f;
        smoke.GravityScale = -0.08f;
        smoke.StartColor = Color{0.25f, 0.24f, 0.23f, 0.7f};
        // Smoke starts clear and is full at 15% of its life, 0.27 s for the shortest and about
        // 0.53 s for the longest, so it does not hide the flash.
        smoke.ColorOverLife = {{0, Color{1, 1, 1, 0}}, {0.15f, Colors::White}, {1, Color{1, 1, 1, 0}}};
        smoke.SizeOverLife = {{0, 0.6f}, {1, 2.2f}};
        ParticleSystem& debris = Burst(root, "Sparks", 30);
        debris.Lifetime = {0.5f, 1.2f};
        debris.Speed = {6, 14};
        debris.Size = {0.05f, 0.1f};
        debris.ConeAngle = 180;
        debris.GravityScale = 1;
        debris.StartColor = Color::Hex(0xffd36b);
        ParticleSystem& flash = Burst(root, "Flash", 1);
        flash.Lifetime = {0.15f, 0.15f};
        flash.Speed = {0, 0};
        flash.Size = {11, 11};
        flash.StartColor = Color{1, 0.93f, 0.7f, 0.9f};
        flash.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
        // `Burst` switched this off, but here enabling the copy is what starts it. The loop must
        // follow the last burst, or that one would stay still, and it includes inactive objects so
        // that it does not depend on the template being switched on.
        for (const Ref<ParticleSystem>& particles : root.FindAllInChildren<ParticleSystem>(Inactive::Include)) {
            particles->PlayOnEnable = true;
        }
        AudioSource& boom = root.Add<AudioSource>();
        boom.SetClip(Sounds().Explosion);
        boom.SetPositional(true);
        boom.SetDistances(5, 150);
        boom.SetPlaysOnEnable(true);
    });
}

}  // namespace

const SceneObject& ExplosionTemplate() {
    return Template("Explosion", [](SceneObject& root) {
        Explosion& blast = root.Add<Explosion>();
        // The address is stored, not a copy, so the effect template has to live as long as the
        // blasts that point at it.
        blast.ExplosionFxPrefab = &ExplosionFxTemplate();
        blast.AffectedLayerMask = {Layer::Default,    Layer::Character,          Layer::SmallDynamic,
                                   Layer::BigDynamic, Layer::SimpleStaticObject, Layer::ComplexStaticObject};
        // Blockers are a subset of the affected layers: characters, dynamic objects and complex
        // static ones can be hit but do not shield what stands behind them.
        blast.ExplosionBlockerLayerMask = {Layer::Default, Layer::SimpleStaticObject};
        blast.ExplosionRange = 8;
        blast.MaxDamage = 150;
        // For people, 1000 times the 0.01 below is 10 metres a second at the centre, so raising
        // the force also throws them faster unless the multiplier is lowered to match.
        blast.MaxForce = 1000;
        blast.ChangeHumanOnRagdoll = true;
        // Metres a second that a body at the centre flies off at, per unit of force: people are thrown, not shot.
        blast.ForceMultipliers.human = blast.ForceMultipliers.ragdoll = 0.01f;
    });
}

}  // namespace Content::Weapons
