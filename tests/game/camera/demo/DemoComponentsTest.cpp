/*
 * Builds a small camera rig in the fixture's constructor and runs it frame by frame with one demo
 * component added per test. In the first test, mouse actions made through the harness become
 * inputs of the custom preset, read back from the input manager. In the second, spawning a
 * character hands the camera manager a target and a mode, and despawning takes the mode away.
 * Effects are read after a frame has been advanced, except for the spawn, whose result is there at
 * once.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/ModeConfigs.h"
#include "game/camera/demo/SpawnDespawn.h"
#include "game/camera/demo/TestCustomInput.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/presets/CustomInput.h"
#include "game/camera/modes/EmptyCameraMode.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {
namespace {

using Harness::IsNear;

/// A camera rig with the empty mode as its start mode and the custom preset current.
class DemoRig : public Harness::WorldTest {
protected:
    DemoRig() {
        World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
        SceneObject& root = SceneObject::Create("GameCamera");
        // From (0, 10, -10) along (0, -1, 1) the view's centre line meets y = 0 at the origin, ten
        // steps down the ray.
        root.AddChild("Camera").Add<Camera>().GetTransform().SetPose({0, 10, -10}, LookRotation({0, -1, 1}));
        SceneObject& hub = root.AddChild("CameraInput");
        hub.Add<CustomInput>();
        hub.Add<InputManager>().InputPreset = InputPreset::Custom;
        SceneObject& modeHolder = root.AddChild("Empty");
        modeHolder.Add<Character::Config::EmptyConfig>();
        empty = modeHolder.Add<Character::Modes::EmptyCameraMode>();
        SceneObject& holder = root.AddChild("CameraManager");
        // The object stays inactive while the manager is added, so that the start mode is already
        // set when the manager becomes active.
        holder.SetActive(false);
        manager = holder.Add<CameraManager>();
        manager->ActivateModeOnStart = empty;
        holder.SetActive(true);
        SceneObject& ground = SceneObject::Create("Ground");
        // A box one unit high centred at -0.5 has its top at y = 0, the plane the mouse test
        // computes its ground point on.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>().SetSize({100, 1, 100});
        AdvanceFrames(1);
    }

    InputManager& Hub() { return InputManager::Instance(); }

    Ref<Character::Modes::EmptyCameraMode> empty;
    Ref<CameraManager> manager;
    Harness::Fingers fingers{*this};
};

TEST_F(DemoRig, TheMouseDrivesTheCustomPreset) {
    SceneObject::Create("Script").Add<TestCustomInput>();
    // Off the screen's centre, so that the point under the pointer is not the origin.
    const Vec2 pointer(900, 200);
    const Ray ray = Camera::Main()->ScreenPointToRay(pointer);
    // Solves Origin.y + t * Direction.y = 0 for t. The ray has to point downwards, since a level
    // one would divide by zero.
    const Vec3 underPointer = ray.Origin + ray.Direction * (-ray.Origin.y / ray.Direction.y);
    ASSERT_GT(Length(underPointer), 1);
    fingers.MoveMouse(pointer);
    fingers.PressMouse();
    AdvanceFrames(1);
    EXPECT_EQ(Hub().GetInput(InputType::Pan, Vec2(0)), pointer) << "held: a pan at the pointer";
    fingers.ReleaseMouse();
    AdvanceFrames(1);
    EXPECT_FALSE(Hub().GetInput(InputType::Pan).Valid);
    // The fallback (-1, -1, -1) lies off the ground plane, so a missing waypoint cannot pass for
    // the expected point.
    EXPECT_THAT(Hub().GetInput(InputType::WaypointPos, Vec3(-1)), IsNear(underPointer, 0.01f))
        << "released: the ground point under it";
    AdvanceFrames(1);
    EXPECT_FALSE(Hub().GetInput(InputType::WaypointPos).Valid) << "cleared every frame";
}

TEST_F(DemoRig, ASpawnedCharacterTakesTheCameraAndADespawnLeavesNoMode) {
    SceneObject& prefab = SceneObject::Create("Walker");
    prefab.SetActive(false);
    SpawnDespawn& spawner = SceneObject::Create("Spawner").Add<SpawnDespawn>();
    spawner.CharacterControllerPrefab = prefab;
    spawner.position = {3, 0, 4};
    // The rig starts in the empty mode, so it is cleared first. Otherwise the mode check after the
    // spawn would pass even if spawning set nothing.
    manager->SetMode(Ref<CameraManager::CameraMode>());
    spawner.Spawn();
    ASSERT_TRUE(spawner.CharacterControllerCurrent);
    EXPECT_EQ(manager->CameraTarget, Ref<Transform>(spawner.CharacterControllerCurrent->GetTransform()));
    EXPECT_EQ(manager->GetCurrentCameraMode(), Ref<CameraManager::CameraMode>(empty));
    // Moves the character away from the spawn point (3, 0, 4), so that the position kept by the
    // despawn can be told from the one set above.
    spawner.CharacterControllerCurrent->GetTransform().SetPosition({5, 0, 6});
    spawner.Despawn();
    AdvanceFrames(1);
    EXPECT_FALSE(manager->GetCurrentCameraMode());
    EXPECT_EQ(spawner.position, Vec3(5, 0, 6)) << "the next one appears where the last one left";
    EXPECT_FALSE(FindObject("Walker(Clone)"));
}

}  // namespace
}  // namespace Game
