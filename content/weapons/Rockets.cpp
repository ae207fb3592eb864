/*
 * Builds the launcher's rocket in code: a shared mesh, a flame at the tail, a separate smoke
 * template, and the physics body that carries them. RocketTemplate hands Template a builder that
 * assembles the parts and then fills in a BallisticProjectile. The flame is a child of the rocket,
 * while the smoke and the explosion are templates of their own that the projectile holds by
 * pointer. The flame has to be added before the projectile's fields are set, because it is looked
 * up there by its child name.
 */
#include "content/weapons/Rockets.h"

#include "content/makers/MeshMaker.h"
#include "content/weapons/CombatEffects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/weapons/projectiles/BallisticProjectile.h"

namespace Content::Weapons {
namespace {

/// A grey body with a red nose and four fins, along +z.
std::shared_ptr<Engine::Mesh> RocketMesh() {
    // A static local, so the mesh is built on the first call and shared by later ones.
    static const std::shared_ptr<Engine::Mesh> mesh = [] {
        Makers::MeshMaker m;
        // Lathe rings give a radius and a height along y; this quarter turn about x carries +y to
        // +z, so the ring at 0.33 becomes the tip of the nose.
        m.Transform = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0));
        const Makers::Ring body[] = {{0.045f, -0.32f}, {0.05f, -0.3f}, {0.05f, 0.18f}};
        m.Lathe(Vec3(0), body, 10, Color::Hex(0x6d7378));
        const Makers::Ring nose[] = {{0.05f, 0.18f}, {0.035f, 0.27f}, {0.0f, 0.33f}};
        m.Lathe(Vec3(0), nose, 10, Color::Hex(0xd8402b));
        m.Transform = Mat4(1);
        for (int fin = 0; fin < 4; ++fin) {
            const Mat4 turn = glm::rotate(Mat4(1), glm::radians(90.0f * float(fin)), Vec3(0, 0, 1));
            // The fin box is already laid out along z, so it takes only the turn about z: 0, 90,
            // 180 and 270 degrees. It starts 0.04 from the axis, inside the body's radius of 0.05,
            // which leaves no gap at the root.
            m.Transform = turn;
            m.Box({{-0.005f, 0.04f, -0.32f}, {0.005f, 0.11f, -0.2f}}, Color::Hex(0x3a3f47));
        }
        return m.Finish("Rocket");
    }();
    return mesh;
}

/// The motor's flame at the tail, which flies with the rocket.
void Exhaust(SceneObject& root) {
    // The half turn about y points the flame's forward axis backwards, away from the nose.
    SceneObject& flame = root.AddChild("Exhaust", {0, 0, -0.34f}, FromEuler(0, 180, 0));
    ParticleSystem& fire = flame.Add<ParticleSystem>();
    fire.Lifetime = {0.05f, 0.12f};
    fire.Speed = {2, 4};
    fire.Size = {0.12f, 0.22f};
    fire.Rate = 90;
    fire.ConeAngle = 10;
    fire.Space = ParticleSpace::Local;
    fire.StartColor = Color::Hex(0xffd27a);
    fire.ColorOverLife = {{0, Colors::White}, {0.5f, Color::Hex(0xff7a2f)}, {1, Color{1, 0.3f, 0.1f, 0}}};
    fire.SizeOverLife = {{0, 1}, {1, 0.3f}};
}

/// Grey smoke left hanging along the flight; it follows the rocket while it flies and drifts away after.
const SceneObject& SmokeTrail() {
    return Template("RocketSmoke", [](SceneObject& root) {
        ParticleSystem& smoke = root.AddChild("Smoke", {0, 0, -0.35f}).Add<ParticleSystem>();
        smoke.Lifetime = {1.2f, 2.2f};
        smoke.Speed = {0.1f, 0.5f};
        smoke.Size = {0.25f, 0.4f};
        smoke.Rate = 60;
        // Above what the emitter can have alive at once: 60 a second for at most 2.2 seconds is
        // 132.
        smoke.MaxParticles = 200;
        smoke.ConeAngle = 180;
        smoke.GravityScale = -0.03f;
        smoke.Drag = 1;
        smoke.StartColor = Color::Hex(0xc9ccd0, 0.7f);
        smoke.ColorOverLife = {{0, Colors::White}, {1, Color{1, 1, 1, 0}}};
        smoke.SizeOverLife = {{0, 0.6f}, {1, 3}};
    });
}

}  // namespace

const SceneObject& RocketTemplate() {
    return Template("Rocket", [](SceneObject& root) {
        root.SetLayer(Game::Layer::SmallDynamic);
        root.AddChild("Model").Add<MeshRenderer>(RocketMesh(), Material::Make(Colors::White, "Weapon"));
        RigidBody& body = root.Add<RigidBody>();
        body.SetMass(5);
        body.SetUsesGravity(false);  // its motor holds it on its line
        body.SetDrag(0);
        CapsuleCollider& capsule = root.Add<CapsuleCollider>();
        capsule.SetDirection(CapsuleAxis::Z);
        capsule.SetRadius(0.06f);
        capsule.SetHeight(0.66f);
        Exhaust(root);
        Game::Weapons::BallisticProjectile& rocket = root.Add<Game::Weapons::BallisticProjectile>();
        rocket.ExplosionPrefab = &ExplosionTemplate();
        rocket.Trail = root.GetTransform().FindChild("Exhaust")->GetObject();
        rocket.DetachedTrail = &SmokeTrail();
        // Longer than the 2.2 seconds of the longest-lived puff, so the last smoke has faded
        // before the detached trail's time is up.
        rocket.DetachedTrailLifeTime = 2.5f;
        rocket.ExplosionRange = 7;
        rocket.ExplosionDamage = 150;
        rocket.ExplosionForce = 1200;
        rocket.ProjectileDamage = 60;
    });
}

}  // namespace Content::Weapons
