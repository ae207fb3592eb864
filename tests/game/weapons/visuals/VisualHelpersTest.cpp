/*
 * Puts small visual components on bare objects, lets time run and reads back the transform or
 * material they changed. What separates them is the clock they follow: frames, game time or real
 * time, so the tests vary FramesPerSecond and the time scale. Both are shared by the whole test,
 * which is why the scale is put back to 1 after each pause. The material tests also keep hold of
 * the original material, to see that a component changes a copy of its own and leaves other users
 * of the original alone.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/weapons/visuals/MaterialHelpers.h"
#include "game/weapons/visuals/MotionHelpers.h"
#include "game/weapons/visuals/SpriteShine.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using VisualHelpers = Harness::WorldTest;

/// Degrees of yaw the object has turned, in 0..360.
float Yaw(const SceneObject& object) {
    // The angle wraps, so a turn back by ten degrees is read as 350 and not as -10.
    return object.GetTransform().EulerAngles().y;
}

TEST_F(VisualHelpers, APerFrameTurnGoesWithTheFrameRateWhileTheTimedTurnsDoNot) {
    struct Case {
        double Fps;
        float PerFrameYaw, TimedYaw;
    };
    // One degree a frame makes 30 degrees in a second at 30 frames and 60 at 60. The timed turn
    // goes ten degrees back in that second at both rates, read as 350. The wider tolerance on the
    // first allows for a frame more or less.
    for (const Case& c : {Case{30, 30, 350}, Case{60, 60, 350}}) {
        FramesPerSecond = c.Fps;
        SceneObject& perFrame = SceneObject::Create("PerFrame");
        perFrame.Add<RotateObject>().speed = 1;
        SceneObject& timed = SceneObject::Create("Timed");
        timed.Add<RotateGO>().speed = 10;
        AdvanceSeconds(1);
        EXPECT_NEAR(Yaw(perFrame), c.PerFrameYaw, 1.5f) << c.Fps << " frames a second";
        EXPECT_NEAR(Yaw(timed), c.TimedYaw, 0.5f) << "turned back by ten degrees whatever the frame rate";
        DestroyNow(perFrame);
        DestroyNow(timed);
    }
    SceneObject& sky = SceneObject::Create("Sky");
    sky.Add<SkyboxRotate>();
    AdvanceSeconds(10);
    // The angle follows from the clock itself, not from when the sky was made, so the time spent
    // in the cases above counts as well. The ten seconds just passed make up 3.5 degrees of it.
    EXPECT_NEAR(Yaw(sky), Time::Now() * 0.35f, 0.05f) << "the sky turns with the game's time";
    const float turned = Yaw(sky);
    Time::SetScale(0);
    AdvanceSeconds(2);
    Time::SetScale(1);
    EXPECT_FLOAT_EQ(Yaw(sky), turned) << "and stands while the game stands";
}

TEST_F(VisualHelpers, ADanglingPartPulledFarOutSnapsBackToItsFirstDistanceAlongTheSameLine) {
    SceneObject& parent = SceneObject::Create("Body");
    SceneObject& part = parent.AddChild("Part", {0, 0, 1});
    part.Add<RigidBody>().SetUsesGravity(false);
    part.Add<SphereCollider>().SetRadius(0.1f);
    part.Add<RigidBodySlowDown>();
    // The component needs to have seen the part at its first distance of 1 before the part is
    // pulled away.
    AdvanceFrames(2);
    // The direction (0, 0.6, 0.8) has length 1, so this puts the part 1.6 from its parent. Brought
    // back to 1 along the same line, it must stand at (0, 0.6, 0.8).
    part.GetTransform().SetPosition({0, 1.6f * 0.6f, 1.6f * 0.8f});
    AdvanceFrames(1);
    EXPECT_THAT(part.GetTransform().Position(), Harness::IsNear({0, 0.6f, 0.8f}, 0.02f));
}

TEST_F(VisualHelpers, AMaterialFadesInFromClearAndStaysWhereItIsAfterThreeSeconds) {
    SceneObject& object = SceneObject::Create("Sign");
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.SharedMaterial = Material::Make(Colors::White, "Sign");
    object.Add<MaterialAlphaControl>();
    AdvanceFrames(1);
    EXPECT_LT(renderer.SharedMaterial->BaseColor.A, 0.3f) << "from clear";
    AdvanceSeconds(3.2);
    const float settled = renderer.SharedMaterial->BaseColor.A;
    EXPECT_GT(settled, 0.99f);
    EXPECT_FLOAT_EQ(settled, 1) << "fully solid, not blended for ever a hair short of it";
    // Writing a value from outside shows whether the component still works on the material: a fade
    // still running would overwrite it within the next second.
    renderer.SharedMaterial->BaseColor.A = 0.5f;
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(renderer.SharedMaterial->BaseColor.A, 0.5f) << "left alone once the fade is over";

    SceneObject& twin = SceneObject::Create("Twin");
    const auto shared = Material::Make(Colors::White, "Shared");
    twin.Add<MeshRenderer>().SharedMaterial = shared;
    SceneObject& beside = SceneObject::Create("Beside");
    beside.Add<MeshRenderer>().SharedMaterial = shared;
    twin.Add<MaterialAlphaControl>();
    AdvanceFrames(1);
    // The material is fetched from the renderer again, because the fade has given the twin one of
    // its own and `shared` is no longer what it draws with.
    EXPECT_LT(twin.Find<MeshRenderer>()->SharedMaterial->BaseColor.A, 0.3f);
    EXPECT_FLOAT_EQ(shared->BaseColor.A, 1) << "what shared its first material does not fade with it";
}

TEST_F(VisualHelpers, AScrollerMovesItsTextureSteadilyOnAMaterialOfItsOwn) {
    const auto shared = Material::Make(Colors::White, "Water");
    SceneObject& water = SceneObject::Create("Water");
    MeshRenderer& renderer = water.Add<MeshRenderer>();
    renderer.SharedMaterial = shared;
    New_UVScroller& scroller = water.Add<New_UVScroller>();
    scroller.speedx = 0.1f;
    scroller.speedy = 0.5f;
    AdvanceSeconds(1);
    const Vec2 first = renderer.SharedMaterial->TextureOffset;
    AdvanceSeconds(1);
    // Only the part within one repeat is compared, so it does not matter whether the offset wraps.
    // Going from 0.5 round to 0 gives fract(0 - 0.5 + 1) = 0.5, the same as going from 0.5 to 1.
    const Vec2 moved = glm::fract(renderer.SharedMaterial->TextureOffset - first + Vec2(1));
    EXPECT_NEAR(moved.x, 0.1f, 0.01f);
    EXPECT_NEAR(moved.y, 0.5f, 0.01f) << "half a repeat a second, every second";
    EXPECT_EQ(shared->TextureOffset, Vec2(0)) << "the material it started from stays put";
}

TEST_F(VisualHelpers, AShineSweepsItsImageInRealTimeAndSwitchesItselfOffWithoutAnImageOrAShader) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<CanvasRect>();
    canvas.Add<Canvas>();
    // Set up switched off, as a panel is built, so that each part starts with its settings.
    SceneObject& button = canvas.AddChild("Button");
    button.SetActive(false);
    button.Add<CanvasRect>();
    Image& face = button.Add<Image>();
    face.Material = std::make_shared<CanvasMaterial>();
    face.Material->BaseColor = Colors::Red;
    // The keyword is expected to come back as the number 1 under PixelSnap on the material that
    // the shine puts in place of this one.
    face.Material->EnableKeyword("PIXELSNAP_ON");
    UIColorShine& shine = button.Add<UIColorShine>();
    shine.m_Shader = CanvasShader::Shine();
    ShineAnimation& sweep = button.Add<ShineAnimation>();
    // The curve climbs from 0 to 1 in two seconds, so after one second the shine should be half
    // way across.
    sweep.animCurve = {{0, 0}, {2, 1}};
    button.SetActive(true);
    AdvanceFrames(1);
    ASSERT_TRUE(face.Material);
    EXPECT_EQ(face.Material->Name, "UISprite/UIColorShine");
    EXPECT_EQ(face.Material->BaseColor, Colors::Red) << "what it was drawn with carries over";
    EXPECT_FLOAT_EQ(face.Material->GetFloat("PixelSnap"), 1);

    // With the game's time at a standstill, a sweep driven by it would stay near 0 and miss the
    // 0.5 expected below.
    Time::SetScale(0);
    AdvanceSeconds(1);
    Time::SetScale(1);
    EXPECT_NEAR(face.Material->GetFloat("_ShineLocation"), 0.5f, 0.05f) << "it sweeps over a stopped game too";
    EXPECT_FLOAT_EQ(face.Material->GetFloat("_ShineWidth"), 0.01f);
    EXPECT_FLOAT_EQ(face.Material->GetFloat("_EmissionGain"), 0.3f);
    shine.SetEnabled(false);
    EXPECT_FALSE(face.Material) << "switched off, the image is drawn plainly again";

    struct Case {
        const char* Name;
        bool WithImage;
        std::shared_ptr<const CanvasShader> Shader;
        const char* Warning;
    };
    // A shader without an effect stands for one that the device cannot run.
    const auto unsupported = std::make_shared<const CanvasShader>(CanvasShader{"UI/Glass", CanvasEffect::None});
    for (const Case& c :
         {Case{"no image", false, CanvasShader::Shine(), "'UIColorShine' without UISpriteRenderer, disabled."},
          Case{"no shader", true, nullptr, "Failed to load 'Shader', UIColorShine disabled."},
          Case{"a shader the device cannot run", true, unsupported,
               "Shader 'UI/Glass' not supported, UIColorShine disabled."}}) {
        SCOPED_TRACE(c.Name);
        SceneObject& other = canvas.AddChild(c.Name);
        other.SetActive(false);
        other.Add<CanvasRect>();
        if (c.WithImage) other.Add<Image>();
        UIColorShine& lone = other.Add<UIColorShine>();
        // Set while the object is still off, so the component finds its shader, or the lack of
        // one, when it first wakes.
        lone.m_Shader = c.Shader;
        other.SetActive(true);
        AdvanceFrames(1);
        EXPECT_FALSE(lone.IsEnabled());
        EXPECT_THAT(TakeWarnings(), testing::Contains(c.Warning));
    }
}

}  // namespace
}  // namespace Game
