#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/makers/MeshMaker.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/CameraManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/economy/items/GameItemAbilities.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {

/// The real gameplay scene on a 1920 x 1080 screen with the hero at his start, the rope, wall climbing and flight
/// switched on by their catalogue items as equipping them does. The keyboard plays the on-screen buttons: W runs, Q
/// shoots the rope, V takes off and lands, Space jumps, Shift sprints.
class PowersScene : public Harness::WorldTest {
protected:
    PowersScene() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        motor = &*player->Find<AnimationController>();
        body = &*player->Find<RigidBody>();
        for (const char* ability : {"Grapple Rope", "Wall Climbing", "Flight"}) Grant(ability);
        AdvanceSeconds(1);
    }

    /// Switches an ability of the catalogue on, as equipping a bought one does.
    static void Grant(const std::string& ability) {
        const Ref<SceneObject> entry = FindObject("Items/Abilities/" + ability, Inactive::Include);
        ASSERT_TRUE(entry) << ability;
        entry->Find<Items::GameItemAbility>()->Enable();
    }

    /// The centre of the on-foot panel's ability button of that name on the screen, where a finger taps it.
    static Vec2 AbilityButtonAt(std::string_view name) {
        const Ref<SceneObject> button =
            FindObject("UI/Canvas/Game/Controls/Character/OnGroundControls/Abilities/" + std::string(name));
        if (!button) throw std::logic_error("No ability button " + std::string(name));
        return CanvasRect::Of(*button)->ScreenRect().Center();
    }

    /// A plain slab standing on the ground in front of the hero, its face square to his view.
    SceneObject& WallAhead(float distance, float height, float width = 10) {
        const Vec3 facing = Normalized(Flat(player->GetTransform().Forward()));
        SceneObject& wall = SceneObject::Create("TestWall");
        wall.SetLayer(Layer::SimpleStaticObject);
        const Vec3 foot = Position() + facing * (distance + 0.5f);
        wall.GetTransform().SetPose(foot + Vec3(0, height / 2, 0), LookRotation(facing));
        wall.Add<BoxCollider>().SetSize({width, height, 1});
        Content::Makers::MeshMaker maker;
        maker.BevelBox({Vec3(-width / 2, -height / 2, -0.5f), Vec3(width / 2, height / 2, 0.5f)}, 0.05f,
                       Color(0.72f, 0.62f, 0.52f, 1));
        wall.Add<MeshRenderer>(maker.Finish("TestWall"), Material::Make(Colors::White, "TestWall"));
        return wall;
    }

    void Tap(Key key) {
        fingers.PressKey(key);
        AdvanceFrames(2);
        fingers.ReleaseKey(key);
        AdvanceFrames(1);
    }

    /// Tilts the view with a thumb dragged up the look pad by that many pixels, and lets it settle.
    void LookUp(float pixels) {
        constexpr Vec2 pad{1400, 600};
        fingers.Touch(2, pad);
        AdvanceFrames(1);
        fingers.Drag(2, pad + Vec2(0, pixels), 0.3);
        fingers.Release(2);
        AdvanceSeconds(0.3);
    }

    /// The hero answers the stick: held forward for a second, he walks away from where he stood.
    bool AnswersTheStick() {
        const Vec3 from = Position();
        fingers.PressKey(Key::W);
        AdvanceSeconds(1.5);
        fingers.ReleaseKey(Key::W);
        AdvanceSeconds(0.3);
        return Length(Flat(Position() - from)) > 1.5f;
    }

    /// The thumb on the look pad nudges the view towards this pitch (the y of its forward direction), as the camera
    /// keeps easing it back to rest.
    void HoldPitch(float pitch) {
        if (!fingers.IsDown(2)) {
            thumb = {1400, 540};
            fingers.Touch(2, thumb);
            return;
        }
        const float error = pitch - FindInScene<Camera>()->GetTransform().Forward().y;
        if (std::abs(error) < 0.05f) return;
        thumb.y += std::clamp(error * 100, -25.0f, 25.0f);
        if (thumb.y < 60 || thumb.y > 1020) {
            fingers.Release(2);
            return;
        }
        fingers.MoveTo(2, thumb);
    }
    void LetGoOfThePad() {
        if (fingers.IsDown(2)) fingers.Release(2);
        AdvanceFrames(1);
    }

    /// Flies up or down with the stick, the view tilted that way, to that height.
    void FlyToHeight(float height) {
        const float sign = height > Position().y ? 1.0f : -1.0f;
        fingers.PressKey(Key::W);
        const bool there = AdvanceUntil(
            [&] {
                HoldPitch(0.7f * sign);
                return (Position().y - height) * sign > 0;
            },
            40);
        fingers.ReleaseKey(Key::W);
        LetGoOfThePad();
        ASSERT_TRUE(there) << "he flies to " << height << ", at " << Position().y;
    }

    Vec2 thumb;
    Vec3 Position() const { return player->GetTransform().Position(); }
    Character::Modes::Type CameraType() const { return CameraManager::Instance()->GetCurrentCameraMode()->Type(); }
    /// Saves what the player sees, for the gallery, at the screen's own size: the window takes the size of the
    /// picture, and the fingers that follow must find the controls where they were.
    static void Snap(const std::string& name) {
        std::filesystem::create_directories("pictures/powers");
        Harness::Picture::Draw(1920, 1080).Save("pictures/powers/" + name + ".png");
    }

    Player* player = nullptr;
    AnimationController* motor = nullptr;
    RigidBody* body = nullptr;
    Harness::Fingers fingers{*this};
};

}  // namespace Game::Scenarios
