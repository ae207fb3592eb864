#include "content/vehicles/CarDrivers.h"
#include "content/vehicles/CarModels.h"
#include "engine/physics/Physics.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/weapons/aiming/TargetManager.h"
#include "tests/scenarios/fights/FightScene.h"

namespace Game::Scenarios {
namespace {

/// A saloon with a man at the wheel, parked across the hero's view so that the crosshair lies on the driver's
/// window; `along` moves it forward along itself, taking the window away from the crosshair.
class CarShot : public FightScene {
protected:
    CarShot() {
        SceneObject& root = PoolManager::Instance().GetFromPool(
            Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("Saloon")), Vec3(0, -100, 0), NoRotation);
        car = root.Find<Vehicle::DrivableVehicle>().Get();
        driver = &Content::Vehicles::SeatDriver(*car, Content::Vehicles::CarDriverTemplate());
        AdvanceFrames(2);
    }

    Ray Crosshair() const { return Weapons::TargetManager::instance->GetCameraScreenPointToRay(); }

    /// Stands the car on the ground `metres` along the crosshair's line, or as much farther as the line takes to come
    /// down to the height of a seated driver's head, its left side to the hero, with the driver's head on that line.
    void ParkAcrossTheView(float metres, float along = 0) {
        const Ray aim = Crosshair();
        const Vec3 across = Normalized(Flat(Cross(aim.Direction, Axis::Up)));
        Transform& body = car->GetTransform();
        body.SetPose(Vec3(0, -100, 0), LookRotation(across));
        AdvanceFrames(1);
        const Vec3 head = driver->DriverStatus->GetTransform().Position();
        const float seated = head.y - body.Position().y;  // how high the head sits over the ground under the car
        // The car stands on the ground: the view meets the head only where it has come down to the head's height.
        float distance = metres;
        for (int refine = 0; refine < 4; ++refine) {
            const Vec3 point = aim.Origin + aim.Direction * distance;
            const auto ground = Physics::Raycast(WithY(point, point.y + 20), Axis::Down, 40, {Layer::Terrain});
            if (!ground || aim.Direction.y >= 0) break;
            distance = std::max(metres, (aim.Origin.y - ground->Point.y - seated) / -aim.Direction.y);
        }
        const Vec3 wanted = aim.Origin + aim.Direction * distance;
        Vec3 at = Vec3(0, -100, 0) + wanted - head;
        const auto ground = Physics::Raycast(WithY(at, at.y + 20), Axis::Down, 40, {Layer::Terrain});
        if (ground) at.y = ground->Point.y;
        body.SetPose(at + across * along, LookRotation(across));
        AdvanceSeconds(1);
    }

    Vehicle::DrivableVehicle* car = nullptr;
    Vehicle::DummyDriver* driver = nullptr;
};

TEST_F(CarShot, AShotIntoTheCarHurtsItAndOneThroughTheWindowHurtsTheDriver) {
    ParkAcrossTheView(9, 1.6f);
    const Vehicle::VehicleStatus& health = *car->GetVehicleStatus();
    const Enemy::DriverStatus& man = *driver->DriverStatus;
    const float carBefore = health.Health.Current, manBefore = man.Health.Current;
    TapFire();
    EXPECT_LT(health.Health.Current, carBefore) << "the bonnet takes the bullet";
    EXPECT_FLOAT_EQ(man.Health.Current, manBefore) << "the driver sits well away from its line";

    ParkAcrossTheView(9);
    const float carThen = health.Health.Current;
    TapFire();
    EXPECT_LT(man.Health.Current, manBefore) << "through the window, the bullet finds the driver";
    EXPECT_EQ(man.LastHitOwner, Ref<HitEntity>(player));
    EXPECT_FLOAT_EQ(health.Health.Current, carThen) << "and the car is not hurt by it";
}

}  // namespace
}  // namespace Game::Scenarios
