#include "content/vehicles/TrafficCrew.h"

#include "content/npc/NpcTemplates.h"
#include "content/people/Hero.h"
#include "content/people/HeroGraph.h"
#include "content/people/Outfits.h"
#include "content/sounds/Synth.h"
#include "content/vehicles/CarModels.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/drivers/DummyDriver.h"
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

/// A two-tone wail that sweeps up and down once a second, looping without a step.
Engine::AudioClip SirenWail() {
    Synth::Buffer wail(2.0f);
    wail.AddTone(620, 1240, 0.45f, 0, 1, 1000);
    wail.AddTone(1240, 620, 0.45f, 1, 1, 1000);
    wail.AddTone(1240, 2480, 0.12f, 0, 1, 1000);
    wail.AddTone(2480, 1240, 0.12f, 1, 1, 1000);
    return wail.Finish("Siren", 0.6f);
}

AudioSource& Voice(SceneObject& object, float far) {
    AudioSource& source = object.Add<AudioSource>();
    source.SetLoops(true);
    source.SetPositional(true);
    source.SetDistances(5, far);
    source.SetPlaysOnEnable(false);
    return source;
}

BoxCollider& SensorBox(SceneObject& object, Vec3 size) {
    object.SetLayer(Layer::CollisionSensor);
    BoxCollider& box = object.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
    return box;
}

/// The beacons of the car and the siren's wail go on together while the autopilot chases, and off when it leaves.
void Siren(const Ref<Autopilot>& autopilot, const Ref<AudioSource>& wail, bool on) {
    if (!autopilot) return;
    if (const Ref<Game::Vehicle::DrivableVehicle> car = autopilot->Vehicle()) {
        if (const Ref<Transform> beacons = car->GetTransform().FindChild("Lights/Beacons")) {
            beacons->GetObject().SetActive(on);
        }
    }
    if (!wail) return;
    if (on) {
        wail->Play();
    } else {
        wail->Stop();
    }
}

/// The model sitting at the wheel: the rig dressed in the driver's clothes and posed as the seated clip begins.
const SceneObject& SeatedModel(const std::string& name, const People::Outfit& look) {
    return Template(name + "Seated", [&](SceneObject& root) {
        SceneObject& model = root.AddChild("Model");
        People::DressModel(model, look);
        const std::shared_ptr<const Engine::AnimationClip> seated = People::SeatedClip();
        for (const Engine::BoneCurves& curves : seated->Bones) {
            const Ref<Transform> bone = model.GetTransform().FindDescendant(curves.Bone);
            if (!bone) continue;
            if (!curves.Position.empty()) bone->SetLocalPosition(curves.Position.front().Level);
            if (!curves.Rotation.empty()) bone->SetLocalRotation(curves.Rotation.front().Level);
        }
    });
}

}  // namespace

const SceneObject& TrafficDriverTemplate() {
    return Template("TrafficDriver", [](SceneObject& root) {
        auto& driver = root.Add<Game::Traffic::TrafficDriver>();
        // As wide as a lane's car, from the bumper up past a walker's head; its length follows the speed.
        SensorBox(root, {1.7f, 1.4f, Game::Traffic::TrafficDriver::MinTriggerSize});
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
            SensorBox(sensor, {1, 1.4f, 1});
            sensor.Add<CollisionTrigger>().SensorType = kind;
        }
        autopilot.DropPassengersBlockingLayer = {Layer::SimpleStaticObject, Layer::ComplexStaticObject,
                                                 Layer::BigDynamic};
        // Walls, poles, cars and people; never the road it drives on.
        autopilot.SensedLayers = {Layer::Default, Layer::SimpleStaticObject, Layer::ComplexStaticObject,
                                  Layer::BigDynamic, Layer::Character};
        SceneObject& siren = root.AddChild("Siren");
        AudioSource& wail = Voice(siren, 120);
        wail.SetClip(SirenWail());
        const Ref<Autopilot> self = autopilot;
        const Ref<AudioSource> sound = wail;
        autopilot.m_OnInit.Add([self, sound] { Siren(self, sound, true); });
        autopilot.m_DeInit.Add([self, sound] { Siren(self, sound, false); });
    });
}

const SceneObject& DriverTemplate(const std::string& name, const SceneObject& npc, const People::Outfit& look) {
    return Template(name + "Driver", [&](SceneObject& root) {
        auto& driver = root.Add<Game::Vehicle::DummyDriver>();
        driver.DriverModel = SeatedModel(name, look);
        driver.DriverNPC = npc;
    });
}

void AddTrafficVehicles(Game::Traffic::TrafficManager& traffic) {
    traffic.m_CitizenSpawnVehicles.m_AutoPilotPrefab = &const_cast<SceneObject&>(TrafficDriverTemplate());
    for (const auto& [name, weight] : CitizenCars) {
        const Ref<SceneObject> car = &const_cast<SceneObject&>(CarTemplate(FindCarModel(name)));
        for (int k = 0; k < static_cast<int>(weight); ++k) traffic.m_CitizenSpawnVehicles.m_VehicleList.Add(car);
    }
    Game::Traffic::SpawnVehicleList police;
    police.m_AutoPilotPrefab = &const_cast<SceneObject&>(PoliceAutopilotTemplate());
    const Ref<SceneObject> policeCar = &const_cast<SceneObject&>(CarTemplate(FindCarModel("PoliceCar")));
    police.m_VehicleList.Add(policeCar);
    traffic.m_CopsSpawnList.m_Details = {police};

    auto& drivers = traffic.GetObject().AddChild("VehicleDriversWeight").Add<Game::Traffic::VehicleDriversWeight>();
    const std::vector<Ref<SceneObject>> riders = Npc::RiderTemplates();
    const std::vector<People::Outfit>& outfits = People::CivilianOutfits();
    Game::Traffic::PrefabDistribution citizens;
    for (std::size_t k = 0; k < riders.size(); ++k) {
        // The riders wear the last outfits of the townspeople, the first rider the very last.
        const People::Outfit& look = outfits[outfits.size() - 1 - k];
        citizens.Chances.push_back({&const_cast<SceneObject&>(DriverTemplate(riders[k]->Name(), *riders[k], look)), 1});
    }
    citizens.Normalize();
    if (!citizens.Chances.empty()) drivers.DefaultDriver = citizens.Chances.front().Prefab;
    for (const auto& [name, weight] : CitizenCars) {
        drivers.VehicleDistributions.push_back({&const_cast<SceneObject&>(CarTemplate(FindCarModel(name))), citizens});
    }
    Game::Traffic::PrefabDistribution officers;
    const SceneObject& officer = Npc::PoliceTemplate();
    officers.Chances.push_back(
        {&const_cast<SceneObject&>(DriverTemplate(officer.Name(), officer, People::PoliceOutfit())), 1});
    drivers.VehicleDistributions.push_back({policeCar, officers.Normalize()});
    traffic.VehicleDriversWeight = drivers;
}

}  // namespace Content::Vehicles
