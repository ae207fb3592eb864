// Pictures of the hero fighting in the city: aiming, shooting, switching guns and punching, through the fingers.
#include "content/people/Hero.h"
#include "content/people/Outfits.h"
#include "content/ui/ControlPanels.h"
#include "content/vehicles/CarDrivers.h"
#include "content/vehicles/CarModels.h"
#include "content/weapons/CombatEffects.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/explosions/Explosion.h"
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

/// A townsman who only takes hits.
class Bystander final : public Game::HitEntity {};

// Looked up afresh on each call. The result is dereferenced at once, so the scene and its player
// must be there before any helper below runs.
Game::Player& Hero() {
    return *FindInScene<Game::Player>();
}

/// A townsman `metres` ahead of the hero, facing him.
Bystander& PlaceBystander(float metres, int outfit) {
    // Flattened and normalised, so that `metres` is measured along the ground even when the hero's
    // forward direction tilts.
    const Transform& view = Hero().GetTransform();
    Vec3 at = view.Position() + Normalized(Flat(view.Forward())) * metres;
    SceneObject& body = SceneObject::Create("Bystander");
    body.SetLayer(Game::Layer::Character);
    body.GetTransform().SetPose(at, LookRotation(-Flat(view.Forward())));
    // The remainder wraps the outfit number round the list, so a number past its end still picks
    // an outfit; the list must not be empty.
    const auto& outfits = Content::People::CivilianOutfits();
    Content::People::DressModel(body.AddChild("Model"), outfits[outfit % outfits.size()]);
    CapsuleCollider& capsule = body.Add<CapsuleCollider>();
    // Half of 1.9 is 0.95, so with its centre there the capsule's foot rests at the body's origin,
    // which is set at the hero's height.
    capsule.SetHeight(1.9f);
    capsule.SetRadius(0.35f);
    capsule.SetCenter({0, 0.95f, 0});
    Bystander& bystander = body.Add<Bystander>();
    bystander.NpcShootVectorOffset = {0, 1.3f, 0};
    bystander.Initialization();
    return bystander;
}

/// Those of earlier pictures go, so that each picture shows its own street.
void ClearBystanders() {
    // The whole object goes, model and capsule with it, not just the component.
    for (const Ref<Bystander>& man : FindAllInScene<Bystander>()) DestroyNow(man->GetObject());
}

/// A townsman where the crosshair's ray meets someone `metres` down the street.
Bystander& PlaceOnCrosshair(float metres, int outfit) {
    const Ray ray = Game::Weapons::TargetManager::Instance()->GetCameraScreenPointToRay();
    const Vec3 across = Normalized(Flat(ray.Direction));
    // The distance of 1 is only provisional: the pose set below replaces it.
    Bystander& man = PlaceBystander(1, outfit);
    // Measured from the ray's origin, not from the hero, so his distance from the hero differs
    // somewhat from `metres`. The hero's height then replaces the ray's, which would leave him off
    // the ground.
    Vec3 at = ray.Origin + across * metres;
    at.y = Hero().GetTransform().Position().y;
    man.GetTransform().SetPose(at, LookRotation(-across));
    return man;
}

// The bottom right corner plus an offset scaled from a canvas 1080 high to a screen 720 high. An
// offset of (-300, 150) would become (-200, 100) and give the point (1080, 100).
Vec2 FireZone() {
    return Vec2(1280, 0) + Content::Interface::FireZoneCentre * (720.0f / 1080);
}

// The man is left standing for the next picture, which places no target of its own. Neither
// picture chooses a weapon.
void AimingAtAMan(Harness::Stage& stage) {
    PlaceOnCrosshair(10, 0);
    stage.AdvanceSeconds(1);
}

void FiringThePistol(Harness::Stage& stage) {
    Harness::Fingers fingers(stage);
    fingers.Touch(0, FireZone());
    // The gallery advances one more frame before it draws, so the picture shows the third frame
    // after the touch.
    stage.AdvanceFrames(2);
    fingers.Release(0);
}

void HoldingTheRifle(Harness::Stage& stage) {
    Hero().WeaponHolder()->ChooseSlot(3);
    PlaceOnCrosshair(13, 1);
    stage.AdvanceSeconds(1);
}

void Punching(Harness::Stage& stage) {
    Hero().WeaponHolder()->ActivateFists();
    // Placed by the way the hero faces rather than by the crosshair, within arm's length of his
    // body.
    PlaceBystander(0.95f, 2);
    stage.AdvanceSeconds(0.3);
    Harness::Fingers fingers(stage);
    fingers.Touch(0, FireZone());
    stage.AdvanceSeconds(0.25);
    fingers.Release(0);
}

/// The energy gun's beam, a moment after the shot.
void FiringTheEnergyGun(Harness::Stage& stage) {
    ClearBystanders();
    Hero().WeaponHolder()->ChooseSlot(6);
    PlaceOnCrosshair(12, 4);
    stage.AdvanceSeconds(0.8);
    Harness::Fingers fingers(stage);
    fingers.Touch(0, FireZone());
    stage.AdvanceFrames(3);
    fingers.Release(0);
}

