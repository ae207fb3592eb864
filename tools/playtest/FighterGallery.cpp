// Pictures of fighters in the street: a gunman going round a wall to reach the hero, and one stepping aside from a
// mate who stands in his line of fire.
#include "content/npc/NpcTemplates.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/shell/BaseNPC.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

/// The hero, made immortal, with where he stands and the way he looks along the sidewalk.
struct Hero {
    Game::Player& Player;
    Vec3 At, Ahead, Side;
};

Hero TheHero() {
    Game::Player& hero = *FindInScene<Game::Player>();
    hero.Immortal = true;
    const Vec3 ahead = Normalized(Flat(hero.GetTransform().Forward()));
    return {hero, hero.GetTransform().Position(), ahead, Normalized(Cross(Vec3(0, 1, 0), ahead))};
}

Game::Enemy::BaseNPC& Gangster(Vec3 at, Vec3 facing) {
    SceneObject& npc =
        Game::PoolManager::Instance().GetFromPool(*Content::Npc::GangTemplates().back(), at, LookRotation(facing));
    return *npc.Find<Game::Enemy::BaseNPC>();
}

void SetOnTheHero(Game::Enemy::BaseNPC& npc, Game::Player& hero) {
    Ref<Game::Enemy::BaseControllerNPC> controller;
    npc.ChangeController(Game::Enemy::NPCControllerType::Smart, controller);
    controller.As<Game::Enemy::SmartHumanoidController>()->AddTarget(hero, false);
}

/// From high over the sidewalk: the wall across it, and the gunman coming round its end.
void GunmanRoundTheWall(Harness::Stage& stage) {
    const Hero hero = TheHero();
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Game::Layer::SimpleStaticObject);
    const Vec3 size(5, 2.6f, 0.4f);
    wall.GetTransform().SetPose(hero.At + hero.Ahead * 5.0f + Vec3(0, size.y / 2, 0), LookRotation(hero.Ahead));
    wall.Add<BoxCollider>().SetSize(size);
    wall.Add<MeshRenderer>(Mesh::Box(size), Material::Make(Color(0.62f, 0.33f, 0.25f)));
    wall.Add<NavObstacle>().Size = size;
    stage.AdvanceSeconds(0.3);
    SetOnTheHero(Gangster(hero.At + hero.Ahead * 13.0f, -hero.Ahead), hero.Player);
    stage.AdvanceSeconds(2.4);
    LookFrom(hero.At - hero.Ahead * 3.0f - hero.Side * 6.0f + Vec3(0, 9, 0), hero.At + hero.Ahead * 6.0f, 50);
}

/// From the side: the gunman's mate in the way, and the gunman stepping sideways, gun up, to get a clear shot.
void GunmanSideStep(Harness::Stage& stage) {
    const Hero hero = TheHero();
    Gangster(hero.At + hero.Ahead * 6.0f, -hero.Ahead);
    SetOnTheHero(Gangster(hero.At + hero.Ahead * 11.0f, -hero.Ahead), hero.Player);
    stage.AdvanceSeconds(1.3);
    LookFrom(hero.At + hero.Ahead * 7.0f + hero.Side * 7.0f + Vec3(0, 5.5f, 0), hero.At + hero.Ahead * 7.0f, 55);
}

const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"fighter-round-the-wall", GunmanRoundTheWall}, {"fighter-side-step", GunmanSideStep}},
});

}  // namespace
}  // namespace Playtest
