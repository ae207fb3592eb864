/*
 * Checks the car templates as object trees and then drives instances of them on a flat road. The
 * template tests look parts up by path, so those paths are a contract between the builder and
 * whoever uses the cars. The driving fixture makes one car for the model named by the test
 * parameter and keeps pointers to its body and wheels. Its tests are sequences: the car settles
 * first, and torque, steering and brake stay as set until changed, so each stage starts from the
 * motion left by the one before.
 */
#include <set>

#include "content/vehicles/CarModels.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "tests/support/WorldTest.h"

namespace Content::Vehicles {
namespace {

using Harness::WorldTest;

class CarTemplates : public WorldTest {};

// Paths from the car's root, used for whole cars and wrecks alike. The driving fixture also tells
// front wheels by the beginning of their names.
const char* const Wheels[] = {"Wheels/WheelFrontLeft", "Wheels/WheelFrontRight", "Wheels/WheelRearLeft",
                              "Wheels/WheelRearRight"};

// A path that leads nowhere gives an empty reference, which lets the tests ask for absence as well
// as presence.
Ref<SceneObject> Child(const SceneObject& root, std::string_view path) {
    const Ref<Transform> found = root.GetTransform().FindChild(path);
    return found ? Ref<SceneObject>(&found->GetObject()) : Ref<SceneObject>();
}

int Triangles(const SceneObject& root) {
    int count = 0;
    // Inactive parts are counted too, since the lamps start switched off and would otherwise slip
    // past the budget.
    for (const Ref<MeshRenderer>& renderer : root.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        count += renderer->Mesh->TriangleCount();
    }
    return count;
}

// A lamp needs a renderer, at least one triangle and some emission in any channel; an empty mesh
// with a bright material does not count.
bool Glows(const SceneObject& lamp) {
    const Ref<MeshRenderer> renderer = lamp.Find<MeshRenderer>();
    if (!renderer || renderer->Mesh->TriangleCount() == 0) return false;
    const Color e = renderer->SharedMaterial->Emission;
    return e.R + e.G + e.B > 0;
}

TEST_F(CarTemplates, EveryTemplateCarriesItsWheelsDoorsLightsAndPoints) {
    std::set<std::string> names;
    for (const CarModel& model : CarModels()) {
        SCOPED_TRACE(model.Name);
        const SceneObject& car = CarTemplate(model);
        // Inserting a name that is already there returns false in second, so a duplicate fails at
        // the model that repeats it.
        EXPECT_TRUE(names.insert(car.Name()).second) << "template names key the pools";
        EXPECT_EQ(car.Layer(), Layer::BigDynamic);
        const Ref<RigidBody> body = car.Find<RigidBody>();
        ASSERT_TRUE(body);
        EXPECT_NEAR(body->Mass(), 1500, 250);
        EXPECT_LT(body->CenterOfMass().y, 0.6f) << "a low centre of mass keeps it on its wheels";
        EXPECT_LT(Triangles(car), 4000) << "a software rasteriser pays for every triangle";

        for (const char* path : Wheels) {
            const Ref<SceneObject> wheel = Child(car, path);
            ASSERT_TRUE(wheel) << path;
            const Ref<WheelCollider> collider = wheel->Find<WheelCollider>();
            ASSERT_TRUE(collider) << path;
            EXPECT_NEAR(collider->Radius, 0.35f, 0.08f);
            EXPECT_FLOAT_EQ(collider->SuspensionDistance, 0.25f);
            EXPECT_FLOAT_EQ(collider->Spring, 35000);
            EXPECT_FLOAT_EQ(collider->Damper, 4500);
            // The tyre hangs below the top of the travel, which lies inside the body.
            const Transform& tyre = *wheel->GetTransform().Children().front();
            EXPECT_EQ(tyre.Name(), "Model");
            EXPECT_LT(tyre.LocalPosition().y, 0);
            // The wheel object marks the top of the suspension travel, so its height is compared
            // with the underside of the body.
            EXPECT_GT(wheel->GetTransform().LocalPosition().y, model.Bottom);
        }

        for (const char* name : {"LeftDoor", "RightDoor"}) {
            const Ref<SceneObject> door = Child(car, name);
            ASSERT_TRUE(door) << name;
            const Bounds panel = door->Find<MeshRenderer>()->Mesh->LocalBounds();
            // The hinge is the door's front edge, on the flank, so a turn about its y swings the door out.
            EXPECT_NEAR(panel.Max.z, 0, 0.02f) << name;
            // In the door's own space the panel runs from the hinge at z = 0 backwards, for at
            // least 0.8.
            EXPECT_LT(panel.Min.z, -0.8f) << name;
            // The doors sit at opposite signs of x, so the absolute value serves both flanks.
            EXPECT_NEAR(std::abs(door->GetTransform().LocalPosition().x), model.Width / 2, 0.05f) << name;
        }

        for (const char* name : {"Lights/HeadLights", "Lights/TailLights"}) {
            const Ref<SceneObject> lamp = Child(car, name);
            ASSERT_TRUE(lamp) << name;
            EXPECT_FALSE(lamp->IsActive()) << name << " waits to be switched on";
            EXPECT_TRUE(Glows(*lamp)) << name;
        }
        const bool emergency = Has(model.Extras, CarExtra::PoliceBar) || Has(model.Extras, CarExtra::MedicBar);
        // Equality works both ways: a car with a bar must have beacons, and one without must have
        // none.
        EXPECT_EQ(bool(Child(car, "Lights/Beacons")), emergency);

        for (std::string_view point : CarPointNames()) {
            EXPECT_TRUE(Child(car, "Points/" + std::string(point))) << point;
        }
        const Vec3 traffic = Child(car, "Points/TrafficDriverPosition")->GetTransform().LocalPosition();
        EXPECT_LT(traffic.y, 0.5f) << "low on the front bumper";
        // For a car 4.4 long this asks for z above 2.1, at the very front or ahead of it.
        EXPECT_GT(traffic.z, model.Length / 2 - 0.1f);
        const Vec3 left = Child(car, "Points/LeftDoorEntry")->GetTransform().LocalPosition();
        const Vec3 right = Child(car, "Points/RightDoorEntry")->GetTransform().LocalPosition();
        EXPECT_LT(left.x, -model.Width / 2);
        EXPECT_GT(right.x, model.Width / 2);
        EXPECT_FLOAT_EQ(left.y, 0) << "people stand on the ground";
    }
}

TEST_F(CarTemplates, EveryWreckKeepsTheShapeOnBareRimsWithoutGlassOrLights) {
    for (const CarModel& model : CarModels()) {
        SCOPED_TRACE(model.Name);
        const SceneObject& wreck = CarWreckTemplate(model);
        EXPECT_EQ(wreck.Name(), model.Name + "Wreck");
        EXPECT_TRUE(wreck.Find<RigidBody>());
        // Searching inactive objects as well makes sure that no wheel collider is merely switched
        // off.
        EXPECT_TRUE(wreck.FindAllInChildren<WheelCollider>(Inactive::Include).empty());
        EXPECT_FALSE(Child(wreck, "Lights"));
        EXPECT_FALSE(Child(wreck, "Body/Glass"));
        // The visible wheel stays at its usual path although its collider is gone.
        for (const char* path : Wheels) EXPECT_TRUE(Child(wreck, std::string(path) + "/Model")) << path;
        EXPECT_TRUE(Child(wreck, "LeftDoor") && Child(wreck, "RightDoor"));
    }
}

TEST_F(CarTemplates, ANinthModelIsANewRow) {
    // This is a copy, so renaming it and stripping its extras leaves the model in the list as it
    // was.
    CarModel pickup = FindCarModel("OffRoader");
    pickup.Name = "TestPickup";
    pickup.Extras = CarExtra::None;
    const SceneObject& car = CarTemplate(pickup);
    EXPECT_EQ(car.Name(), "TestPickup");
    EXPECT_EQ(car.FindAllInChildren<WheelCollider>(Inactive::Include).size(), 4u);
    EXPECT_THROW(FindCarModel("Hovercraft"), std::invalid_argument);
}

/// One car of each model on a flat road, driven by hand.
class Driving : public WorldTest, public testing::WithParamInterface<std::string> {
protected:
    Driving() {
        FramesPerSecond = 50;
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetLayer(Layer::Terrain);
        // The box is 1 high and centred at -0.5, which puts its top at y = 0.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>().SetSize({400, 1, 400});
        // Starting 0.02 above the road, the car drops onto its springs instead of beginning inside
        // the ground.
        car = &Instantiate(CarTemplate(FindCarModel(GetParam())), {.Position = Vec3(0, 0.02f, 0)});
        body = &*car->Find<RigidBody>();
        for (const Ref<WheelCollider>& wheel : car->FindAllInChildren<WheelCollider>()) {
            wheels.push_back(&*wheel);
            if (wheel->Name().starts_with("WheelFront")) front.push_back(&*wheel);
        }
    }