/// The minigun spun up and firing.
void FiringTheMinigun(Harness::Stage& stage) {
    ClearBystanders();
    Hero().WeaponHolder()->ChooseSlot(5);
    PlaceOnCrosshair(12, 5);
    stage.AdvanceSeconds(0.5);
    Harness::Fingers fingers(stage);
    fingers.Touch(0, FireZone());
    // The finger stays down throughout, and lifts just one frame before the picture is drawn.
    stage.AdvanceSeconds(1.2);
    fingers.Release(0);
}

/// A blast down the sidewalk among three townsmen, a moment after it went off.
void ABlastInTheStreet(Harness::Stage& stage) {
    ClearBystanders();
    Hero().WeaponHolder()->ChooseSlot(2);
    const Transform& hero = Hero().GetTransform();
    const Vec3 ahead = Normalized(Flat(hero.Forward()));
    const Vec3 centre = hero.Position() + ahead * 11.0f;
    for (int i = 0; i < 3; ++i) {
        // The men stand 9.5, 11 and 12.5 metres ahead, shifted by -2, 0 and 2 metres sideways. The
        // middle one is at the blast's centre and the others 2.5 metres from it, as 1.5 and 2 are
        // the sides of that triangle.
        Bystander& man = PlaceBystander(9.5f + 1.5f * float(i), 3 + i);
        man.GetTransform().SetPosition(man.GetTransform().Position() + Cross(Axis::Up, ahead) * (float(i) - 1) * 2.0f);
    }
    stage.AdvanceSeconds(0.5);
    Game::PoolManager& pools = Game::PoolManager::Instance();
    SceneObject& blast =
        pools.GetFromPool(Content::Weapons::ExplosionTemplate(), centre + Vec3(0, 0.4f, 0), NoRotation);
    blast.Find<Game::Weapons::Explosion>()->Init(nullptr, {});
    stage.AdvanceSeconds(0.12);
}

/// A shot through the side window of a car at the man at its wheel, a moment after it struck him.
void ShootingADriver(Harness::Stage& stage) {
    ClearBystanders();
    Game::PoolManager& pools = Game::PoolManager::Instance();
    SceneObject& root = pools.GetFromPool(Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("Taxi")),
                                          Vec3(0, -100, 0), NoRotation);
    Game::Vehicle::DrivableVehicle& car = *root.Find<Game::Vehicle::DrivableVehicle>();
    Game::Vehicle::DummyDriver& driver = Content::Vehicles::SeatDriver(car, Content::Vehicles::CarDriverTemplate());
    const Ray aim = Game::Weapons::TargetManager::Instance()->GetCameraScreenPointToRay();
    // Level and at right angles to the aim, so the car stands broadside to the shot.
    const Vec3 across = Normalized(Flat(Cross(aim.Direction, Axis::Up)));
    // Posed far below the street first, already turned its final way, because the head's offset
    // from the car depends on that turn. The frame after it lets the seated driver take up his
    // place before his head is measured.
    root.GetTransform().SetPose(Vec3(0, -100, 0), LookRotation(across));
    stage.AdvanceFrames(1);
    // The car stands on the street with the driver's head on the crosshair's line.
    const Vec3 head = driver.DriverStatus->GetTransform().Position();
    // Adding (0, -100, 0) and subtracting the head takes away the head's offset from the car. With
    // the head at (0.4, -98.8, 0.3) the offset is (0.4, 1.2, 0.3), so an aimed point of (10, 1.5,
    // 20) puts the car at (9.6, 0.3, 19.7), before the hero's height replaces the 0.3.
    Vec3 at = Vec3(0, -100, 0) + aim.Origin + aim.Direction * 9.0f - head;
    at.y = Hero().GetTransform().Position().y;
    root.GetTransform().SetPose(at, LookRotation(across));
    stage.AdvanceSeconds(1);
    Harness::Fingers fingers(stage);
    fingers.Touch(0, FireZone());
    stage.AdvanceFrames(2);
    fingers.Release(0);
    stage.AdvanceFrames(4);
}

// The pictures share one stage and run in this order, so men, weapon and car carry over from one
// to the next unless a picture changes them.
const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"fight-aiming-at-a-man", AimingAtAMan},
                 {"fight-firing-the-pistol", FiringThePistol},
                 {"fight-holding-the-rifle", HoldingTheRifle},
                 {"fight-punching", Punching},
                 {"fight-firing-the-energy-gun", FiringTheEnergyGun},
                 {"fight-firing-the-minigun", FiringTheMinigun},
                 {"fight-a-blast-in-the-street", ABlastInTheStreet},
                 {"fight-shooting-a-driver", ShootingADriver}},
});

}  // namespace
}  // namespace Playtest
