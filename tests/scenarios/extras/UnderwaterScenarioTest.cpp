#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/city/CityBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/events/UnderwaterEffect.h"
#include "game/character/player/Player.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/Picture.h"

namespace Game {
namespace {

/// The gameplay scene with the hero swimming in the sea off the beach, a thumb on the look pad.
class Sea : public Harness::WorldTest {
protected:
    Sea() {
        World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        camera = &*FindInScene<Camera>();
        AdvanceSeconds(1);
        const Content::City::StreetPlan plan = Content::City::StreetPlan::Generate(Content::City::CitySeed);
        const Vec2 beach = plan.NodePosition(3, 0);
        player->GetTransform().SetPosition({beach.x, Content::City::WaterLevel, beach.y - 90});
        player->Find<RigidBody>()->SetVelocity(Vec3(0));
        AdvanceSeconds(2);
        fingers.Touch(1, LookPad);
        AdvanceFrames(1);
    }

    static Environment& Scene() { return World::Get<RenderSystem>().Environment; }

    /// The average colour of a small picture of what the player sees.
    static Color Seen() {
        const Harness::Picture picture = Harness::Picture::Draw(160, 90);
        Vec4 sum(0);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Color c = picture.At(x, y);
                sum += Vec4(c.R, c.G, c.B, 1);
            }
        }
        return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a};
    }

    /// Drags the thumb up the look pad by that many pixels over half a second, which tilts the view up, and lets the
    /// camera settle.
    void Look(float up) {
        thumb.y += up;
        fingers.Drag(1, thumb, 0.5);
        AdvanceSeconds(1);
    }

    static constexpr Vec2 LookPad{900, 300};
    Vec2 thumb = LookPad;
    Player* player = nullptr;
    Camera* camera = nullptr;
    Harness::Fingers fingers{*this};
};

TEST_F(Sea, LookingUpFromTheWaterTakesTheCameraUnderAndLookingDownBringsTheSurfaceBack) {
    ASSERT_TRUE(player->IsSwiming);
    const Environment surface = Scene();
    const Color above = Seen();
    ASSERT_FALSE(UnderwaterEffect::Instance()->effectEnabled);

    Look(250);  // the view tilts up, and the camera sinks below the hero's head
    ASSERT_LT(camera->GetTransform().Position().y, Content::City::WaterLevel - 0.1f);
    EXPECT_TRUE(UnderwaterEffect::Instance()->effectEnabled);
    EXPECT_EQ(Scene().FogColor, UnderwaterEffect::Instance()->FogColor);
    EXPECT_LT(Scene().FogEnd, 40);
    const Color below = Seen();
    EXPECT_LT(below.R, 0.2f) << "the water takes the red out";
    EXPECT_GT(below.G, below.R * 1.8f);
    EXPECT_GT(Distance(Vec3(below.R, below.G, below.B), Vec3(above.R, above.G, above.B)), 0.15f);

    Look(-250);
    ASSERT_GT(camera->GetTransform().Position().y, Content::City::WaterLevel);
    EXPECT_FALSE(UnderwaterEffect::Instance()->effectEnabled);
    EXPECT_EQ(Scene().FogColor, surface.FogColor);
    EXPECT_FLOAT_EQ(Scene().FogStart, surface.FogStart);
    EXPECT_FLOAT_EQ(Scene().FogEnd, surface.FogEnd);
    const Color again = Seen();
    EXPECT_LT(Distance(Vec3(again.R, again.G, again.B), Vec3(above.R, above.G, above.B)), 0.06f)
        << "the picture is the surface's again";
}

}  // namespace
}  // namespace Game
