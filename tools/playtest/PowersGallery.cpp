// Pictures of the hero's moves beyond walking, played through the keys and the look pad as a player would, with the
// abilities switched on by their catalogue items as equipping them does.
#include "content/makers/MeshMaker.h"
#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/economy/items/GameItemAbilities.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

Game::Player& Hero() {
    return *FindInScene<Game::Player>(Inactive::Include);
}
Game::AnimationController& Motor() {
    return *Hero().GetObject().Find<Game::AnimationController>();
}
Vec3 HeroAt() {
    return Hero().GetTransform().Position();
}

/// Also lets the control panel finish opening, so that the thumbs find it.
void GrantMoves(Harness::Stage& stage) {
    stage.AdvanceSeconds(1);
    for (const char* ability : {"Grapple Rope", "Wall Climbing", "Flight"}) {
        const Ref<SceneObject> entry = FindObject(std::string("Items/Abilities/") + ability, Inactive::Include);
        if (entry) entry->Find<Game::Items::GameItemAbility>()->Enable();
    }
}

void Tap(Harness::Stage& stage, Key key) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(key);
    stage.AdvanceFrames(2);
    fingers.ReleaseKey(key);
    stage.AdvanceFrames(1);
}

/// Tilts the view up with a thumb on the look pad by that share of the screen's height.
void LookUp(Harness::Stage& stage, float share) {
    Harness::Fingers fingers(stage);
    // Before the first picture the off-screen window has the gallery's size without having said so.
    const Vec2 screen = Screen::Width() > 0 ? Vec2(Screen::Width(), Screen::Height()) : Vec2(1280, 720);
    const Vec2 pad(0.62f * screen.x, 0.3f * screen.y);
    fingers.Touch(3, pad);
    stage.AdvanceFrames(1);
    fingers.Drag(3, pad + Vec2(0, share * screen.y), 0.3);
    fingers.Release(3);
    stage.AdvanceSeconds(0.3);
}

/// A tall wall of pale render across the way ahead, with a band of darker stone every storey.
void WallAhead(float distance, float height) {
    const Transform& hero = Hero().GetTransform();
    const Vec3 ahead = Normalized(Flat(hero.Forward()));
    SceneObject& wall = SceneObject::Create("ClimbingWall");
    wall.SetLayer(Game::Layer::SimpleStaticObject);
    wall.GetTransform().SetPose(hero.Position() + ahead * (distance + 0.5f) + Vec3(0, height / 2, 0),
                                LookRotation(ahead));
    wall.Add<BoxCollider>().SetSize({10, height, 1});
    Content::Makers::MeshMaker maker;
    maker.BevelBox({Vec3(-5, -height / 2, -0.5f), Vec3(5, height / 2, 0.5f)}, 0.05f, Color::Hex(0xd8c9b0));
    for (float y = 3; y < height; y += 3) {
        maker.Box({Vec3(-5.02f, y - height / 2, -0.53f), Vec3(5.02f, y - height / 2 + 0.18f, 0.53f)},
                  Color::Hex(0x9a8a74));
    }
    wall.Add<MeshRenderer>(maker.Finish("ClimbingWall"), Material::Make(Colors::White, "ClimbingWall"));
}

void RopeToTheWall(Harness::Stage& stage) {
    GrantMoves(stage);
    WallAhead(14, 12);
    LookUp(stage, 0.55f);
    Tap(stage, Key::Q);
    const Game::AnimationController& motor = Motor();
    (void)stage.AdvanceUntil([&] { return motor.RopeState() == Game::RopeShootState::Flying; }, 2);
    stage.AdvanceSeconds(0.25);
}

void Clinging(Harness::Stage& stage) {
    const Game::AnimationController& motor = Motor();
    (void)stage.AdvanceUntil([&] { return motor.IsWallClimbing() && motor.hasWall(); }, 4);
    stage.AdvanceSeconds(0.8);
}

/// Up the wall he clings to, for so long.
void ClimbFor(Harness::Stage& stage, double seconds) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    stage.AdvanceSeconds(seconds);
    fingers.ReleaseKey(Key::W);
}

void Climbing(Harness::Stage& stage) {
    ClimbFor(stage, 1.6);
}

void OverTheTop(Harness::Stage& stage) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    const Game::AnimationController& motor = Motor();
    (void)stage.AdvanceUntil([&] { return !motor.IsWallClimbing() && motor.AnimOnGround; }, 12);
    stage.AdvanceSeconds(0.6);
    fingers.ReleaseKey(Key::W);
}

/// Half way through getting up over the top edge, both hands on it.
void ClimbingOver(Harness::Stage& stage) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    const Animator& animator = *Motor().MainAnimator;
    (void)stage.AdvanceUntil([&] { return animator.CurrentState(0).Name == "OverTheTop"; }, 12);
    stage.AdvanceSeconds(0.15);
    fingers.ReleaseKey(Key::W);
}

