// Pictures of the cars: the line-up from ahead and from behind with their lights on, a close look with the doors
// open and the front wheels steered, one from the side, and the wrecks.

#include "content/vehicles/CarModels.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "tools/harness/Picture.h"
#include "tools/harness/Stage.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {
using namespace Engine;
using namespace Content::Vehicles;

constexpr float Spacing = 2.7f;  ///< Metres between neighbours in the line-up.
constexpr float Apart = 10;      ///< Metres between the close-ups, so that no neighbour stands in the view.

void SetTheScene() {
    // Asphalt darker than the haze at the horizon, under every close-up, so that a car seen from the side stands on
    // something.
    SceneObject::Create("Ground").Add<MeshRenderer>(Mesh::Plane({400, 400}), Material::Make(Color::Hex(0x5f646c)));
    for (int line = -12; line <= 12; ++line) {
        SceneObject& mark = SceneObject::Create("Mark");
        mark.GetTransform().SetPosition({float(line) * Spacing + Spacing / 2, 0.003f, 0});
        mark.Add<MeshRenderer>(Mesh::Plane({0.12f, 5.5f}), Material::Make(Color::Hex(0xe8e6df)));
    }
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetRotation(FromEuler(50, 35, 0));
    sun.Add<Light>().ShadowStrength = 0.6f;
}

void Aim(Camera& camera, Vec3 position, Vec3 target) {
    camera.GetTransform().SetPose(position, LookRotation(target - position));
}

/// A copy of the template standing still: its physics is switched off, so that it keeps the pose it is given.
SceneObject& Park(const SceneObject& original, Vec3 at, float yaw) {
    SceneObject& car = Instantiate(original, {.Position = at, .Rotation = FromEuler(0, yaw, 0)});
    if (const Ref<RigidBody> body = car.Find<RigidBody>()) body->SetKinematic(true);
    return car;
}

void Switch(SceneObject& car, std::string_view path, bool on) {
    if (const Ref<Transform> part = car.GetTransform().FindChild(path)) part->GetObject().SetActive(on);
}

void Turn(SceneObject& car, std::string_view path, float yaw) {
    if (const Ref<Transform> part = car.GetTransform().FindChild(path)) part->SetLocalRotation(FromEuler(0, yaw, 0));
}

void Draw(Harness::Stage& stage, const std::filesystem::path& file) {
    stage.AdvanceFrames(1);
    Harness::DrawToPng(file, 1280, 720);
}

void DrawLineUp(const std::filesystem::path& folder) {
    Harness::Stage stage;
    SetTheScene();
    const auto models = CarModels();
    const float first = -Spacing * float(models.size() - 1) / 2;
    for (std::size_t i = 0; i < models.size(); ++i) {
        SceneObject& car = Park(CarTemplate(models[i]), {first + Spacing * float(i), 0, 0}, 0);
        for (std::string_view lamp : {"Lights/HeadLights", "Lights/TailLights", "Lights/Beacons"}) {
            Switch(car, lamp, true);
        }
    }
    Camera& camera = LookFrom({-6, 7, 21}, {1, 0.6f, 0}, 40);
    Draw(stage, folder / "cars-lineup.png");
    Aim(camera, {6, 7, -21}, {-1, 0.6f, 0});
    Draw(stage, folder / "cars-lineup-back.png");
    // Far enough back for all of them, end to end, at the long lens that keeps their faces square on.
    Aim(camera, {0, 1.2f, 30}, {0, 0.9f, 0});
    camera.FieldOfView = 26;
    Draw(stage, folder / "cars-lineup-front.png");
}

void DrawCloseUps(const std::filesystem::path& folder) {
    Harness::Stage stage;
    SetTheScene();
    const auto models = CarModels();
    for (std::size_t i = 0; i < models.size(); ++i) {
        SceneObject& car = Park(CarTemplate(models[i]), {Apart * float(i), 0, 0}, 0);
        Turn(car, "LeftDoor", 60);
        Turn(car, "RightDoor", -60);
        for (std::string_view wheel : {"Wheels/WheelFrontLeft/Model", "Wheels/WheelFrontRight/Model"}) {
            Turn(car, wheel, 25);
        }
        Park(CarWreckTemplate(models[i]), {Apart * float(i), 0, -9}, 20);
    }
    Camera& camera = LookFrom({}, {}, 40);
    for (std::size_t i = 0; i < models.size(); ++i) {
        const Vec3 at{Apart * float(i), 0, 0};
        Aim(camera, at + Vec3(-5, 2.2f, 4.5f), at + Vec3(0, 0.8f, 0));
        Draw(stage, folder / fmt::format("car-{}.png", models[i].Name));
        Aim(camera, at + Vec3(-7, 1.2f, 0.01f), at + Vec3(0, 0.8f, 0));
        Draw(stage, folder / fmt::format("car-{}-side.png", models[i].Name));
        Aim(camera, at + Vec3(-4.5f, 2.5f, -4.5f), at + Vec3(0, 0.7f, -9));
        Draw(stage, folder / fmt::format("car-{}-wreck.png", models[i].Name));
    }
}

/// A car driven in a tight circle on its physics: its tyres steer, roll and ride on their springs as the body leans.
void DrawDriving(const std::filesystem::path& folder) {
    Harness::Stage stage;
    SetTheScene();
    SceneObject& ground = SceneObject::Create("Solid ground");
    ground.SetLayer(Game::Layer::Terrain);
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>().SetSize({120, 1, 120});
    SceneObject& car = Instantiate(CarTemplate(FindCarModel("SportsCar")), {.Position = Vec3(0, 0.05f, 0)});
    for (const Ref<WheelCollider>& wheel : car.FindAllInChildren<WheelCollider>()) {
        wheel->MotorTorque = 260;
        if (wheel->Name().starts_with("WheelFront")) wheel->SteerAngle = 30;
    }
    stage.AdvanceSeconds(3);
    const Transform& body = car.GetTransform();
    const Vec3 at = body.Position();
    Camera& camera =
        LookFrom(at + body.Forward() * 5.5f - body.Right() * 3.5f + Vec3(0, 1.3f, 0), at + Vec3(0, 0.5f, 0), 40);
    Draw(stage, folder / "car-driving.png");
    Aim(camera, at + body.Forward() * 0.8f - body.Right() * 4.5f + Vec3(0, 0.6f, 0), at + body.Forward() * 1.3f);
    camera.FieldOfView = 30;
    Draw(stage, folder / "car-driving-wheel.png");
}

const bool lineUp = AddToGallery("cars-lineup", DrawLineUp);
const bool driving = AddToGallery("cars-driving", DrawDriving);
const bool closeUps = AddToGallery("cars-closeups", DrawCloseUps);

}  // namespace
}  // namespace Playtest
