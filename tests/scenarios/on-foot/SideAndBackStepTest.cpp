#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {
namespace {

/// The real gameplay scene with the hero at his start, walked by the keyboard alone: the look pad stays untouched.
class WalkingWithoutLooking : public Harness::WorldTest {
protected:
    WalkingWithoutLooking() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        camera = &*FindInScene<Camera>();
        AdvanceSeconds(1.5);
    }

    Vec3 HeroAt() const { return player->GetTransform().Position(); }
    Vec3 ViewForward() const { return Normalized(Flat(camera->GetTransform().Forward())); }
    Vec3 ViewRight() const { return Normalized(Flat(camera->GetTransform().Right())); }

    /// Holds `key` for two seconds and checks that the hero left his spot along `expected` (in the view's frame at the
    /// start) by a few metres, without turning round and round on the way. He turns to face his way first (half a
    /// turn for S, a quarter for A or D), and a sideways run then bends gently as the view follows it.
    void HoldAndExpectWalk(Key key, Vec3 expected) {
        const Vec3 start = HeroAt();
        float turned = 0;  // degrees, summed over every frame, so that spinning shows even when he ends facing back
        Vec3 facing = Normalized(Flat(player->GetTransform().Forward()));
        fingers.PressKey(key);
        for (int frame = 0; frame < 120; ++frame) {
            AdvanceSeconds(1.0 / 60);
            const Vec3 now = Normalized(Flat(player->GetTransform().Forward()));
            turned += Degrees(std::acos(std::clamp(Dot(facing, now), -1.0f, 1.0f)));
            facing = now;
        }
        fingers.ReleaseKey(key);
        const Vec3 moved = Flat(HeroAt() - start);
        EXPECT_GT(Dot(moved, expected), 3)
            << "walked along the key's direction; moved (" << moved.x << ", " << moved.z << ")";
        EXPECT_GT(Dot(Normalized(moved), expected), 0.5f)
            << "within sixty degrees of it, as the view follows a sideways run; moved (" << moved.x << ", " << moved.z
            << ")";
        EXPECT_LT(turned, 270) << "he turns to his way and no further round";
    }

    Player* player = nullptr;
    Camera* camera = nullptr;
    Harness::Fingers fingers{*this};
};

TEST_F(WalkingWithoutLooking, HoldingSWalksHimTowardTheCamera) {
    HoldAndExpectWalk(Key::S, -ViewForward());
}

TEST_F(WalkingWithoutLooking, HoldingAOrDWalksHimAcrossTheView) {
    HoldAndExpectWalk(Key::A, -ViewRight());
    AdvanceSeconds(1);
    HoldAndExpectWalk(Key::D, ViewRight());
}

}  // namespace
}  // namespace Game
