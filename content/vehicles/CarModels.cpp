/*
 * Turns a row of car measurements into two object trees, the drivable car and its burnt wreck.
 * `CarTemplate` and `CarWreckTemplate` pass `BuildCar` or `BuildWreck` to `Template`; both
 * builders first derive a layout from the row, then meshes from the layout, and hand them to
 * shared helpers that attach body, doors and wheels to the root. `drop`, zero for the whole car,
 * carries the distance a wreck sinks through those helpers. Children are looked up by name after
 * they are built, so the names are part of the contract. Layers are set over the whole tree near
 * the end, and the exceptions follow.
 */
#include "content/vehicles/CarModels.h"

#include <stdexcept>

#include "content/vehicles/CarDamage.h"
#include "content/vehicles/CarDriving.h"
#include "content/vehicles/CarMeshes.h"
#include "content/vehicles/PoliceCar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/vehicles/controllers/SimpleWheelController.h"

namespace Content::Vehicles {

namespace {

using enum CarExtra;
using Game::Vehicle::VehicleList;

// clang-format off
const CarModel Models[] = {
    {.Name = "Saloon", .Listing = VehicleList::Universal,
     .Length = 4.5f, .Width = 1.8f, .Bottom = 0.3f, .Belt = 0.92f, .Roof = 1.42f,
     .NoseDrop = 0.12f, .TailDrop = 0.06f, .ScreenFoot = 0.55f, .ScreenRake = 0.62f, .RearFoot = -1.35f,
     .RearRake = 0.5f, .DoorLength = 1.1f, .WheelBase = 2.65f, .WheelRadius = 0.35f, .Mass = 1500,
     .Paint = Color::Hex(0x3f6fa8), .Second = Color::Hex(0xe8e8e4), .Rim = Color::Hex(0xc8ccd0),
     .Extras = RearWindows},
    {.Name = "Hatchback", .Listing = VehicleList::MamasCar,
     .Length = 3.9f, .Width = 1.72f, .Bottom = 0.3f, .Belt = 0.93f, .Roof = 1.5f,
     .NoseDrop = 0.15f, .TailDrop = 0.03f, .ScreenFoot = 0.62f, .ScreenRake = 0.62f, .RearFoot = -1.86f,
     .RearRake = 0.22f, .DoorLength = 1.05f, .WheelBase = 2.45f, .WheelRadius = 0.33f, .Mass = 1400,
     .Paint = Color::Hex(0xd9573b), .Second = Color::Hex(0xe8e8e4), .Rim = Color::Hex(0x9aa0a6),
     .Extras = RearWindows},
    {.Name = "Taxi", .Listing = VehicleList::Taxi,
     .Length = 4.6f, .Width = 1.8f, .Bottom = 0.3f, .Belt = 0.94f, .Roof = 1.48f,
     .NoseDrop = 0.12f, .TailDrop = 0.04f, .ScreenFoot = 0.6f, .ScreenRake = 0.58f, .RearFoot = -2.0f,
     .RearRake = 0.18f, .DoorLength = 1.1f, .WheelBase = 2.7f, .WheelRadius = 0.35f, .Mass = 1500,
     .Paint = Color::Hex(0xf2c230), .Second = Color::Hex(0x26282c), .Rim = Color::Hex(0x3a3d42),
     .Extras = RearWindows | TaxiSign},
    {.Name = "Van", .Listing = VehicleList::Van,
     .Length = 4.9f, .Width = 1.95f, .Bottom = 0.35f, .Belt = 1.05f, .Roof = 2.1f,
     .NoseDrop = 0.22f, .TailDrop = 0.0f, .ScreenFoot = 1.45f, .ScreenRake = 0.62f, .RearFoot = -2.43f,
     .RearRake = 0.04f, .DoorLength = 1.0f, .WheelBase = 3.1f, .WheelRadius = 0.36f, .Mass = 1600,
     .Paint = Color::Hex(0x4a9a8c), .Second = Color::Hex(0xe8e8e4), .Rim = Color::Hex(0xd0d2d4),
     .Extras = None},
    {.Name = "OffRoader", .Listing = VehicleList::Jeep,
     .Length = 4.4f, .Width = 1.9f, .Bottom = 0.45f, .Belt = 1.15f, .Roof = 1.85f,
     .NoseDrop = 0.08f, .TailDrop = 0.02f, .ScreenFoot = 0.75f, .ScreenRake = 0.35f, .RearFoot = -2.1f,
     .RearRake = 0.08f, .DoorLength = 1.05f, .WheelBase = 2.7f, .WheelRadius = 0.42f, .Mass = 1600,
     .Paint = Color::Hex(0x6b7a3a), .Second = Color::Hex(0x2c2e30), .Rim = Color::Hex(0x2c2e30),
     .Extras = RearWindows | RoofRack | SpareWheel | BullBar},
    {.Name = "SportsCar", .Listing = VehicleList::Alpine,
     .Length = 4.3f, .Width = 1.9f, .Bottom = 0.22f, .Belt = 0.78f, .Roof = 1.16f,
     .NoseDrop = 0.17f, .TailDrop = 0.04f, .ScreenFoot = 0.35f, .ScreenRake = 0.75f, .RearFoot = -1.3f,
     .RearRake = 0.7f, .DoorLength = 1.0f, .WheelBase = 2.55f, .WheelRadius = 0.34f, .Mass = 1350,
     .Paint = Color::Hex(0xf08a24), .Second = Color::Hex(0x222427), .Rim = Color::Hex(0x2a2c30),
     .Extras = Spoiler},
    {.Name = "Ambulance", .Listing = VehicleList::Ambulance,
     .Length = 5.1f, .Width = 2.0f, .Bottom = 0.36f, .Belt = 1.08f, .Roof = 2.3f,
     .NoseDrop = 0.22f, .TailDrop = 0.0f, .ScreenFoot = 1.5f, .ScreenRake = 0.6f, .RearFoot = -2.53f,
     .RearRake = 0.03f, .DoorLength = 1.0f, .WheelBase = 3.2f, .WheelRadius = 0.36f, .Mass = 1700,
     .Paint = Color::Hex(0xf4f4f0), .Second = Color::Hex(0xd8342c), .Rim = Color::Hex(0xc8ccd0),
     .Extras = MedicBar},
    {.Name = "PoliceCar", .Listing = VehicleList::Police,
     .Length = 4.6f, .Width = 1.82f, .Bottom = 0.29f, .Belt = 0.9f, .Roof = 1.4f,
     .NoseDrop = 0.14f, .TailDrop = 0.06f, .ScreenFoot = 0.5f, .ScreenRake = 0.66f, .RearFoot = -1.4f,
     .RearRake = 0.55f, .DoorLength = 1.1f, .WheelBase = 2.7f, .WheelRadius = 0.35f, .Mass = 1550,
     .Paint = Color::Hex(0x25355a), .Second = Color::Hex(0xf2f2ee), .Rim = Color::Hex(0xb8bec4),
     .Extras = RearWindows | PoliceBar},
};
// clang-format on

constexpr std::string_view PointNames[] = {"CenterOfMass",   "DriverPosition", "TrafficDriverPosition",
                                           "LeftDoorEntry",  "RightDoorEntry", "DraggedOutDriver",
                                           "DraggingPlayer", "Corpse",         "LeftHandIk",
                                           "RightHandIk"};
// Indexed by the same `k` as `CarLayout::WheelCentre`, so the two orders must stay alike: front
// left, front right, rear left, rear right.
constexpr const char* WheelNames[] = {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"};

// Adds a child that shows one mesh, with `at` in the parent's space. Returning the child lets
// callers hang glass on it or switch it off.
SceneObject& Drawn(SceneObject& parent, std::string name, std::shared_ptr<Engine::Mesh> mesh,
                   std::shared_ptr<Engine::Material> material, Vec3 at = {}) {
    SceneObject& object = parent.AddChild(std::move(name), at);
    object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

/// The body's collision shape: the tub and the cabin above it, lowered by `drop` on a wreck.
void AddShell(SceneObject& root, const CarLayout& l, float drop) {
    const CarModel& c = *l.Model;
    BoxCollider& tub = root.Add<BoxCollider>();
    // The height grows by `drop` while the top sinks by `drop`, so the underside goes down twice
    // as far. A saloon's tub spans 0.3 to 0.92 whole; as a wreck with a drop of 0.12 it spans 0.06
    // to 0.80, where the lowered cabin box begins.
    tub.SetSize({2 * l.HalfWidth, c.Belt - c.Bottom + drop, 2 * l.HalfLength});
    tub.SetCenter({0, (c.Belt + c.Bottom - drop) / 2 - drop, 0});
    BoxCollider& cabin = root.Add<BoxCollider>();
    // Measured at the belt, where the cabin is longest. Both windows lean inwards above it, so the
    // box reaches past the glass near the roof.
    const float front = l.ScreenAt(c.Belt), back = l.RearAt(c.Belt);
    cabin.SetSize({2 * l.CabinHalfWidth, c.Roof - c.Belt, front - back});
    cabin.SetCenter({0, (c.Roof + c.Belt) / 2 - drop, (front + back) / 2});
}

/// The body on the root; its collision shape on `shell`, which may be the root or a child of it.
void AddBody(SceneObject& root, SceneObject& shell, const CarLayout& l, float mass, float drop) {
    RigidBody& body = root.Add<RigidBody>();
    body.SetMass(mass);
    // Only 0.1 above the underside, which makes the car hard to tip over: 0.4 for a whole saloon,
    // 0.28 for its wreck.
    body.SetCenterOfMass({0, l.Model->Bottom + 0.1f - drop, 0});
    AddShell(shell, l, drop);
}

// The doors are children of the root, not of "Body", so they don't inherit a wreck's lowered body
// and each hinge has to be lowered by the same `drop`.
void AddDoors(SceneObject& root, const CarMeshes& meshes, const CarLayout& l, float drop,
              const std::shared_ptr<Engine::Material>& paint) {
    for (int index : {0, 1}) {
        SceneObject& door = Drawn(root, index == 0 ? "LeftDoor" : "RightDoor", meshes.Door[index], paint,
                                  l.Hinge[index] - Vec3(0, drop, 0));
        // The glass mesh may be empty but not null, since it is dereferenced here. As a child of
        // the door, the pane swings with it.
        if (!meshes.DoorGlass[index]->Indices.empty()) {
            Drawn(door, "Glass", meshes.DoorGlass[index], CarLook().Glass);
        }
    }
}

/// Wheel objects at the top of their travel, each with its tyre as its first child, resting where the car's weight
/// puts it.
void AddWheels(SceneObject& root, const CarMeshes& meshes, const CarLayout& l, bool colliders) {
    SceneObject& wheels = root.AddChild("Wheels");
    for (int k = 0; k < 4; ++k) {
        const Vec3 centre = l.WheelCentre[k];
        SceneObject& wheel = wheels.AddChild(WheelNames[k], {centre.x, l.WheelNodeHeight, centre.z});
        // There is one wheel mesh per side, shared by front and rear, because the outer face must
        // point away from the car. The sign of x picks it.
        const int side = centre.x < 0 ? 0 : 1;
        // `colliders` also tells a whole car from a wreck: false gives burnt material, bare rims
        // and no suspension.
        const auto& material = colliders ? CarLook().Body : CarLook().Burnt;
        // A bare rim is smaller than its tyre was.
        const float height = colliders ? centre.y : 0.68f * l.Model->WheelRadius;
        // Subtracting the node's height puts the mesh centre at `height` above the car's origin,
        // wherever the node stands. A saloon wreck's rim centre is at 0.68 * 0.35 = 0.238.
        Drawn(wheel, "Model", meshes.Wheel[side], material, {0, height - l.WheelNodeHeight, 0});
        if (!colliders) continue;
        WheelCollider& collider = wheel.Add<WheelCollider>();
        collider.Radius = l.Model->WheelRadius;
        // The resting height in `WheelCentre` has to agree with these figures. With the default
        // spring, a quarter of a 1500 kg car weighs about 3679 N and presses it in by about 0.105
        // m, within the 0.25 m of travel.
        collider.SuspensionDistance = l.Travel;
        collider.Spring = l.Spring;
        collider.Damper = l.Damper;
        // Forces a little above the ground point keep a tall car from leaning far into a turn.
        collider.ForceAppPointDistance = 0.1f;
        wheel.Add<Game::Vehicle::SimpleWheelController>();
    }
}

// Every lamp starts switched off. A car without beacons still needs an empty `Beacons` mesh rather
// than null, and gets no "Beacons" object.
void AddLights(SceneObject& root, const CarMeshes& meshes) {
    SceneObject& lights = root.AddChild("Lights");
    const CarMaterials& look = CarLook();
    Drawn(lights, "HeadLights", meshes.HeadLights, look.HeadLamp).SetActive(false);
    Drawn(lights, "TailLights", meshes.TailLights, look.TailLamp).SetActive(false);
    if (!meshes.Beacons->Indices.empty()) Drawn(lights, "Beacons", meshes.Beacons, look.Beacon).SetActive(false);
}

/// The places people use: the seat, the traffic driver's point on the front bumper, where one stands to open each
/// door, and where a driver who is pulled out, the one who pulls, and a body end up, all by the left door.
void AddPoints(SceneObject& root, const CarLayout& l) {
    // The names and order here match `PointNames`; a point added, renamed or moved in one must
    // change in the other.
    const CarModel& c = *l.Model;
    SceneObject& points = root.AddChild("Points");
    const float side = l.HalfWidth, seat = l.DriverSeat().z;
    const float wheelZ = l.ScreenAt(c.Belt + 0.1f) - 0.46f;
    const Quat facingRight = FromEuler(0, 90, 0), facingLeft = FromEuler(0, -90, 0);
    // The same spot as the rigid body's centre of mass in `AddBody` when `drop` is zero. Change
    // both together.
    points.AddChild("CenterOfMass", {0, c.Bottom + 0.1f, 0});
    points.AddChild("DriverPosition", l.DriverSeat());
    // The cap of 0.45 keeps the point low on tall cars: a saloon gets 0.38, while the off-roader
    // would get 0.53 and is held at 0.45.
    points.AddChild("TrafficDriverPosition", {0, std::min(c.Bottom + 0.08f, 0.45f), l.HalfLength + 0.06f});
    points.AddChild("LeftDoorEntry", {-side - 0.6f, 0, seat}, facingRight);
    points.AddChild("RightDoorEntry", {side + 0.6f, 0, seat}, facingLeft);
    points.AddChild("DraggedOutDriver", {-side - 1.1f, 0, seat + 0.2f}, facingRight);
    points.AddChild("DraggingPlayer", {-side - 0.45f, 0, seat - 0.2f}, facingRight);
    points.AddChild("Corpse", {-side - 1.0f, 0, seat - 0.6f}, facingRight);
    // The hands are 0.32 apart, on either side of x = -0.37, and 0.46 behind the windscreen line.
    points.AddChild("LeftHandIk", {-0.37f - 0.16f, c.Belt + 0.14f, wheelZ});
    points.AddChild("RightHandIk", {-0.37f + 0.16f, c.Belt + 0.14f, wheelZ});
}

void BuildCar(SceneObject& root, const CarModel& model) {
    const CarLayout layout = LayOut(model);
    const CarMeshes meshes = MakeCarMeshes(layout, false);
    root.SetLayer(Layer::BigDynamic);
    // The hull holds the colliders with the car's health, so that whatever hits them hurts the car.
    SceneObject& hull = root.AddChild("Hull");
    // The rigid body goes on the root and the boxes on the hull, so the whole tree moves as one
    // body.
    AddBody(root, hull, layout, model.Mass, 0);
    SceneObject& body = Drawn(root, "Body", meshes.Body, CarLook().Body);
    Drawn(body, "Glass", meshes.Glass, CarLook().Glass);
    AddDoors(root, meshes, layout, 0, CarLook().Body);
    AddWheels(root, meshes, layout, true);
    AddLights(root, meshes);
    AddPoints(root, layout);
    MakeDrivable(root, hull, model, layout, meshes);
    MakeDamageable(root, hull, model, layout);
    if (Has(model.Extras, PoliceBar)) AddSiren(root, model, layout);
    // Runs once all parts are attached, because it overwrites the layer of every object below the
    // root. The water sensor's own layer has to be set afterwards or it would be lost.
    root.SetLayerOfTree(Layer::BigDynamic);
    // Casts meet triggers: on the car's own layer its water sensor would stop every shot before the body.
    root.GetTransform().FindChild("WaterSensor")->GetObject().SetLayer(Layer::CollisionSensor);
}

/// The burnt shell sits on its rims, lower than the car.
void BuildWreck(SceneObject& root, const CarModel& model) {
    const CarLayout layout = LayOut(model);
    const CarMeshes meshes = MakeCarMeshes(layout, true);
    // Leaves the drawn underside at least 0.12 above the ground. Most models sink the full 0.12;
    // the sports car, with its underside at 0.22, sinks only 0.10.
    const float drop = std::min(0.12f, model.Bottom - 0.12f);
    root.SetLayer(Layer::BigDynamic);
    // The root serves as its own shell here, without a separate hull. A fifth of the mass is gone,
    // so a 1500 kg car leaves a 1200 kg wreck.
    AddBody(root, root, layout, model.Mass * 0.8f, drop);
    Drawn(root, "Body", meshes.Body, CarLook().Burnt, {0, -drop, 0});
    AddDoors(root, meshes, layout, drop, CarLook().Burnt);
    AddWheels(root, meshes, layout, false);
    root.SetLayerOfTree(Layer::BigDynamic);
    MakeWreckWheelsLoose(root);
    // Must follow the call that sets the whole tree to `BigDynamic`, which would otherwise undo
    // it. Each wheel and its rim change layer; the "Wheels" parent does not.
    for (Transform* wheel : root.GetTransform().FindChild("Wheels")->Children()) {
        wheel->GetObject().SetLayerOfTree(Layer::SmallDynamic);
    }
}

}  // namespace

std::span<const CarModel> CarModels() {
    return Models;
}

// Matches the whole name, including case, and throws `std::invalid_argument` if no row has it. The
// reference points into the static table, so it stays valid while the program runs.
const CarModel& FindCarModel(std::string_view name) {
    for (const CarModel& model : Models) {
        if (model.Name == name) return model;
    }
    throw std::invalid_argument("no car model named " + std::string(name));
}

const SceneObject& CarTemplate(const CarModel& model) {
    return Template(model.Name, [&](SceneObject& root) { BuildCar(root, model); });
}

// The suffix gives the wreck a template name of its own, apart from the car's.
const SceneObject& CarWreckTemplate(const CarModel& model) {
    return Template(model.Name + "Wreck", [&](SceneObject& root) { BuildWreck(root, model); });
}

std::span<const std::string_view> CarPointNames() {
    return PointNames;
}

}  // namespace Content::Vehicles
