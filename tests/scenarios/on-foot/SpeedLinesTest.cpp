/*
 * Drops the hero from a height and checks that the depth of the speed lines follows how fast he
 * falls. The one test goes through rest, a middling speed, full speed and landing in that order,
 * each stage starting from the state the last one left, and draws a picture at the two falling
 * stages.
 */
#include <gmock/gmock.h>

#include "content/camera/CameraRig.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/weapons/effects/SpeedEffect.h"
#include "tests/scenarios/on-foot/OnFootScene.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

class SpeedLines : public OnFootScene {
protected:
    SpeedLines() {
        SceneObject& sun = SceneObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({50, 30, 0});
        sun.Add<Light>();
        // Only drawn: it gets a renderer and no collider. One metre thick and centred at -0.5, its
        // top lies at y 0.
        SceneObject& floor = SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.Add<MeshRenderer>(Mesh::Box({80, 1, 160}), Material::Make(Color::Hex(0x8f9a86)));
        lines = FindObject("SpeedLines")->Find<Weapons::SpeedEffect>();
    }

    float Depth() const { return lines->GetTransform().LocalPosition().z; }

    Ref<Weapons::SpeedEffect> lines;
};

// A long fall is the plainest way to go fast on foot: the lines close in with the speed and go back once he stands.
TEST_F(SpeedLines, TheyCloseInAsTheHeroFallsFasterAndRestOnceHeStands) {
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->lines.size(), 24u);
    EXPECT_FLOAT_EQ(Depth(), lines->minZPos) << "at a stand they rest out of sight";

    hero->GetTransform().SetPosition({0, 120, 0});
    const RigidBody& body = *player->MainRigidbody();
    ASSERT_TRUE(AdvanceUntil([&] { return Length(body.Velocity()) > 12.5f; }, 6));
    AdvanceFrames(1);
    // Read again after the extra frame, since he has gone on accelerating past the speed that
    // ended the wait.
    const float speed = Length(body.Velocity());
    // Depth is linear in speed from 5 to 20 m/s and capped above that: 12.5 m/s gives 7.5 / 15,
    // halfway from minZPos to maxZPos.
    const float expected = lines->minZPos + (std::min(speed, 20.0f) - 5) / 15 * (lines->maxZPos - lines->minZPos);
    EXPECT_NEAR(Depth(), expected, 0.3f) << "at " << speed << " m/s";
    EXPECT_GT(Depth(), lines->minZPos + 1);
    Harness::DrawToPng("pictures/speed-lines-falling.png", 960, 540);

    ASSERT_TRUE(AdvanceUntil([&] { return Length(body.Velocity()) > 21; }, 6));
    AdvanceFrames(1);
    EXPECT_NEAR(Depth(), lines->maxZPos, 0.01f) << "nearest at full speed, and no nearer";
    Harness::DrawToPng("pictures/speed-lines-full-speed.png", 960, 540);
    for (const Ref<Transform>& line : lines->lines) {
        EXPECT_NEAR(line->LocalPosition().z, lines->lineLocalZPos, lines->deltaZ + 1e-4f);
    }

    ASSERT_TRUE(AdvanceUntil([&] { return Position().y < 2 && Length(body.Velocity()) < 1; }, 12));
    AdvanceFrames(2);
    EXPECT_FLOAT_EQ(Depth(), lines->minZPos);
}

}  // namespace
}  // namespace Game::Scenarios
