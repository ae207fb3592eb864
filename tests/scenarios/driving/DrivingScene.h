#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/ui/ControlPanels.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/CameraManager.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game::Scenarios {

/// The real gameplay scene on a 1920 x 1080 screen, so that canvas units are pixels, with the hero at his start and
/// the empty car parked ahead of him; `seed` starts the world's random source.
class DrivingScene : public Harness::WorldTest {
protected:
    static constexpr Vec2 StickAt{330, 330};  ///< Where the left thumb comes down; the stick comes to it.
    static constexpr float StickRange = 90;   ///< Pixels of a full push.

    explicit DrivingScene(std::uint64_t seed = 1) : WorldTest(seed) {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        interactions = &*PlayerInteractionsManager::Instance();
        car = &*FindObject("ParkedCar")->Find<Vehicle::DrivableVehicle>();
        AdvanceSeconds(1);
    }

    Vec2 VehicleButton() const { return Vec2(1920, 0) + Content::Interface::VehicleButtonCentre; }
    bool GetInShown() const { return interactions->GetInVehicleButton->IsActive(); }
    bool GetOutShown() const { return interactions->GetOutVehicleButton->IsActive(); }

    /// The left thumb holds the stick pushed by `push` (each axis -1..1) until `Release`.
    void HoldStick(Vec2 push) {
        if (!fingers.IsDown(1)) {
            fingers.Touch(1, StickAt);
            AdvanceFrames(1);
        }
        fingers.MoveTo(1, StickAt + push * StickRange);
        AdvanceFrames(1);
    }
    void ReleaseStick() {
        if (fingers.IsDown(1)) fingers.Release(1);
        AdvanceFrames(1);
    }

    /// Steers the hero with the stick, as a player looking at the screen would, until `arrived` holds.
    [[nodiscard]] bool WalkTowards(Vec3 point, const std::function<bool()>& arrived, double limitSeconds) {
        const bool done = AdvanceUntil(
            [&] {
                if (arrived()) return true;
                const Transform& view = FindInScene<Camera>()->GetTransform();
                const Vec3 towards = Normalized(Flat(point - player->GetTransform().Position()));
                const Vec2 push(Dot(towards, Normalized(Flat(view.Right()))),
                                Dot(towards, Normalized(Flat(view.Forward()))));
                HoldStick(Normalized(push));
                return false;
            },
            limitSeconds);
        ReleaseStick();
        return done;
    }

    /// Walks the hero up to the car with the stick and gets in with the button, as a player would.
    void WalkUpAndGetIn() {
        const Vec3 door = car->VehiclePoints.EnterFromPositions.front()->Position();
        ASSERT_TRUE(WalkTowards(
            door, [&] { return GetInShown(); }, 8))
            << "the get-in button shows beside the car";
        AdvanceSeconds(0.3);  // the thumb has left the stick by the time it reaches the button
        fingers.Tap(VehicleButton());
        ASSERT_TRUE(AdvanceUntil([&] { return interactions->IsDrivingAVehicle(); }, 12)) << "he walks to the door";
        ASSERT_TRUE(AdvanceUntil([&] { return GetOutShown(); }, 8)) << "the get-out button follows";
    }

    /// Sets the car he sits in on the far lane of the street, facing west along a straight run kept clear of traffic
    /// and people.
    void PutOnTheFarLane() {
        Traffic::TrafficManager& traffic = *Traffic::TrafficManager::Instance();
        traffic.ClearVehicles();
        traffic.MaxCountPedestrians = 0;
        const Vec3 at = car->GetTransform().Position();
        car->GetTransform().SetPose({at.x, at.y - 0.15f, at.z - 5.6f}, FromEuler(0, -90, 0));
        AdvanceSeconds(1);
    }

    void GetOut() {
        ASSERT_TRUE(GetOutShown());
        fingers.Tap(VehicleButton());
        AdvanceSeconds(0.5);
    }

    Vehicle::CarController& Controller() const { return *car->Controller().As<Vehicle::CarController>(); }
    RigidBody& Body() const { return *car->MainRigidbody(); }
    float Kmh() const { return car->Speed(); }
    Ref<CameraManager::CameraMode> CameraMode() const { return CameraManager::Instance()->GetCurrentCameraMode(); }
    ControlsType OpenPanel() const {
        return GlobalComponent::ControlsPanelManager::Instance().ActivePanel()->GetPanelType();
    }

    Player* player = nullptr;
    PlayerInteractionsManager* interactions = nullptr;
    Vehicle::DrivableVehicle* car = nullptr;
    Harness::Fingers fingers{*this};
};

}  // namespace Game::Scenarios