/// With the pistol he starts with, set down in the air against a wall, so that he takes hold of it without the rope.
void ClingingWithAGun(Harness::Stage& stage) {
    GrantMoves(stage);
    stage.AdvanceSeconds(1);
    WallAhead(0.3f, 6);
    Hero().GetTransform().SetPosition(HeroAt() + Vec3(0, 1.5f, 0));
    Hero().GetObject().Find<RigidBody>()->SetVelocity(Vec3(0));
    const Game::AnimationController& motor = Motor();
    (void)stage.AdvanceUntil([&] { return motor.IsWallClimbing() && motor.hasWall(); }, 2);
    stage.AdvanceSeconds(0.8);
}

/// Half way up that wall.
void ClimbingWithAGun(Harness::Stage& stage) {
    ClimbFor(stage, 0.7);
}

/// Taken off and set hovering above the rooftops, facing down the street.
void TakingOff(Harness::Stage& stage) {
    GrantMoves(stage);
    Tap(stage, Key::V);
    stage.AdvanceSeconds(0.5);
    Hero().GetTransform().SetPosition(HeroAt() + Vec3(0, 30, 0));
    Hero().GetObject().Find<RigidBody>()->SetVelocity(Vec3(0));
    stage.AdvanceSeconds(2.5);
}

void SprintFlying(Harness::Stage& stage) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::LeftShift);
    fingers.PressKey(Key::W);
    stage.AdvanceSeconds(2.5);
    fingers.ReleaseKey(Key::W);
    fingers.ReleaseKey(Key::LeftShift);
}

/// Out of flight well above the roofs, so that the fall has room to spread into a glide.
void Gliding(Harness::Stage& stage) {
    Hero().GetTransform().SetPosition(HeroAt() + Vec3(0, 25, 0));
    Tap(stage, Key::V);
    const Game::AnimationController& motor = Motor();
    (void)stage.AdvanceUntil([&] { return motor.IsGliding(); }, 3);
    // The camera has blended into its flying mode by then.
    stage.AdvanceSeconds(1.5);
}

/// The nearest pedestrian, brought to the open sidewalk ahead of the hero and roped.
void YankingAPedestrian(Harness::Stage& stage) {
    GrantMoves(stage);
    const Vec3 ahead = Normalized(Flat(Hero().GetTransform().Forward()));
    Game::Enemy::HumanoidStatusNPC* victim = nullptr;
    float nearest = 1e9f;
    for (const Ref<Game::Enemy::HumanoidStatusNPC>& npc : FindAllInScene<Game::Enemy::HumanoidStatusNPC>()) {
        const float away = Length(npc->GetTransform().Position() - HeroAt());
        if (!npc->Dead && away < nearest) nearest = away, victim = &*npc;
    }
    if (!victim) return;
    victim->GetTransform().SetPosition(HeroAt() + ahead * 9.0f);
    stage.AdvanceFrames(2);
    LookUp(stage, 0.083f);
    Tap(stage, Key::Q);
    (void)stage.AdvanceUntil([&] { return bool(victim->CurrentRagdoll()); }, 2);
    stage.AdvanceSeconds(0.3);
}

void RidingTheBoard(Harness::Stage& stage) {
    const Vec3 board = FindObject("Skateboard")->GetTransform().Position();
    Hero().GetTransform().SetRotation(LookRotation(Normalized(Flat(board - HeroAt()))));
    stage.AdvanceSeconds(1.5);
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    (void)stage.AdvanceUntil([&] { return Length(Flat(board - HeroAt())) < 0.8f; }, 5);
    fingers.ReleaseKey(Key::W);
    Tap(stage, Key::T);
    stage.AdvanceSeconds(2.5);
    fingers.PressKey(Key::W);
    stage.AdvanceSeconds(1.5);
    fingers.ReleaseKey(Key::W);
}

// ---- The cape in each way he moves, from the game's camera and from his side.

/// Where the pictures of the cape and the wings look from: the game's own camera, or up close from his left, from
/// behind him or from in front, level with his chest.
enum class View { Game, Side, Behind, Front };

void Look(View view) {
    if (view == View::Game) return;
    const Transform& hero = Hero().GetTransform();
    // A body knocked down lies where its ragdoll's hips are.
    const Ref<Transform> hips = Hero().GetRagdollHips();
    const Vec3 chest = hips ? hips->Position() + Axis::Up * 0.3f : hero.Position() + hero.Up() * 1.1f;
    const Vec3 ahead = Normalized(Flat(hero.Forward()) + Vec3(0, 0, 1e-4f));
    const Vec3 left = Normalized(Cross(ahead, Axis::Up));
    const Vec3 from = view == View::Side     ? left * 3.6f + ahead * 0.4f + Axis::Up * 0.3f
                      : view == View::Behind ? -ahead * 3.2f + left * 0.3f + Axis::Up * 1.4f
                                             : ahead * 3.4f + left * 0.3f + Axis::Up * 0.4f;
    LookFrom(chest + from, chest, 45);
}

