/*
 * Checks the preset whose slots are written by calls from outside, and the search for a waypoint
 * under a screen position. The custom component writes into the hub's slots directly, so the tests
 * call it and then read the hub. The waypoint tests place boxes on the camera's axis and send the
 * ray through the middle of the 1280 x 720 screen.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/collision/IgnoreCollision.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/presets/CustomInput.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

class KitPresets : public Harness::WorldTest {
protected:
    KitPresets() {
        World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
        SceneObject::Create("Main Camera").Add<Camera>();  // at the origin, looking along +z
        SceneObject& holder = SceneObject::Create("CameraInput");
        custom = holder.Add<CustomInput>();
        hub = holder.Add<InputManager>();
        hub->InputPreset = InputPreset::Custom;
        hub->SetInputPreset(InputPreset::Custom);
        AdvanceFrames(1);
    }

    /// A box straight ahead of the camera at `distance` metres.
    static BoxCollider& BoxAhead(std::string name, float distance) {
        SceneObject& box = SceneObject::Create(std::move(name));
        box.GetTransform().SetPosition({0, 0, distance});
        BoxCollider& collider = box.Add<BoxCollider>();
        // One metre deep, so the near face lies half a metre before `distance`.
        collider.SetSize({4, 4, 1});
        return collider;
    }

    Ref<CustomInput> custom;
    Ref<InputManager> hub;
};

TEST_F(KitPresets, ASlotWrittenFromOutsideStaysValidUntilTheSlotsAreCleared) {
    hub->EnableInputGroup(InputGroup::Character, false);
    custom->OnJump(true);
    custom->OnMove({0.5f, 1});
    // The updates neither clear nor overwrite a slot written by a call: it holds until the next
    // call or `ResetInputArray`.
    for (int frame = 0; frame < 3; ++frame) hub->GameUpdate();
    EXPECT_TRUE(hub->GetInput(InputType::Jump, false)) << "written although its group is off";
    EXPECT_EQ(hub->GetInput(InputType::Move, Vec2(0)), Vec2(0.5f, 1));
    custom->OnMove({0, -1});
    EXPECT_EQ(hub->GetInput(InputType::Move, Vec2(0)), Vec2(0, -1));
    hub->ResetInputArray();
    EXPECT_FALSE(hub->GetInput(InputType::Jump, false));
}

TEST_F(KitPresets, AWaypointIsTheNearestSolidPointUnderTheScreenPosition) {
    const Vec2 centre(640, 360);
    // Starts at a value no result has, which shows that a miss sets the point to zero itself.
    Vec3 point(7);
    EXPECT_FALSE(GameInput::FindWaypointPosition(centre, point)) << "nothing under it";
    EXPECT_EQ(point, Vec3(0));

    BoxAhead("Trigger", 5).SetTrigger(true);
    BoxAhead("Ignored", 7).GetObject().Add<IgnoreCollision>();
    point = Vec3(7);
    // True means that the ray met a collider, not that the point is usable: with just a trigger
    // and an ignored box in the way, the point is zero.
    EXPECT_TRUE(GameInput::FindWaypointPosition(centre, point)) << "the ray hit something";
    EXPECT_EQ(point, Vec3(0)) << "but nothing solid";

    BoxAhead("Wall", 10);
    EXPECT_TRUE(GameInput::FindWaypointPosition(centre, point));
    // The wall's near face: 10 - 0.5. The boxes at 5 and 7 stand in front of it and are passed
    // over.
    EXPECT_NEAR(point.z, 9.5f, 0.01f);
}

}  // namespace
}  // namespace Game
