/*
 * Sets up how a car smokes, burns and breaks up. MakeDamageable puts a VehicleStatus on the hull,
 * but hangs the smoke point on the root, and hands the status a table of effects from light smoke
 * to fire. The smoke and the soot of the fire share one plume builder, and each effect is told not
 * to play on enable. MakeWreckWheelsLoose works on the wreck's tree instead, where it needs a
 * child named "Wheels".
 */
#include "content/vehicles/CarDamage.h"

#include "content/vehicles/CarMeshes.h"
#include "content/vehicles/CarModels.h"
#include "content/weapons/CombatEffects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/vehicles/status/VehicleStatus.h"

namespace Content::Vehicles {

namespace {

using Game::Vehicle::DestroyedCar;
using Game::Vehicle::VehicleStatus;
using SmokeState = VehicleStatus::SmokeState;

constexpr float CarHealth = 300;  ///< Enough for a few hard knocks, a magazine or two, or one rocket.

/// A plume that rises out of the engine bay and drifts behind a moving car.
ParticleSystem& Plume(SceneObject& parent, std::string name, Color colour, float rate, Vec2 size, float rise) {
    ParticleSystem& plume = parent.AddChild(std::move(name)).Add<ParticleSystem>();
    plume.Lifetime = {1.2f, 2.2f};
    plume.Speed = {0.6f, 1.4f};
    plume.Size = size;
    plume.Rate = rate;
    plume.ConeAngle = 18;
    plume.Radius = 0.25f;
    plume.GravityScale = -rise;
    plume.Drag = 0.8f;
    plume.StartColor = colour;
    // Opacity starts and ends at zero and peaks at 15% of the life, so that puffs neither pop in
    // nor vanish at a stroke.
    plume.ColorOverLife = {{0, Color{1, 1, 1, 0}}, {0.15f, Colors::White}, {1, Color{1, 1, 1, 0}}};
    plume.SizeOverLife = {{0, 0.5f}, {1, 2.6f}};
    // The fire's soot is the densest user: 22 a second living up to 3 seconds is about 66 at once,
    // well under the cap.
    plume.MaxParticles = 120;
    plume.PlayOnEnable = false;
    return plume;
}

const SceneObject& SmokeTemplate(std::string name, Color colour, float rate, Vec2 size) {
    return Template(std::move(name), [&](SceneObject& root) { Plume(root, "Smoke", colour, rate, size, 0.06f); });
}

/// Flames licking out of the bonnet under a column of black smoke.
const SceneObject& FireTemplate() {
    return Template("CarFire", [](SceneObject& root) {
        ParticleSystem& flames = root.AddChild("Flames").Add<ParticleSystem>();
        flames.Lifetime = {0.4f, 0.8f};
        flames.Speed = {1.4f, 2.6f};
        flames.Size = {0.6f, 1.1f};
        flames.Rate = 60;
        flames.ConeAngle = 14;
        flames.Radius = 0.45f;
        flames.GravityScale = -0.15f;
        flames.StartColor = Color::Hex(0xffb347);
        flames.ColorOverLife = {
            {0, Color{1, 1, 0.8f, 0.9f}}, {0.5f, Color{1, 0.55f, 0.2f, 0.8f}}, {1, Color{0.6f, 0.1f, 0, 0}}};
        flames.SizeOverLife = {{0, 1}, {1, 0.35f}};
        flames.PlayOnEnable = false;
        ParticleSystem& soot = Plume(root, "Smoke", Color::Hex(0x252526), 22, {0.8f, 1.2f}, 0.12f);
        // Replaces the lifetime that Plume has just set, so it has to come after that call.
        soot.Lifetime = {1.8f, 3.0f};
        // The smoke thickens above the flames rather than over them.
        soot.ColorOverLife = {
            {0, Color{1, 1, 1, 0}}, {0.2f, Color{1, 1, 1, 0}}, {0.35f, Color{1, 1, 1, 0.95f}}, {1, Color{1, 1, 1, 0}}};
    });
}

}  // namespace

void MakeDamageable(SceneObject& root, SceneObject& hull, const CarModel& model, const CarLayout& layout) {
    VehicleStatus& status = hull.Add<VehicleStatus>();
    status.Health.Max = status.Health.Current = CarHealth;
    status.HitEffect = Game::HitEffectType::Sparks;
    status.DestroyReplace = &CarWreckTemplate(model);
    status.Explosion = &Content::Weapons::ExplosionTemplate();
    status.ReplacementDestroyTime = 5;
    // The engine sits under the bonnet, ahead of the windscreen; the plume rises from its middle.
    const float bonnet = (layout.ScreenAt(model.Belt) + layout.HalfLength) / 2;
    // The quarter turn back about x points the node's forward axis straight up. It lies 5 cm under
    // the bonnet line, halfway between the foot of the windscreen and the nose.
    SceneObject& smokePoint = root.AddChild("SmokePoint", {0, model.Belt - 0.05f, bonnet}, FromEuler(-90, 0, 0));
    status.SmokePoint = smokePoint;
    status.CarSmokes = {
        {SmokeState::Low, &SmokeTemplate("CarSmokeLight", Color::Hex(0xd8d8d4), 6, {0.25f, 0.4f})},
        {SmokeState::Medium, &SmokeTemplate("CarSmokeHeavy", Color::Hex(0x6a6a6c), 14, {0.45f, 0.7f})},
        {SmokeState::Critical, &FireTemplate()},
    };
}

void MakeWreckWheelsLoose(SceneObject& wreck) {
    DestroyedCar& shell = wreck.Add<DestroyedCar>();
    shell.WheelPushStrength = 90;
    // A wreck without this child keeps its DestroyedCar, with both wheel lists empty.
    const Ref<Transform> wheels = wreck.GetTransform().FindChild("Wheels");
    if (!wheels) return;
    for (int i = 0; i < wheels->ChildCount(); ++i) {
        SceneObject& wheel = wheels->Child(i).GetObject();
        RigidBody& body = wheel.Add<RigidBody>();
        body.SetMass(18);
        // Kinematic bodies ignore forces and gravity, so the wheels stay on the shell until they
        // are switched to dynamic.
        body.SetKinematic(true);
        SphereCollider& tyre = wheel.Add<SphereCollider>();
        tyre.SetRadius(0.3f);
        const Ref<Transform> model = wheel.GetTransform().FindChild("Model");
        // The visible tyre may sit off its node, so the sphere is moved to it. Without a "Model"
        // child it stays at the collider's own centre.
        if (model) tyre.SetCenter(model->LocalPosition());
        (wheel.GetTransform().LocalPosition().x < 0 ? shell.LeftWheels : shell.RightWheels).push_back(body);
    }
}

}  // namespace Content::Vehicles
