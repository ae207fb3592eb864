#include "content/weapons/CombatEffects.h"

#include "content/weapons/WeaponSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/npc/combat/ExplosionSFX.h"
#include "game/weapons/controller/WeaponManager.h"
#include "game/weapons/effects/HitEffects.h"
#include "game/weapons/effects/ShotEffects.h"
#include "game/weapons/explosions/Explosion.h"

namespace Content::Weapons {
namespace {

using namespace Game::Weapons;

/// A one-off burst: nothing flows, `count` particles come at once when it plays.
ParticleSystem& Burst(SceneObject& parent, std::string name, int count) {
    ParticleSystem& particles = parent.AddChild(std::move(name)).Add<ParticleSystem>();
    particles.Looping = false;
    particles.PlayOnEnable = false;
    particles.Rate = 0;
    particles.Duration = 0.1f;
    particles.Bursts = {{0, count}};
    return particles;
}

void MuzzleFlash(ParticleSystem& flash, Color core) {
    flash.Lifetime = {0.04f, 0.07f};
    flash.Speed = {0.5f, 2};
    flash.Size = {0.12f, 0.28f};
    flash.ConeAngle = 12;
    flash.StartColor = core;
    flash.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
    flash.SizeOverLife = {{0, 0.6f}, {1, 1.4f}};
}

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
    ParticleSystem& halo = glow.Add<ParticleSystem>();
    halo.Lifetime = {0.08f, 0.08f};
    halo.Speed = {0, 0};
    halo.Size = {0.7f, 0.8f};
    halo.Rate = 60;
    halo.StartColor = Color{1, 0.8f, 0.4f, 0.35f};
    manager.FlashLight = glow;
}

void Blood(SceneObject& parent) {
    SceneObject& holder = parent.AddChild("BloodHitEffect");
    for (const auto& [name, count, size, speed] : {std::tuple{"Spray", 14, Vec2(0.04f, 0.09f), Vec2(1.5f, 4)},
                                                   std::tuple{"Mist", 5, Vec2(0.15f, 0.3f), Vec2(0.2f, 0.8f)}}) {
        ParticleSystem& drops = Burst(holder, name, count);
        drops.Lifetime = {0.3f, 0.7f};
        drops.Speed = speed;
        drops.Size = size;
        drops.ConeAngle = 180;
        drops.GravityScale = 1;
        drops.StartColor = Color::Hex(0x9e1010);
        drops.ColorOverLife = {{0, Colors::White}, {0.7f, Colors::White}, {1, Color{1, 1, 1, 0}}};
    }
    holder.Add<BloodHitEffect>();
}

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

}  // namespace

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
    SceneObject::Create("ExplosionSFX").Add<Game::Character::Extras::ExplosionSFX>();
}

namespace {

/// Fire, smoke, sparks, a flash and a boom, which play as soon as the pooled copy is switched on.
const SceneObject& ExplosionFxTemplate() {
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
        blast.ExplosionFxPrefab = &ExplosionFxTemplate();
        blast.AffectedLayerMask = {Layer::Default,    Layer::Character,          Layer::SmallDynamic,
                                   Layer::BigDynamic, Layer::SimpleStaticObject, Layer::ComplexStaticObject};
        blast.ExplosionBlockerLayerMask = {Layer::Default, Layer::SimpleStaticObject};
        blast.ExplosionRange = 8;
        blast.MaxDamage = 150;
        blast.MaxForce = 1000;
        blast.ChangeHumanOnRagdoll = true;
        // Metres a second that a body at the centre flies off at, per unit of force: people are thrown, not shot.
        blast.ForceMultipliers.human = blast.ForceMultipliers.ragdoll = 0.01f;
    });
}

}  // namespace Content::Weapons