void CloakStanding(Harness::Stage& stage, View view) {
    stage.AdvanceSeconds(2);
    Look(view);
}

void CloakCrouching(Harness::Stage& stage, View view) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::C);
    stage.AdvanceSeconds(1.5);
    Look(view);
    fingers.ReleaseKey(Key::C);
    stage.AdvanceFrames(1);
}

void CloakRunning(Harness::Stage& stage, View view) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    stage.AdvanceSeconds(1.6);
    Look(view);
}

void CloakHovering(Harness::Stage& stage, View view) {
    Harness::Fingers fingers(stage);
    fingers.ReleaseKey(Key::W);
    GrantMoves(stage);
    Tap(stage, Key::V);
    stage.AdvanceSeconds(0.5);
    Hero().GetTransform().SetPosition(HeroAt() + Vec3(0, 12, 0));
    Hero().GetObject().Find<RigidBody>()->SetVelocity(Vec3(0));
    stage.AdvanceSeconds(2.5);
    Look(view);
}

void CloakFlying(Harness::Stage& stage, View view) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    stage.AdvanceSeconds(1.5);
    Look(view);
}

void CloakSprintFlying(Harness::Stage& stage, View view) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::LeftShift);
    stage.AdvanceSeconds(1.5);
    Look(view);
}

void CloakGliding(Harness::Stage& stage, View view) {
    Harness::Fingers fingers(stage);
    fingers.ReleaseKey(Key::LeftShift);
    fingers.ReleaseKey(Key::W);
    Hero().GetTransform().SetPosition(HeroAt() + Vec3(0, 25, 0));
    Tap(stage, Key::V);
    const Game::AnimationController& motor = Motor();
    (void)stage.AdvanceUntil([&] { return motor.IsGliding(); }, 3);
    stage.AdvanceSeconds(0.6);
    Look(view);
}

/// Down on the ground after the glide, knocked over: the limp body wears the cape too.
void CloakKnockedDown(Harness::Stage& stage, View view) {
    const Game::AnimationController& motor = Motor();
    (void)stage.AdvanceUntil([&] { return motor.AnimOnGround; }, 10);
    stage.AdvanceSeconds(0.5);
    Hero().ReplaceOnRagdoll(true);
    stage.AdvanceSeconds(1.5);
    Look(view);
}

GallerySet CloakSet(View view) {
    const std::string suffix = view == View::Side     ? "-side"
                               : view == View::Behind ? "-behind"
                               : view == View::Front  ? "-front"
                                                      : "";
    const auto picture = [&](const char* name, void (*arrange)(Harness::Stage&, View)) {
        return GalleryPicture{std::string("cloak-") + name + suffix,
                              [arrange, view](Harness::Stage& stage) { arrange(stage, view); }};
    };
    return {.Scene = "GamePlay",
            .Pictures = {picture("standing", CloakStanding), picture("crouching", CloakCrouching),
                         picture("running", CloakRunning), picture("hovering", CloakHovering),
                         picture("flying", CloakFlying), picture("sprint-flying", CloakSprintFlying),
                         picture("gliding", CloakGliding), picture("knocked-down", CloakKnockedDown)}};
}

const bool cloak = AddToGallery(CloakSet(View::Game));
const bool cloakFromTheSide = AddToGallery(CloakSet(View::Side));
const bool cloakFromBehind = AddToGallery(CloakSet(View::Behind));
const bool cloakFromTheFront = AddToGallery(CloakSet(View::Front));

const bool climbing = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"powers-rope-to-a-wall", RopeToTheWall},
                 {"powers-clinging", Clinging},
                 {"powers-climbing", Climbing},
                 {"powers-over-the-top", OverTheTop}},
});

const bool climbingArmed = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"powers-clinging-with-a-gun", ClingingWithAGun},
                 {"powers-climbing-with-a-gun", ClimbingWithAGun},
                 {"powers-climbing-over-with-a-gun", ClimbingOver},
                 {"powers-over-the-top-with-a-gun", OverTheTop}},
});

const bool flying = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"powers-hovering", TakingOff}, {"powers-sprint-flying", SprintFlying}, {"powers-gliding", Gliding}},
});

const bool yanking = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"powers-rope-yanks-a-pedestrian", YankingAPedestrian}},
});

const bool riding = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"powers-skateboard", RidingTheBoard}},
});

}  // namespace
}  // namespace Playtest
