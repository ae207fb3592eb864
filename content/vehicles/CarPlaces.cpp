#include "content/vehicles/CarPlaces.h"

#include "content/makers/MeshMaker.h"
#include "content/vehicles/CarModels.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/vehicles/garage/GarageSensor.h"

namespace Content::Vehicles {

Game::Vehicle::GarageSensor& AddGarageSlot(SceneObject& city, Vec3 garageFront) {
    // Parked along the street like the cars beside it, its driver's door towards the sidewalk's middle. The volume is
    // the respawner's sibling, as a respawner clears away the model it stands on when it first spawns.
    SceneObject& slot = city.AddChild("GarageSlot");
    slot.GetTransform().SetPose(garageFront + Vec3(0, 0.05f, 1.2f), FromEuler(0, 90, 0));
    SceneObject& car = slot.AddChild("Car");
    car.SetActive(false);  // the respawner spawns as it is switched on, once it knows what
    Game::ControlableObjectRespawner& respawner = car.Add<Game::ControlableObjectRespawner>();
    respawner.ObjectPrefab = &CarTemplate(FindCarModel("OffRoader"));
    respawner.RespawnTime = 30;
    SceneObject& volume = slot.AddChild("Volume", {0, 1.2f, 0});
    volume.SetLayer(Layer::CollisionSensor);
    BoxCollider& box = volume.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({3, 2, 6});
    Game::Vehicle::GarageSensor& sensor = volume.Add<Game::Vehicle::GarageSensor>();
    sensor.GarageRespawner = respawner;
    car.SetActive(true);
    return sensor;
}

void AddBoosterPad(SceneObject& city, Vec3 approach) {
    const Vec3 at = approach + Vec3(6, 0.02f, 0);
    SceneObject& pad = city.AddChild("BoosterPad");
    pad.GetTransform().SetPosition(at);
    pad.SetTag(Tags::Booster);
    BoxCollider& trigger = pad.Add<BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({3, 1, 4});
    trigger.SetCenter({0, 0.5f, 0});
    // Orange chevrons pointing up the ramp on a dark plate.
    Makers::MeshMaker plate;
    plate.Box({{-1.5f, 0, -2}, {1.5f, 0.03f, 2}}, Color::Hex(0x2b2f33));
    for (int k = 0; k < 3; ++k) {
        const float x = -0.9f + float(k) * 0.8f;
        for (float side : {-1.0f, 1.0f}) {
            // Each arm runs from the chevron's tip back and out to one side.
            plate.Transform = glm::rotate(glm::translate(Mat4(1), Vec3(x, 0, side * 0.75f)), -side * 0.55f, Axis::Up);
            plate.Box({{-0.16f, 0.03f, -0.8f}, {0.16f, 0.04f, 0.8f}}, Color::Hex(0xf59a23));
        }
    }
    plate.Transform = Mat4(1);
    pad.Add<MeshRenderer>(plate.Finish("Booster pad"), Material::Make(Colors::White, "BoosterPad"));
}

}  // namespace Content::Vehicles
