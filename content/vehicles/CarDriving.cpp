#include "content/vehicles/CarDriving.h"

#include "content/sounds/Synth.h"
#include "content/vehicles/CarMeshes.h"
#include "content/vehicles/CarModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/modes/VehicleCameraMode.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/specific/VehicleSpecific.h"

namespace Content::Vehicles {

namespace {

using namespace Game::Vehicle;

RandomStream& Noise() {
    static RandomStream stream(0x43'41'52);
    return stream;
}

/// A one-second loop of a four-stroke hum: a low buzz with its octave and a breath of intake noise. Whole cycles of
/// every partial fit the second, so that the loop closes without a step.
Engine::AudioClip EngineLoop() {
    Synth::Buffer engine(1.0f);
    engine.AddBuzz(60, 0.5f, 0, 1, 0.55f);
    engine.AddBuzz(120, 0.22f, 0, 1, 0.3f);
    engine.AddTone(30, 30, 0.25f, 0, 1, 1000);
    engine.AddNoise(Noise(), 0.08f, 0, 1, 1000, 900, 80);
    return engine.Finish("CarEngine", 0.5f);
}

Engine::AudioClip GearShiftClunk() {
    Synth::Buffer shift(0.18f);
    shift.AddNoise(Noise(), 0.5f, 0, 0.18f, 0.03f, 1400, 100);
    shift.AddTone(140, 90, 0.4f, 0, 0.12f, 0.03f);
    return shift.Finish("CarGearShift", 0.5f);
}

/// Rubber sliding on asphalt: a high, narrow hiss that wavers.
Engine::AudioClip TyreSqueal() {
    Synth::Buffer squeal(1.0f);
    squeal.AddNoise(Noise(), 0.5f, 0, 1, 1000, 3600, 1800);
    squeal.AddTone(1850, 1850, 0.12f, 0, 1, 1000);
    squeal.AddTone(2210, 2210, 0.08f, 0, 1, 1000);
    return squeal.Finish("CarTyres", 0.45f);
}

AudioSource& Voice(SceneObject& parent, std::string name, bool loops) {
    AudioSource& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.SetLoops(loops);
    source.SetPositional(true);
    source.SetDistances(4, 60);
    source.SetPlaysOnEnable(false);
    return source;
}

/// Sparks thrown back along a scrape.
const SceneObject& ScratchTemplate() {
    return Template("CarScratch", [](SceneObject& root) {
        ParticleSystem& sparks = root.Add<ParticleSystem>();
        sparks.Looping = false;
        sparks.Duration = 0.2f;
        sparks.Rate = 0;
        sparks.Bursts = {{0, 24}};
        sparks.Lifetime = {0.15f, 0.4f};
        sparks.Speed = {3, 8};
        sparks.Size = {0.04f, 0.08f};
        sparks.ConeAngle = 25;
        sparks.GravityScale = 1;
        sparks.StartColor = Color::Hex(0xffd27a);
        sparks.ColorOverLife = {{0, Colors::White}, {1, Color{1, 0.5f, 0.1f, 0}}};
    });
}

void BuildController(SceneObject& root) {
    CarController& controller = root.Add<CarController>();
    controller.ScratchParticles = &ScratchTemplate();
    root.Add<VehicleSound>();
    controller.EngineAudioSource = Voice(root, "Engine", true);
    controller.BrakeAudioSource = Voice(root, "Tyres", false);
}

/// The model's record: a lit copy of its brake lamps over the car's own, in the car's space, and its sounds.
const CarSpecific& SpecificTemplate(const CarModel& model, const CarLayout& layout, const CarMeshes& meshes) {
    const SceneObject& record = Template(model.Name + "Driving", [&](SceneObject& root) {
        CarSpecific& specific = root.Add<CarSpecific>();
        specific.Name = model.Listing;
        SceneObject& lamps = root.AddChild("BrakeLights");
        lamps.Add<MeshRenderer>(meshes.TailLights, CarLook().TailLamp);
        lamps.SetActive(false);
        specific.Taillights.push_back(lamps);
        specific.EngineSounds = {CarVoice().Engine};
        specific.GearShiftSound = CarVoice().GearShift;
        specific.BrakeSound = CarVoice().Brake;
        specific.MaxLength = 2 * layout.HalfLength;
        specific.MaxWidth = 2 * layout.HalfWidth;
        specific.MaxHeight = model.Roof;
        specific.GetOutAnimationTime = 1;
        // The hero's body while he drives sits where he does; an NPC driver's rides on his seated hips.
        specific.PlayerDriverStatusPosition = layout.DriverSeat();
    });
    return *record.Find<CarSpecific>();
}

/// A box through the cabin that counts the water volumes the car is in, so that a car in deep water drowns.
Game::WaterSensor& AddWaterSensor(SceneObject& root, const CarModel& model, const CarLayout& layout) {
    SceneObject& sensor = root.AddChild("WaterSensor");
    BoxCollider& box = sensor.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({2 * layout.CabinHalfWidth, model.Roof - model.Bottom, 2 * layout.HalfLength - 0.4f});
    box.SetCenter({0, (model.Roof + model.Bottom) / 2, 0});
    return sensor.Add<Game::WaterSensor>();
}

Ref<Transform> Point(SceneObject& root, std::string_view name) {
    return root.GetTransform().FindChild("Points/" + std::string(name));
}

}  // namespace

const SceneObject& CarControllerTemplate() {
    return Template("CarController", BuildController);
}

const CarSounds& CarVoice() {
    static const CarSounds sounds{EngineLoop(), GearShiftClunk(), TyreSqueal()};
    return sounds;
}

void MakeDrivable(SceneObject& root, SceneObject& hull, const CarModel& model, const CarLayout& layout,
                  const CarMeshes& meshes) {
    DrivableCar& car = root.Add<DrivableCar>();
    car.VehicleControllerPrefab = &CarControllerTemplate();
    car.VehicleSpecificPrefab = &SpecificTemplate(model, layout, meshes);
    VehicleSound& sounds = root.Add<VehicleSound>();
    sounds.EngineSounds = {CarVoice().Engine};
    sounds.GearShiftSound = CarVoice().GearShift;
    car.SoundsPrefab = sounds;
    car.ExitLeftMinDistance = car.ExitRightMinDistance = layout.HalfWidth + 0.8f;
    // A knock at town speed dents the car; only a few hard ones, or a fire, finish it.
    car.DamagePerSpeed = 5;
    car.WaterSensor = AddWaterSensor(root, model, layout);
    VehiclePointsContainer& points = car.VehiclePoints;
    points.CenterOfMass = Point(root, "CenterOfMass");
    points.DriverPosition = Point(root, "DriverPosition");
    points.TrafficDriverPosition = Point(root, "TrafficDriverPosition");
    points.EnterFromPositions = {Point(root, "LeftDoorEntry"), Point(root, "RightDoorEntry"),
                                 Point(root, "DraggedOutDriver"), Point(root, "DraggingPlayer"), Point(root, "Corpse")};
    points.leftHandIkPoint = Point(root, "LeftHandIk");
    points.rightHandIkPoint = Point(root, "RightHandIk");
    hull.Add<VehicleSource>();
    SteeringWheels& steering = root.Add<SteeringWheels>();
    for (const char* front : {"Wheels/WheelFrontLeft", "Wheels/WheelFrontRight"}) {
        steering.Wheels.push_back(root.GetTransform().FindChild(front)->GetObject().Find<WheelCollider>());
    }
    Game::GlobalComponent::AdjustCameraOffsets& camera = root.Add<Game::GlobalComponent::AdjustCameraOffsets>();
    camera.distanceOffset = 0.5f;
    camera.hieghtOffset = 0.2f;
    camera.maxDistance = 2.5f;
}

}  // namespace Content::Vehicles
