// Pictures of the hero on foot in the city, played through the keys as a player would.
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

Game::Player& Hero() {
    return *FindInScene<Game::Player>();
}

/// Holds the keys for that many seconds of play.
void Hold(Harness::Stage& stage, std::initializer_list<Key> keys, double seconds) {
    Harness::Fingers fingers(stage);
    for (Key key : keys) fingers.PressKey(key);
    stage.AdvanceSeconds(seconds);
    for (Key key : keys) fingers.ReleaseKey(key);
}

void WalkingInTheStreet(Harness::Stage& stage) {
    Hold(stage, {Key::W}, 2.2);
}

void Jumping(Harness::Stage& stage) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    stage.AdvanceSeconds(1);
    fingers.TapKey(Key::Space);
    stage.AdvanceSeconds(0.3);
    fingers.ReleaseKey(Key::W);
}

/// A 1.2 m garden wall across the sidewalk, and the hero running at it. The picture before leaves him in the air,
/// so he first comes down: the wall stands on the ground he stands on.
void Vaulting(Harness::Stage& stage) {
    const Game::AnimationController& motor = *Hero().GetObject().Find<Game::AnimationController>();
    (void)stage.AdvanceUntil([&] { return motor.AnimOnGround && motor.CurAnimState() == Game::AnimState::Move; }, 3);
    stage.AdvanceSeconds(0.5);
    const Transform& hero = Hero().GetTransform();
    const Vec3 ahead = Normalized(Flat(hero.Forward()));
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Game::Layer::SimpleStaticObject);
    wall.GetTransform().SetPose(hero.Position() + ahead * 3.15f + Vec3(0, 0.6f, 0), LookRotation(ahead));
    wall.Add<BoxCollider>().SetSize({3, 1.2f, 0.3f});
    // Brick with a paler coping, so that the picture shows what he clears.
    wall.Add<MeshRenderer>(Mesh::Box({3, 1.2f, 0.3f}), Material::Make(Color::Hex(0xb5654a)));
    SceneObject& coping = wall.AddChild("Coping", {0, 0.63f, 0});
    coping.Add<MeshRenderer>(Mesh::Box({3.1f, 0.06f, 0.4f}), Material::Make(Color::Hex(0xd9d2c3)));
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    const Vec3 start = hero.Position();
    (void)stage.AdvanceUntil([&] { return Dot(hero.Position() - start, ahead) > 1.6f; }, 3);
    fingers.TapKey(Key::Space);
    // The picture is taken as he passes over the middle of the wall.
    (void)stage.AdvanceUntil([&] { return Dot(hero.Position() - start, ahead) > 3.15f; }, 2);
    fingers.ReleaseKey(Key::W);
}

/// Knocked flat on his back, the hero half-way through getting up again.
void GettingUp(Harness::Stage& stage) {
    Game::Player& hero = Hero();
    hero.ReplaceOnRagdoll(true);
    Transform& ragdoll = hero.CurrentRagdoll()->GetTransform();
    ragdoll.SetRotation(AngleAxis(-90.0f, ragdoll.Right()) * ragdoll.Rotation());
    ragdoll.SetPosition(ragdoll.Position() + Vec3(0, 0.25f, 0));
    (void)stage.AdvanceUntil([&] { return hero.GetObject().IsActive(); }, 6);
    stage.AdvanceSeconds(0.7);
}

const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"hero-walking-in-the-street", WalkingInTheStreet},
                 {"hero-jumping", Jumping},
                 {"hero-vaulting-a-wall", Vaulting},
                 {"hero-getting-up", GettingUp}},
});

}  // namespace
}  // namespace Playtest