    // The part of the velocity along the nose: negative in reverse, and zero for a pure sideways
    // slide.
    float ForwardSpeed() const { return Dot(body->Velocity(), body->GetTransform().Forward()); }
    void Each(const std::function<void(WheelCollider&)>& set) {
        for (WheelCollider* wheel : wheels) set(*wheel);
    }

    SceneObject* car = nullptr;
    RigidBody* body = nullptr;
    std::vector<WheelCollider*> wheels, front;
};

TEST_P(Driving, RestsAtGroundLevelStartsTurnsAtFullLockUprightAndStopsOnTheBrake) {
    // Time for the drop and the springs to settle, so that the heights below are those of a car at
    // rest.
    AdvanceSeconds(2);
    ASSERT_EQ(wheels.size(), 4u);
    EXPECT_NEAR(body->Position().y, 0, 0.06f) << "the origin is at ground level";
    for (WheelCollider* wheel : wheels) {
        EXPECT_TRUE(wheel->IsGrounded()) << wheel->Name();
        // A hub one radius above the road means that the tyre just touches it.
        EXPECT_NEAR(wheel->WorldPosition().y, wheel->Radius, 0.06f) << wheel->Name() << " rests on its tyre";
    }

    Each([](WheelCollider& wheel) { wheel.MotorTorque = 150; });
    AdvanceSeconds(3);
    EXPECT_GT(ForwardSpeed(), 1.5f) << "it starts";
    EXPECT_GT(body->Position().z, 2);

    for (WheelCollider* wheel : front) wheel->SteerAngle = 40;
    float lowestUp = 1;
    // Taken before any frame has run with the wheels turned, so it is the direction from which the
    // turn is measured.
    const Vec3 heading = body->GetTransform().Forward();
    // Four seconds at 50 frames each, looked at frame by frame because a car that tips and falls
    // back would pass a check made only at the end.
    for (int step = 0; step < 4 * 50; ++step) {
        AdvanceFrames(1);
        lowestUp = std::min(lowestUp, body->GetTransform().Up().y);
    }
    // The y of the up axis is the cosine of the tilt, so 0.9 allows about 26 degrees.
    EXPECT_GT(lowestUp, 0.9f) << "upright at full lock";
    EXPECT_GT(AngleBetween(body->GetTransform().Forward(), heading), 30) << "it turned";

    Each([](WheelCollider& wheel) {
        // Torque stays set until it is changed, so without this the motor would go on pushing
        // against the brake.
        wheel.MotorTorque = 0;
        wheel.BrakeTorque = 3000;
    });
    EXPECT_TRUE(AdvanceUntil([&] { return Length(body->Velocity()) < 0.05f; }, 4)) << "it stops on the brake";
}

TEST_P(Driving, TyresDropSteerAndSpinWithTheirWheels) {
    // Compares the drawn tyre with the pose its collider reports. Forward and up together fix the
    // whole rotation, so a wrong steer or a wrong spin shows.
    auto expectOnWheels = [&](const char* when) {
        for (WheelCollider* wheel : wheels) {
            const Transform& tyre = *wheel->GetTransform().Children().front();
            const Quat pose = wheel->WorldRotation();
            EXPECT_LT(Distance(tyre.Position(), wheel->WorldPosition()), 0.05f) << wheel->Name() << when;
            EXPECT_LT(AngleBetween(tyre.Forward(), pose * Axis::Forward), 2) << wheel->Name() << when;
            EXPECT_LT(AngleBetween(tyre.Up(), pose * Axis::Up), 2) << wheel->Name() << when;
        }
    };
    AdvanceSeconds(1);
    expectOnWheels(" at rest");
    const Transform& tyre = *front[0]->GetTransform().Children().front();
    // Kept by value, since the tyre's own axis moves on once the wheel rolls.
    const Vec3 restUp = tyre.Up();

    Each([](WheelCollider& wheel) { wheel.MotorTorque = 150; });
    for (WheelCollider* wheel : front) wheel->SteerAngle = 25;
    AdvanceSeconds(1);
    expectOnWheels(" rolling");
    // The axle turns with the steer, whatever the spin.
    EXPECT_NEAR(AngleBetween(tyre.Right(), body->GetTransform().Right()), 25, 2) << "it steers";
    // Steering turns the tyre about its up axis and hardly moves that axis, so a change here comes
    // from rolling.
    EXPECT_GT(AngleBetween(tyre.Up(), restUp), 1) << "it spins";
}

// The names become both the test parameters and the test names. GoogleTest wants those unique and
// made of letters, digits and underscores, so the models' names must keep to that.
std::vector<std::string> ModelNames() {
    std::vector<std::string> names;
    for (const CarModel& model : CarModels()) names.push_back(model.Name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryModel, Driving, testing::ValuesIn(ModelNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Content::Vehicles
