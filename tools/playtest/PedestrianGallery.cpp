// Pictures of the people of the city: pedestrians on the sidewalk, and one who was shot lying as a ragdoll.
#include "content/npc/NpcTemplates.h"
#include "engine/render/Camera.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

/// The active pedestrian nearest to the hero once the sidewalks have filled; none if nobody came.
Ref<Game::Enemy::BaseNPC> NearestPedestrian(Harness::Stage& stage) {
    const Ref<Game::Traffic::TrafficManager> traffic = Game::Traffic::TrafficManager::Instance();
    const Vec3 hero = FindInScene<Game::Player>()->GetTransform().Position();
    Ref<Game::Enemy::BaseNPC> nearest;
    (void)stage.AdvanceUntil([&] { return traffic->SpawnedNpcs().size() >= 8; }, 30);
    stage.AdvanceSeconds(3);
    for (const Ref<Game::Enemy::BaseNPC>& npc : traffic->SpawnedNpcs()) {
        if (!npc || !npc->GetObject().IsActive()) continue;
        if (!nearest ||
            Distance(npc->GetTransform().Position(), hero) < Distance(nearest->GetTransform().Position(), hero)) {
            nearest = npc;
        }
    }
    return nearest;
}

/// A camera a few metres off the person's right front, at eye height.
void Frame(const Transform& person, float distance) {
    const Vec3 at = person.Position();
    const Vec3 from = at + person.Forward() * distance + person.Right() * (distance * 0.6f) + Vec3(0, 1.7f, 0);
    LookFrom(from, at + Vec3(0, 0.9f, 0), 45);
}

void PedestrianOnTheSidewalk(Harness::Stage& stage) {
    if (const Ref<Game::Enemy::BaseNPC> npc = NearestPedestrian(stage)) Frame(npc->GetTransform(), 5);
}

void ShotPedestrianRagdoll(Harness::Stage& stage) {
    const Ref<Game::Enemy::BaseNPC> npc = NearestPedestrian(stage);
    if (!npc) return;
    const Ref<Game::Enemy::HumanoidStatusNPC> status = npc->StatusNpc.As<Game::Enemy::HumanoidStatusNPC>();
    const Vec3 at = npc->GetTransform().Position();
    const Vec3 push = npc->GetTransform().Forward() * -1.0f;
    status->OnHit(Game::DamageType::Bullet, FindInScene<Game::Player>(), 500, at + Vec3(0, 1.3f, 0), push);
    stage.AdvanceSeconds(1.5);
    const Vec3 from = at + Vec3(3.5f, 2.2f, 3.5f);
    LookFrom(from, at + push * 1.5f, 45);
}

/// Knocked down by a hard push, lying still, and halfway back on his feet.
void PedestrianGettingUp(Harness::Stage& stage) {
    const Ref<Game::Enemy::BaseNPC> npc = NearestPedestrian(stage);
    if (!npc) return;
    const Ref<Game::Enemy::HumanoidStatusNPC> status = npc->StatusNpc.As<Game::Enemy::HumanoidStatusNPC>();
    status->ReplaceOnRagdoll(true, Game::DamageType::Collision);
    (void)stage.AdvanceUntil([&] { return npc->GetObject().IsActive(); }, 10);
    stage.AdvanceSeconds(0.8);
    Frame(npc->GetTransform(), 4);
}

/// A gang member who hates the hero, drawing on him from down the sidewalk.
void GunmanShooting(Harness::Stage& stage) {
    Game::Player& hero = *FindInScene<Game::Player>();
    hero.Immortal = true;
    const Vec3 at = hero.GetTransform().Position();
    const Vec3 ahead = Normalized(Flat(hero.GetTransform().Forward()));
    SceneObject& npc = Game::PoolManager::Instance().GetFromPool(*Content::Npc::GangTemplates().back(),
                                                                 at + ahead * 9.0f, LookRotation(-ahead));
    Ref<Game::Enemy::BaseControllerNPC> controller;
    npc.Find<Game::Enemy::BaseNPC>()->ChangeController(Game::Enemy::NPCControllerType::Smart, controller);
    controller.As<Game::Enemy::SmartHumanoidController>()->AddTarget(hero, false);
    stage.AdvanceSeconds(1.6);
    // Over the hero's shoulder, down the sidewalk at the gunman.
    const Vec3 side = Normalized(Cross(Vec3(0, 1, 0), ahead));
    LookFrom(at - ahead * 2.5f - side * 1.2f + Vec3(0, 2.1f, 0), at + ahead * 9.0f + Vec3(0, 1.1f, 0), 40);
}

const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"pedestrian-on-the-sidewalk", PedestrianOnTheSidewalk},
                 {"pedestrian-shot-ragdoll", ShotPedestrianRagdoll},
                 {"pedestrian-getting-up", PedestrianGettingUp},
                 {"pedestrian-gunman-shooting", GunmanShooting}},
});

}  // namespace
}  // namespace Playtest
