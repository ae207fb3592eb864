// Pictures of the riders of the sidewalks: each ride close up, the four together, and one knocked off his board.
#include "content/npc/NpcTemplates.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/controllers/DroppedRide.h"
#include "game/npc/controllers/PedestrianHumanoidController.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicles/traffic/RoadPoint.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;
using Game::Enemy::BaseNPC;

/// The sidewalk lane nearest the hero, as the traffic manager would send a pedestrian along it.
struct Lane {
    Ref<Game::Traffic::RoadPoint> From, To;
    Vec3 Start, End;
};

Lane NearestLane() {
    const Game::Traffic::TrafficManager& traffic = *Game::Traffic::TrafficManager::Instance();
    Lane lane;
    lane.From = traffic.FindClosestPedestrianPoint(FindInScene<Game::Player>()->GetTransform().Position());
    if (!lane.From) return lane;
    lane.To = Game::Traffic::TrafficManager::BestDestinationPoint(*lane.From);
    if (lane.To) traffic.CalcTargetSidewalkPoint(*lane.From, *lane.To, 1, lane.Start, lane.End);
    return lane;
}

/// A rider of the `kind`th ride set on the lane `ahead` metres from its start, riding it.
Ref<BaseNPC> Rider(const Lane& lane, std::size_t kind, float ahead) {
    const Vec3 along = Normalized(Flat(lane.End - lane.Start));
    SceneObject& npc = Game::PoolManager::Instance().GetFromPool(*Content::Npc::StreetRiderTemplates()[kind],
                                                                 lane.Start + along * ahead, LookRotation(along));
    const Ref<BaseNPC> shell = npc.Find<BaseNPC>();
    Ref<Game::Enemy::BaseControllerNPC> controller;
    shell->ChangeController(Game::Enemy::NPCControllerType::Pedestrian, controller);
    shell->QuietControllerType = Game::Enemy::NPCControllerType::Pedestrian;
    controller.As<Game::Enemy::PedestrianHumanoidController>()->InitPedestrianPath(lane.From, lane.To, 1);
    return shell;
}

/// The first of the viewpoints round `target` from which nothing stands in the way; the first if none is clear.
Vec3 ClearView(Vec3 target, std::initializer_list<Vec3> viewpoints) {
    for (const Vec3& from : viewpoints) {
        if (!Physics::Linecast(
                target, from,
                {Game::Layer::SimpleStaticObject, Game::Layer::ComplexStaticObject, Game::Layer::BigDynamic})) {
            return from;
        }
    }
    return *viewpoints.begin();
}

/// A few metres off the rider's front, to whichever side the street leaves clear, a little above his head.
void FrameRider(const Transform& rider, float distance) {
    const Vec3 at = rider.Position();
    const Vec3 ahead = rider.Forward() * distance + Vec3(0, 1.4f, 0);
    const Vec3 side = rider.Right() * (distance * 0.7f);
    const Vec3 target = at + Vec3(0, 0.8f, 0);
    LookFrom(ClearView(target, {at + ahead + side, at + ahead - side, at + ahead}), target, 40);
}

void RideCloseUp(Harness::Stage& stage, std::size_t kind) {
    const Lane lane = NearestLane();
    if (!lane.To) return;
    const Ref<BaseNPC> rider = Rider(lane, kind, 2);
    stage.AdvanceSeconds(1.2);
    if (rider) FrameRider(rider->GetTransform(), 3.2f);
}

void RidersOnTheSidewalk(Harness::Stage& stage) {
    const Lane lane = NearestLane();
    if (!lane.To) return;
    std::vector<Ref<BaseNPC>> riders;
    for (std::size_t kind = 0; kind < 4; ++kind) riders.push_back(Rider(lane, kind, 1 + 3.5f * float(kind)));
    stage.AdvanceSeconds(1);
    if (!riders.front()) return;
    const Transform& last = riders.front()->GetTransform();
    const Vec3 along = last.Forward();
    // From the road beside the sidewalk, looking along the line of them as they come.
    const Vec3 middle = last.Position() + along * 5.0f;
    const Vec3 target = middle + Vec3(0, 0.8f, 0);
    const Vec3 ahead = middle + along * 9.0f + Vec3(0, 2, 0);
    LookFrom(ClearView(target, {ahead + last.Right() * 4.0f, ahead - last.Right() * 4.0f}), target, 45);
}

/// Knocked off his bicycle: it lies where it fell, and he runs for it.
void RiderKnockedOff(Harness::Stage& stage) {
    const Lane lane = NearestLane();
    if (!lane.To) return;
    const Ref<BaseNPC> rider = Rider(lane, 3, 3);
    stage.AdvanceSeconds(1.5);
    if (!rider) return;
    const Vec3 at = rider->GetTransform().Position();
    const Vec3 facing = rider->GetTransform().Forward();
    Game::Player& hero = *FindInScene<Game::Player>();
    rider->StatusNpc->OnHit(Game::DamageType::MeleeHit, hero, 10, at + Vec3(0, 1.2f, 0), facing);
    stage.AdvanceSeconds(1.4);
    // The bicycle lying in the street, and the man a few strides off as he runs.
    Vec3 target = at;
    for (const Ref<Game::Enemy::DroppedRide>& loose : FindAllInScene<Game::Enemy::DroppedRide>()) {
        // The riders of the earlier pictures heard his cry and lost theirs too, farther off.
        if (Distance(loose->GetTransform().Position(), at) < Distance(target, at) || target == at) {
            target = loose->GetTransform().Position();
        }
    }
    target += Vec3(0, 0.4f, 0);
    const Vec3 side = Normalized(Cross(Vec3(0, 1, 0), facing));
    // From high over the far side of the lane, so that the man running off does not stand in front of it.
    const Vec3 back = target - facing * 4.0f + Vec3(0, 3.4f, 0);
    LookFrom(ClearView(target, {back - side * 3.5f, back + side * 3.5f, back}), target, 50);
}

const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"rider-skateboard", [](Harness::Stage& stage) { RideCloseUp(stage, 0); }},
                 {"rider-hoverboard", [](Harness::Stage& stage) { RideCloseUp(stage, 1); }},
                 {"rider-gyro", [](Harness::Stage& stage) { RideCloseUp(stage, 2); }},
                 {"rider-bicycle", [](Harness::Stage& stage) { RideCloseUp(stage, 3); }},
                 {"riders-on-the-sidewalk", RidersOnTheSidewalk},
                 {"rider-knocked-off", RiderKnockedOff}},
});

}  // namespace
}  // namespace Playtest
