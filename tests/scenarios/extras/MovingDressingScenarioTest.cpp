/*
 * Checks the parts of the scenery that move by themselves, and a punching bag that adds up the
 * damage it takes. Both tests follow one pattern: enter a scene, let a few frames pass, note a
 * starting pose, offset or colour, advance the clock and compare. Each starting value must be read
 * before time moves on, since the checks are on differences.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "game/economy/pickups/PickUp.h"
#include "game/weapons/explosions/DPSMeter.h"
#include "game/weapons/visuals/MaterialHelpers.h"
#include "game/weapons/visuals/MotionHelpers.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using MovingDressing = Harness::WorldTest;

SceneObject& Named(const char* name) {
    const Ref<SceneObject> object = FindObject(name);
    EXPECT_TRUE(object) << name;
    return *object;
}

// Takes the rotation that leads from one pose to the other and returns its angle in degrees,
// without its axis or direction. Poses at 10 and 55 degrees about the same axis give 45.
float Turned(Quat from, Quat to) {
    return Degrees(glm::angle(glm::inverse(from) * to));
}

TEST_F(MovingDressing, TheCitysRadarCanAndWaterMoveTheHalosFaceTheCameraAndPickUpsFadeIn) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    Content::RegisterScenes();
    EnterScene("GamePlay");
    AdvanceFrames(5);

    SceneObject& radar = Named("ShipRadar");
    SceneObject& can = Named("RevolvingCan");
    ASSERT_TRUE(radar.Find<RotateGO>());
    ASSERT_TRUE(can.Find<RotateObject>());
    const Quat radarBefore = radar.GetTransform().Rotation(), canBefore = can.GetTransform().Rotation();
    SceneObject& water = Named("FountainWater");
    ASSERT_TRUE(water.Find<New_UVScroller>());
    const Vec2 waterBefore = water.Find<MeshRenderer>()->SharedMaterial->TextureOffset;
    AdvanceSeconds(0.5);
    EXPECT_NEAR(Turned(radarBefore, radar.GetTransform().Rotation()), 45, 3)
        << "the radar sweeps at 90 degrees a second";
    EXPECT_GT(Turned(canBefore, can.GetTransform().Rotation()), 10) << "the can turns on its billboard";
    const Vec2 drift = water.Find<MeshRenderer>()->SharedMaterial->TextureOffset - waterBefore;
    // An offset that wraps at 1 can make the difference negative: from 0.98 to 0.035 is -0.945,
    // and adding 1 gives 0.055 again. Without a wrap, 1.055 loses its whole part and gives the
    // same.
    EXPECT_NEAR(glm::fract(drift.y + 1), 0.055f, 0.01f) << "the fountain's water drifts steadily";

    const Transform& camera = FindObject(Content::Scenes::MainCameraName)->GetTransform();
    const std::vector<Ref<BillBoard>> halos = FindAllInScene<BillBoard>();
    ASSERT_GE(halos.size(), 3u) << "a halo on the hospital's cross and the police station's two lamps";
    for (const Ref<BillBoard>& halo : halos) {
        // A halo copies the camera's rotation instead of aiming at its position, so the two
        // rotations must agree wherever the halo stands.
        EXPECT_LT(Turned(halo->GetTransform().Rotation(), camera.Rotation()), 0.5f) << halo->GetObject().Name();
    }

    // A pick-up that comes back fades in on a material of its own: the others stay solid.
    const std::vector<Ref<MaterialAlphaControl>> fades = FindAllInScene<MaterialAlphaControl>();
    ASSERT_GE(fades.size(), 2u);
    SceneObject& pickUp = fades[0]->GetTransform().Parent()->GetObject();
    // The renderers are kept rather than their materials, so each check reads whichever material
    // is in use at that moment. The second pick-up is the control: on a shared material its alpha
    // would drop with the first one's.
    const Ref<MeshRenderer> model = fades[0]->Find<MeshRenderer>(), other = fades[1]->Find<MeshRenderer>();
    // Any fade from the scene's start has to be over first, or the drop in alpha below would prove
    // nothing.
    AdvanceSeconds(3);
    ASSERT_FLOAT_EQ(model->SharedMaterial->BaseColor.A, 1);
    // Switching the parent off and on stands in for a pick-up that comes back.
    pickUp.SetActive(false);
    pickUp.SetActive(true);
    AdvanceFrames(1);
    EXPECT_LT(model->SharedMaterial->BaseColor.A, 0.5f) << "clear as it appears";
    EXPECT_FLOAT_EQ(other->SharedMaterial->BaseColor.A, 1) << "another pick-up is not touched";
    AdvanceSeconds(3.2);
    EXPECT_FLOAT_EQ(model->SharedMaterial->BaseColor.A, 1) << "solid again, and casting its shadow";
    EXPECT_FALSE(model->SharedMaterial->IsBlended());
}

TEST_F(MovingDressing, TheCheatsBagCountsTheDamageDealtAndSwingsWithoutFlyingOff) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    Content::RegisterScenes();
    EnterScene("Cheats");
    AdvanceFrames(5);
    const Ref<Weapons::DPSMeter> meter = FindInScene<Weapons::DPSMeter>();
    ASSERT_TRUE(meter);
    ASSERT_TRUE(meter->Find<RigidBodySlowDown>());
    const Vec3 hook = meter->GetTransform().Parent()->Position();
    // The length at rest is the measure for how far the chain may stretch later on.
    const float hanging = Distance(meter->GetTransform().Position(), hook);

    // The hits are handed straight to the meter with no attacker, and the sum must be 40 + 25 =
    // 65.
    meter->OnHit(DamageType::Bullet, nullptr, 40, meter->GetTransform().Position(), Vec3(1, 0, 0));
    meter->OnHit(DamageType::Bullet, nullptr, 25, meter->GetTransform().Position(), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(meter->CurrentDamage(), 65);
    EXPECT_FLOAT_EQ(meter->Health.Current, meter->Health.Max) << "it takes no harm";
    const Ref<SceneObject> readout = FindObject("DPSMeterReadout");
    ASSERT_TRUE(readout);
    AdvanceFrames(1);
    EXPECT_EQ(readout->Find<TextMesh>()->Text, "65 damage");

    // Taken after the hits, so that the swing is measured from where the bag is just before the
    // push.
    const Vec3 rest = meter->GetTransform().Position();
    RigidBody& bag = *meter->Find<RigidBody>();
    bag.AddForce({75, 0, 0}, ForceMode::Impulse);  // 2.5 m/s
    float farthest = 0, swung = 0;
    // The peaks are gathered frame by frame, because a single reading at the end could catch the
    // bag passing through its resting place.
    for (int frame = 0; frame < 90; ++frame) {
        AdvanceFrames(1);
        farthest = std::max(farthest, Distance(meter->GetTransform().Position(), hook));
        swung = std::max(swung, Distance(meter->GetTransform().Position(), rest));
    }
    EXPECT_GT(swung, 0.3f) << "a blow swings it";
    // With a hanging length of 1 m the bag may get 1.55 m from its hook.
    EXPECT_LE(farthest, 1.5f * hanging + 0.05f) << "it stays on its chain";
    bag.AddForce({0, 0, 240}, ForceMode::Impulse);  // 8 m/s
    AdvanceFrames(2);
    // The push alone would give 8 m/s, so the speed has to be held down within two frames, with
    // whatever is left of the first swing included.
    EXPECT_LE(Length(bag.Velocity()), 3.5f) << "a blast does not send it flying round its bar";
}

}  // namespace
}  // namespace Game
