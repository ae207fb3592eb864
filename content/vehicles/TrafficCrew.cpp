/*
 * Builds the brains that steer traffic and tells the traffic manager what to spawn. Cars go into a
 * citizens' list and a police list, each with its own autopilot prefab. A separate component then
 * pairs each of those car models with a distribution of seated drivers. A car model added to a
 * spawn list therefore needs a driver distribution too, which the citizens' table gives it by
 * feeding both loops.
 */
#include "content/vehicles/TrafficCrew.h"

#include "content/npc/NpcTemplates.h"
#include "content/people/Outfits.h"
#include "content/vehicles/CarDrivers.h"
#include "content/vehicles/CarModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/traffic/TrafficDriver.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "game/vehicles/traffic/VehicleDriversWeight.h"

namespace Content::Vehicles {

namespace {

using Game::Vehicle::Autopilot;
using Game::Vehicle::CollisionTrigger;

/// Cars of the citizens, and how often each comes along.
constexpr std::pair<std::string_view, float> CitizenCars[] = {
    {"Saloon", 26}, {"Hatchback", 22}, {"Taxi", 16}, {"Van", 12}, {"OffRoader", 10}, {"SportsCar", 6}, {"Ambulance", 3},
};

// A looping source that stays silent when its object is enabled; whoever holds it has to start it.
// `far` is the outer distance of its falloff.
AudioSource& Voice(SceneObject& object, float far) {
    AudioSource& source = object.Add<AudioSource>();
    source.SetLoops(true);
    source.SetPositional(true);
    source.SetDistances(5, far);
    source.SetPlaysOnEnable(false);
    return source;
}

// Moves the whole object to the sensor layer, not just the box, so call it on objects that exist
// for sensing.
BoxCollider& SensorBox(SceneObject& object, Vec3 size) {
    object.SetLayer(Layer::CollisionSensor);
    BoxCollider& box = object.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
    return box;
}

}  // namespace

const SceneObject& TrafficDriverTemplate() {
    return Template("TrafficDriver", [](SceneObject& root) {
        auto& driver = root.Add<Game::Traffic::TrafficDriver>();
        // As wide as a lane's car, from the bumper up past a walker's head; its length follows the speed.
        SensorBox(root, {1.7f, 1.4f, Game::Traffic::TrafficDriver::MinTriggerSize});
        // Scenery is left out: a lane driver reacts to large moving things, people and the pseudo
        // obstacles placed for traffic.
        driver.SensedLayers = {Layer::BigDynamic, Layer::Character, Layer::TrafficPseudoObstacles};
        driver.EngineAudioSource = Voice(root, 45);
    });
}

const SceneObject& PoliceAutopilotTemplate() {
    return Template("PoliceAutopilot", [](SceneObject& root) {
        auto& autopilot = root.Add<Autopilot>();
        Voice(root, 50);
        SceneObject& sensors = root.AddChild("Sensors");
        autopilot.Triggers = sensors;
        const std::pair<const char*, CollisionTrigger::Sensor> kinds[] = {
            {"Front", CollisionTrigger::Sensor::Front},
            {"Right", CollisionTrigger::Sensor::Right},
            {"Left", CollisionTrigger::Sensor::Left},
            {"RightBlocking", CollisionTrigger::Sensor::RightBlocking},
            {"LeftBlocking", CollisionTrigger::Sensor::LeftBlocking},
        };
        for (const auto& [name, kind] : kinds) {
            SceneObject& sensor = sensors.AddChild(name);
            // The five boxes start out alike and none is positioned here; the sensor type is what
            // tells them apart.
            SensorBox(sensor, {1, 1.4f, 1});
            sensor.Add<CollisionTrigger>().SensorType = kind;
        }
        // Not the same set as the sensed layers below: complex static objects count here but are
        // not sensed, while people are sensed but do not count here.
        autopilot.DropPassengersBlockingLayer = {Layer::SimpleStaticObject, Layer::ComplexStaticObject,
                                                 Layer::BigDynamic};
        // Walls, cars and people; never the road it drives on, nor the lamp posts and trees along the kerb, which a
        // car cutting a corner passes close by: braking or holding the wheel straight for them would take it across
        // the pavement.
        autopilot.SensedLayers = {Layer::Default, Layer::SimpleStaticObject, Layer::BigDynamic, Layer::Character};
    });
}

void AddTrafficVehicles(Game::Traffic::TrafficManager& traffic) {
    // The manager's fields take mutable objects while templates are handed out const, hence the
    // casts here and below. The template is shared, so a change made through such a reference
    // would reach its other users.
    traffic.m_CitizenSpawnVehicles.m_AutoPilotPrefab = &const_cast<SceneObject&>(TrafficDriverTemplate());
    for (const auto& [name, weight] : CitizenCars) {
        const Ref<SceneObject> car = &const_cast<SceneObject&>(CarTemplate(FindCarModel(name)));
        // The list has no weights, so a car is entered as many times as its weight. The table
        // makes 95 entries, 26 of them saloons and 3 ambulances, or about 27% and 3% of an even
        // draw. Fractions are cut off, so a weight below 1 would add no car.
        for (int k = 0; k < static_cast<int>(weight); ++k) traffic.m_CitizenSpawnVehicles.m_VehicleList.Add(car);
    }
    Game::Traffic::SpawnVehicleList police;
    police.m_AutoPilotPrefab = &const_cast<SceneObject&>(PoliceAutopilotTemplate());
    const Ref<SceneObject> policeCar = &const_cast<SceneObject&>(CarTemplate(FindCarModel("PoliceCar")));
    police.m_VehicleList.Add(policeCar);
    // Copies `police`, so its prefab and car must be set before this, and replaces whatever
    // details the list held.
    traffic.m_CopsSpawnList.m_Details = {police};

    auto& drivers = traffic.GetObject().AddChild("VehicleDriversWeight").Add<Game::Traffic::VehicleDriversWeight>();
    const std::vector<Ref<SceneObject>> riders = Npc::RiderTemplates();
    const std::vector<People::Outfit>& outfits = People::CivilianOutfits();
    Game::Traffic::PrefabDistribution citizens;
    // There must be at least as many outfits as riders, since the index counts down from the end:
    // with 10 outfits and 3 riders it takes 9, 8 and 7.
    for (std::size_t k = 0; k < riders.size(); ++k) {
        // The riders wear the last outfits of the townspeople, the first rider the very last.
        const People::Outfit& look = outfits[outfits.size() - 1 - k];
        citizens.Chances.push_back({&const_cast<SceneObject&>(DriverTemplate(riders[k]->Name(), *riders[k], look)), 1});
    }
    // Each rider weighs 1, so all are equally likely. This has to come before the loop below,
    // which stores a copy of the distribution for each car.
    citizens.Normalize();
    // The first rider doubles as the fallback; without riders it stays unset.
    if (!citizens.Chances.empty()) drivers.DefaultDriver = citizens.Chances.front().Prefab;
    for (const auto& [name, weight] : CitizenCars) {
        drivers.VehicleDistributions.push_back({&const_cast<SceneObject&>(CarTemplate(FindCarModel(name))), citizens});
    }
    Game::Traffic::PrefabDistribution officers;
    const SceneObject& officer = Npc::PoliceTemplate();
    officers.Chances.push_back(
        {&const_cast<SceneObject&>(DriverTemplate(officer.Name(), officer, People::PoliceOutfit())), 1});
    // Uses the very reference that went into the police spawn list, and its only candidate is the
    // officer, so no citizen is listed for a police car.
    drivers.VehicleDistributions.push_back({policeCar, officers.Normalize()});
    traffic.VehicleDriversWeight = drivers;
}

}  // namespace Content::Vehicles
