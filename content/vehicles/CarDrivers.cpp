#include "content/vehicles/CarDrivers.h"

#include "content/npc/NpcTemplates.h"
#include "content/people/Hero.h"
#include "content/people/Outfits.h"
#include "content/people/Rig.h"
#include "content/vehicles/RiderClips.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Content::Vehicles {

namespace {

/// The driver as he sits: the same body as the person who gets out, held at the wheel by his own clip.
const SceneObject& SeatedModel(const std::string& name, const People::Outfit& outfit) {
    return Template(name, [&](SceneObject& root) {
        People::DressModel(root, outfit);
        Animator& animator = root.Add<Animator>();
        animator.SetSkeleton(People::RigSkeleton());
        animator.SetGraph(SeatedDriverGraph());
    });
}

}  // namespace

const SceneObject& DriverTemplate(const std::string& name, const SceneObject& person, const People::Outfit& outfit) {
    return Template(name + "Driver", [&](SceneObject& root) {
        Game::Vehicle::DummyDriver& driver = root.Add<Game::Vehicle::DummyDriver>();
        driver.DriverModel = &SeatedModel(name + "Seated", outfit);
        driver.DriverNPC = &person;
        driver.DriverVehStatusPrefab = &DriverStatusTemplate();
    });
}

// The body of whoever sits at the wheel, from the seat to the top of the head, for the shots that pierce the car to
// find. A trigger, so that it neither joins the car's body nor pushes it.
const SceneObject& DriverStatusTemplate() {
    return Template("DriverStatus", [](SceneObject& root) {
        root.SetLayer(Game::Layer::Character);
        CapsuleCollider& body = root.Add<CapsuleCollider>();
        body.SetTrigger(true);
        body.SetRadius(0.22f);
        body.SetHeight(0.95f);
        body.SetCenter({0, 0.33f, 0});
        root.Add<Game::Enemy::DriverStatus>().NpcShootVectorOffset = {0, 0.45f, 0};
    });
}

const SceneObject& CarDriverTemplate() {
    // The first rider wears the last of the civilian outfits, as he does in traffic.
    const SceneObject& person = *Npc::RiderTemplates().front();
    return DriverTemplate(person.Name(), person, People::CivilianOutfits().back());
}

const SceneObject& PoliceDriverTemplate() {
    const SceneObject& officer = Npc::PoliceTemplate();
    return DriverTemplate(officer.Name(), officer, People::PoliceOutfit());
}

Game::Vehicle::DummyDriver& SeatDriver(Game::Vehicle::DrivableVehicle& car, const SceneObject& driverTemplate) {
    using Game::Vehicle::DummyDriver;
    DummyDriver& driver = Game::PoolManager::Instance().GetFromPool(*driverTemplate.Find<DummyDriver>());
    driver.GetTransform().SetParent(&car.GetTransform(), Keep::LocalPose);
    driver.GetTransform().SetLocalPose(Vec3(0), NoRotation);
    driver.InitDriver(car);
    return driver;
}

}  // namespace Content::Vehicles
