/*
 * Draws small scenes off screen and compares pixels, and at times the renderer's counts of drawn,
 * culled and shadow-casting objects, with values worked out by hand. Tests build on the
 * DrawingTest fixture: set the camera and environment, add objects, draw, then read the picture by
 * world point or by pixel, with rows counted from the bottom. SunlitGround adds a scene shared by
 * the shadow tests. Changing a material, light or quality level between two draws shows that the
 * next frame takes it up.
 */
#include "engine/render/DeveloperWindows.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/DrawingFixture.h"

namespace Harness {
namespace {

using testing::Not;

TEST_F(DrawingTest, PlusXIsDrawnRightOfTheViewAndPlusYAboveIt) {
    Camera& camera = AddCamera();
    AddBox({3, 0, 10}, Vec3(1.5f), Unlit(Colors::Red));
    AddBox({0, 3, 10}, Vec3(1.5f), Unlit(Colors::Green));
    // Both projections are tried, since a mirrored axis could be in either. In the orthographic
    // one 10 m fill 120 pixels, so 3 m are 36 pixels: red lies at x 80 + 36 = 116 and green at y
    // 60 + 36 = 96.
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        camera.OrthographicSize = 5;
        const Picture picture = Draw(orthographic ? "-orthographic" : "-perspective");

        // Asked for after the draw, which gives the off-screen window the picture's size; the
        // screen points are then in the picture's own pixels.
        const Vec3 red = camera.WorldToScreenPoint({3, 0, 10});
        const Vec3 green = camera.WorldToScreenPoint({0, 3, 10});
        EXPECT_GT(red.x, Width * 0.6f);
        EXPECT_NEAR(red.y, Height / 2.0f, 1);
        EXPECT_GT(green.y, Height * 0.6f);
        EXPECT_THAT(picture.At(int(red.x), int(red.y)), IsColor(Colors::Red));
        EXPECT_THAT(picture.At(int(green.x), int(green.y)), IsColor(Colors::Green));
        // The mirror images stay empty.
        EXPECT_THAT(picture.At(Width - int(red.x), int(red.y)), IsColor(Colors::Black));
        EXPECT_THAT(picture.At(int(green.x), Height - int(green.y)), IsColor(Colors::Black));
    }
}

TEST_F(DrawingTest, CamerasDrawInOrderOfDepthAndAnOverlayCameraKeepsWhatIsBelow) {
    Camera& world = AddCamera();
    world.CullingMask = LayerMask{0};
    Camera& weapon = AddCamera();
    weapon.CullingMask = LayerMask{6};
    // Clearing depth alone keeps the world camera's colours, and lets this camera's box be drawn
    // without being tested against the depths of the first.
    weapon.Clear = ClearMode::DepthOnly;
    weapon.Depth = 1;
    AddBox({0, 0, 10}, {20, 20, 1}, Unlit(Colors::Red));
    AddBox({0, 0, 3}, Vec3(0.5f), Unlit(Colors::Green)).GetObject().SetLayer(6);

    const Picture layered = Draw("-layered");
    EXPECT_THAT(layered.At(Width / 2, Height / 2), IsColor(Colors::Green));
    EXPECT_THAT(layered.At(5, 5), IsColor(Colors::Red));

    // Drawn first, the weapon's picture is cleared away by the world camera's.
    weapon.Depth = -1;
    EXPECT_THAT(Draw("-reordered").At(Width / 2, Height / 2), IsColor(Colors::Red));
}

/// Grey ground under a sun straight overhead, with a slab floating over part of it.
class SunlitGround : public DrawingTest {
protected:
    // The camera looks down from 6 m, and its line to the shadowed point passes the slab's front
    // edge at 0.9 m, below the slab's underside at 1.75, so the ground in the shadow is visible.
    SunlitGround() : camera(AddCamera({0, 6, 0}, {25, 0, 0})) {
        SceneObject& ground = SceneObject::Create("Ground");
        ground.Add<MeshRenderer>(Mesh::Plane({60, 60}), Lit(Colors::Grey));
        AddBox({0, 2, 10}, {3, 0.5f, 3}, Lit(Colors::White));
        AddSun({90, 0, 0});
    }

    Camera& camera;
    // The overhead sun drops the slab's shadow straight down, on x -1.5 to 1.5 and z 8.5 to 11.5:
    // this point is in its middle, the next one well to the side.
    static constexpr Vec3 shadowed{0, 0, 10};
    static constexpr Vec3 sunlit{5, 0, 10};
};

TEST_F(SunlitGround, SunlightAddsToSkyLightAndTheShadowKeepsOnlySkyLight) {
    const Picture picture = Draw();
    // Grey 0.5 lit by sky light 0.3 and the full sun: 0.5 x 1.3; in shadow 0.5 x 0.3.
    EXPECT_THAT(Seen(picture, camera, sunlit), IsColor({0.65f, 0.65f, 0.65f}));
    EXPECT_THAT(Seen(picture, camera, shadowed), IsColor({0.15f, 0.15f, 0.15f}));
    EXPECT_THAT(Seen(picture, camera, {0, 2.25f, 10}), IsColor(Colors::White));  // The slab's sunlit top.
    EXPECT_GT(Renderer().LastFrame().ShadowCasters, 0);
}

TEST_F(SunlitGround, ShadowStrengthAndTheQualityLevelGovernShadows) {
    Renderer().Sun()->ShadowStrength = 0.5f;
    // Half of the sun's light is let through: 0.5 x (0.3 + 0.5) = 0.4.
    EXPECT_THAT(Seen(Draw("-half"), camera, shadowed), IsColor({0.4f, 0.4f, 0.4f}));

    Renderer().SetQuality(6);  // Low quality draws no shadows.
    const Picture low = Draw("-low");
    EXPECT_THAT(Seen(low, camera, shadowed), IsColor({0.65f, 0.65f, 0.65f}));
    EXPECT_EQ(Renderer().LastFrame().ShadowCasters, 0);
}

TEST_F(SunlitGround, AFadedOutCasterLeavesNoShadow) {
    // The slab's material stays in the opaque mode; its alpha alone makes it blend.
    FindObject("Box")->Find<MeshRenderer>()->SharedMaterial->BaseColor = Colors::White.WithAlpha(0);
    // Fully clear, the slab also lets the sun through: 0.5 x 1.3 = 0.65, as on open ground.
    EXPECT_THAT(Seen(Draw(), camera, shadowed), IsColor({0.65f, 0.65f, 0.65f}));
    EXPECT_EQ(Renderer().LastFrame().ShadowCasters, 1);  // The ground alone.
}

TEST_F(SunlitGround, OnlyCastersUpTheSunlightFromTheViewAreDrawnIntoTheShadowMap) {
    // Behind the camera, inside the map's square but over nothing that the view shows.
    AddBox({0, 1, -6}, Vec3(1), Lit(Colors::White));
    EXPECT_THAT(Seen(Draw(), camera, shadowed), IsColor({0.15f, 0.15f, 0.15f}));
    // The box at z -6 drops its shadow straight below itself, out of view, so of three objects
    // that could cast two are counted.
    EXPECT_EQ(Renderer().LastFrame().ShadowCasters, 2);  // The ground and the slab.
}

TEST_F(SunlitGround, ASurfaceThatReachesIntoTheShadowMapFromFarAwayIsShadedWhereItReaches) {
    // A strip from under the slab to far beyond the map: its middle, and most of it, lie outside the map.
    AddBox({0, 0.01f, 204}, {1.5f, 0.02f, 392}, Lit(Colors::Grey));
    const Picture picture = Draw();
    EXPECT_THAT(Seen(picture, camera, {0, 0.02f, 10}), IsColor({0.15f, 0.15f, 0.15f}));
    // The strip runs from z 204 - 196 = 8 to 400. The ground, 60 m across, ends well before z 150,
    // so the colour here is the strip's own.
    EXPECT_THAT(Seen(picture, camera, {0, 0.02f, 150}), IsColor({0.65f, 0.65f, 0.65f}));
}

TEST_F(SunlitGround, ALayerOutsideTheSunsMaskGetsSkyLightOnly) {
    Renderer().Sun()->CullingMask = ~LayerMask{3};
    Ref<SceneObject> ground = FindObject("Ground");
    ground->SetLayer(3);
    EXPECT_THAT(Seen(Draw(), camera, sunlit), IsColor({0.15f, 0.15f, 0.15f}));
}

TEST_F(DrawingTest, FogHidesFarThingsInItsColourAndTheSkyDarkensUpwards) {
    Camera& camera = AddCamera();
    camera.Clear = ClearMode::Sky;
    Engine::Environment& environment = Renderer().Environment;
    environment.FogEnabled = true;
    environment.FogStart = 20;
    environment.FogEnd = 100;
    // Fog in the horizon's colour gives distant things the colour of the sky behind them at eye
    // level.
    environment.FogColor = environment.SkyHorizon;
    AddBox({-2, 0, 10}, Vec3(1), Unlit(Colors::White));  // Before the fog starts.
    AddBox({0, 0, 60}, Vec3(6), Unlit(Colors::Red));     // Half way into it.
    AddBox({30, 0, 300}, Vec3(40), Unlit(Colors::Red));  // Beyond it.
    const Picture picture = Draw();

    const Color fog = environment.FogColor;
    EXPECT_THAT(Seen(picture, camera, {-2, 0, 10}), IsColor(Colors::White));
    // Its face is 57 m away: (57 - 20) / (100 - 20) of the way into the fog.
    EXPECT_THAT(Seen(picture, camera, {0, 0, 60}), IsColor(Lerp(Colors::Red, fog, 0.4625f)));
    // Its near face at 280 is past FogEnd, so nothing of the red is left.
    EXPECT_THAT(Seen(picture, camera, {30, 0, 300}), IsColor(fog));
    // The sky meets the fog at the horizon and turns to the zenith colour above.
    EXPECT_THAT(picture.At(10, Height / 2), IsColor(environment.SkyHorizon, 0.03f));
    const Color top = picture.At(10, Height - 1);
    EXPECT_GT(top.B - top.R, fog.B - fog.R + 0.05f);
}

TEST_F(DrawingTest, AddedLightFadesIntoTheFogAndAnAdditiveSurfaceThatIsOffAddsNothing) {
    Camera& camera = AddCamera();
    camera.ClearColor = Colors::Black;
    Engine::Environment& environment = Renderer().Environment;
    environment.FogEnabled = true;
    environment.FogStart = 20;
    environment.FogEnd = 100;
    environment.FogColor = Color(0.8f, 0.8f, 0.8f);
    auto glow = Material::Make(Colors::Black, "Glow");
    glow->Blend = BlendMode::Additive;
    glow->Shade = Shading::Unlit;
    glow->Emission = Color(0.5f, 0.5f, 0);
    AddBox({-3, 0, 10}, {2, 2, 0.1f}, glow);    // Before the fog.
    AddBox({10, 0, 60}, {12, 12, 0.1f}, glow);  // Half way into it.
    // A copy, so that changing its emission leaves the two glowing boxes as they are.
    auto off = glow->Copy();
    off->Emission = Colors::Black;
    AddBox({-10, 0, 60}, {12, 12, 0.1f}, off);
    const Picture picture = Draw();

    EXPECT_THAT(Seen(picture, camera, {-3, 0, 10}), IsColor({0.5f, 0.5f, 0}));
    // Its face at 59.95 is half way from 20 to 100, so half the emission arrives: (0.25, 0.25, 0).
    // Mixing towards the fog's colour would add 0.4 of blue as well.
    EXPECT_THAT(Seen(picture, camera, {10, 0, 60}), IsColor(Color(0.5f, 0.5f, 0).Shaded(0.5f), 0.03f))
        << "dimmed by the fog, not turned to its colour";
    EXPECT_THAT(Seen(picture, camera, {-10, 0, 60}), IsColor(Colors::Black));
    const int drawn = Renderer().LastFrame().Drawn;
    // A black emission adds nothing, so the box was skipped; given light again, it is back in the
    // count of the next frame.
    off->Emission = Colors::White;
    Draw();
    EXPECT_EQ(Renderer().LastFrame().Drawn, drawn + 1) << "the one that was off was left out";
}

TEST_F(DrawingTest, BlendedSurfacesMixWithWhatLiesBehindFarthestFirst) {
    const Camera& camera = AddCamera();
    // The nearer one is added first, so only sorting puts it in front.
    AddBox({0, 0, 5}, {2, 2, 0.1f}, Unlit(Colors::Green.WithAlpha(0.5f)));
    AddBox({0, 0, 8}, {6, 6, 0.1f}, Unlit(Colors::Red.WithAlpha(0.5f)));
    const Picture picture = Draw();

    // Red at half over black is (0.5, 0, 0), and green at half over that is (0.25, 0.5, 0). Mixed
    // in the other order it would be (0.5, 0.25, 0).
    EXPECT_THAT(Seen(picture, camera, {0, 0, 5}), IsColor({0.25f, 0.5f, 0}));
    // The line to this point crosses z 5 at 2 x 5 / 8 = 1.25, outside the green box's half width
    // of 1, so red is alone here.
    EXPECT_THAT(Seen(picture, camera, {2, 2, 8}), IsColor({0.5f, 0, 0}));
}

TEST_F(DrawingTest, MaterialsAreSharedUntilARendererTakesItsOwn) {
    const Camera& camera = AddCamera();
    const auto shared = Unlit(Colors::Red);
    MeshRenderer& left = AddBox({-2, 0, 10}, Vec3(1.5f), shared);
    AddBox({2, 0, 10}, Vec3(1.5f), shared);

    shared->BaseColor = Colors::Blue;
    const Picture both = Draw("-both");
    EXPECT_THAT(Seen(both, camera, {-2, 0, 10}), IsColor(Colors::Blue));
    EXPECT_THAT(Seen(both, camera, {2, 0, 10}), IsColor(Colors::Blue));

    // The renderer puts a copy in place of the shared material and hands that out, so neither this
    // change nor the next one crosses over.
    left.UniqueMaterial().BaseColor = Colors::Green;
    shared->BaseColor = Colors::White;
    const Picture apart = Draw("-apart");
    EXPECT_THAT(Seen(apart, camera, {-2, 0, 10}), IsColor(Colors::Green));
    EXPECT_THAT(Seen(apart, camera, {2, 0, 10}), IsColor(Colors::White));
    EXPECT_NE(left.SharedMaterial, shared);
}

TEST_F(DrawingTest, ARendererGivenAnotherSharedMaterialCopiesThatOneWhenItAsksForItsOwn) {
    const auto first = Unlit(Colors::Red), second = Unlit(Colors::Blue);
    MeshRenderer& renderer = AddBox({0, 0, 10}, Vec3(1), first);
    renderer.UniqueMaterial().BaseColor = Colors::Green;

    renderer.SharedMaterial = second;
    // The copy made from the first material must not be handed out again here: the renderer now
    // has to copy the second one, whose own blue stays as it is.
    renderer.UniqueMaterial().BaseColor = Colors::White;
    EXPECT_NE(renderer.SharedMaterial, second);
    EXPECT_THAT(second->BaseColor, IsColor(Colors::Blue));
    EXPECT_THAT(renderer.SharedMaterial->BaseColor, IsColor(Colors::White));
}

TEST_F(DrawingTest, OverlayTextIsDrawnOverTheSceneInsideItsClip) {
    AddCamera();
    AddBox({0, 0, 10}, {20, 20, 1}, Unlit(Colors::Blue));
    Overlay& overlay = Renderer().Overlay();
    overlay.AddRectangle({{0, 0}, {20, 20}}, Colors::Red.WithAlpha(0.5f), nullptr, Overlay::Unclipped, 0.5f);
    // Clipped to the left half of the picture.
    overlay.AddText(*Font::Text(), "MMMMMMMM", 30, {10, 60}, Colors::White, {{0, 0}, {Width / 2.0f, Height}});
    const Picture picture = Draw();

    int leftText = 0, rightText = 0;
    for (int y = 60; y < 85; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The blue behind has no red, so a high red value marks a pixel of text.
            const bool white = picture.At(x, y).R > 0.9f;
            (x < Width / 2 ? leftText : rightText) += white;
        }
    }
    EXPECT_GT(leftText, 200);
    // Eight letters at size 30 from x 10 would run past the middle at 80; the clip rectangle cuts
    // them there.
    EXPECT_EQ(rightText, 0);
    // A quarter of red over blue: the group alpha multiplies the colour's.
    EXPECT_THAT(picture.At(5, 5), IsColor({0.25f, 0, 0.75f}));
}

TEST_F(DrawingTest, WorldTextShowsWhereItStands) {
    const Camera& camera = AddCamera();
    SceneObject& sign = SceneObject::Create("Sign");
    sign.GetTransform().SetPosition({0, 0, 6});
    TextMesh& text = sign.Add<TextMesh>();
    text.Text = "WWW";
    text.CharacterSize = 2;
    text.Color = Colors::Yellow;
    const Picture picture = Draw();

    int lit = 0;
    // The sign stands at the camera's height, which puts its baseline at the middle row. The row
    // counted here is 8 pixels above that, and yellow shows in the red channel.
    for (int x = 0; x < Width; ++x) lit += picture.At(x, Height / 2 + 8).R > 0.5f;
    EXPECT_GT(lit, 20);
    EXPECT_THAT(Seen(picture, camera, {0, -1, 6}), IsColor(Colors::Black));  // Below the baseline.
}

TEST_F(DrawingTest, OnlyWhatTheCameraSeesIsDrawn) {
    Camera& camera = AddCamera();
    camera.CullingMask = ~LayerMask{7};
    AddBox({0, 0, 10}, Vec3(1), Unlit(Colors::Red));
    AddBox({0, 0, -10}, Vec3(1), Unlit(Colors::Red));  // Behind.
    AddBox({40, 0, 10}, Vec3(1), Unlit(Colors::Red));  // Far to the side.
    AddBox({1, 0, 10}, Vec3(1), Unlit(Colors::Green)).GetObject().SetLayer(7);
    Renderer().SetQuality(9);
    AddBox({0, 0, 250}, Vec3(0.5f), Unlit(Colors::Red));  // Small and in view, but too far away.
    // Large ones that keep to their own draw distance, measured to their nearest face.
    AddBox({0, 0, 60}, Vec3(8), Unlit(Colors::Red)).DrawDistance = 50;
    // Its centre at 48 is past the limit of 45, but its near face is at 44, so it is drawn; the
    // box before it has its face at 56, past 50.
    AddBox({-8, 0, 48}, Vec3(8), Unlit(Colors::Red)).DrawDistance = 45;
    // A detailed box and its stand-in farther out: only one of them is drawn on either side of the change.
    MeshRenderer& detailed = AddBox({-20, 0, 80}, Vec3(4), Unlit(Colors::Red));
    MeshRenderer& standIn = AddBox({-20, 0, 80}, Vec3(4), Unlit(Colors::Red));
    // The same 70 ends one and starts the other, which leaves no gap and no overlap between them.
    detailed.DrawDistance = standIn.DrawBeyond = 70;
    const Picture picture = Draw();

    EXPECT_EQ(Renderer().LastFrame().Drawn, 3);
    EXPECT_EQ(Renderer().LastFrame().Culled, 6);
    EXPECT_THAT(Seen(picture, camera, {1, 0, 10}), IsColor(Colors::Black));
}

TEST_F(DrawingTest, TheQualityLevelSetsTheResolutionTheSceneIsDrawnAt) {
    AddCamera();
    AddBox({-4.97f, 0, 10}, {10, 20, 1}, Unlit(Colors::White));  // An upright edge just off a pixel's border.
    // Counts the pixels of the middle row that are neither black nor white. Drawn at full
    // resolution the edge falls to one pixel or the next, while scaling up a smaller picture mixes
    // neighbours into greys.
    auto blurred = [&](int level) {
        Renderer().SetQuality(level);
        const Picture picture = Draw(fmt::format("-{}", level));
        int between = 0;
        for (int x = 0; x < Width; ++x)
            between += picture.At(x, Height / 2).R > 0.05f && picture.At(x, Height / 2).R < 0.95f;
        return between;
    };
    EXPECT_EQ(blurred(9), 0) << "drawn at the screen's own pixels";
    EXPECT_GT(blurred(6), 0) << "drawn at three quarters and scaled up";
    EXPECT_GT(blurred(0), 0);
    // Coming back from a low level, the full resolution has to be restored.
    EXPECT_EQ(blurred(8), 0);
}

TEST_F(DrawingTest, AScreenEffectTintsThePictureAndKeepsItsLayout) {
    Camera& camera = AddCamera();
    AddBox({-5, 0, 10}, {10, 20, 1}, Unlit(Colors::White));  // White at the left, grey at the right.
    AddBox({5, 0, 10}, {10, 20, 1}, Unlit(Color{0.5f, 0.5f, 0.5f}));
    AddBox({0, 5, 9}, {20, 10, 1}, Unlit(Colors::Red));  // And red across the top.
    ScreenEffect& effect = camera.GetObject().Add<ScreenEffect>();
    effect.Tint = {0.2f, 0.6f, 1};
    Picture tinted = Draw("-tint");
    EXPECT_THAT(tinted.At(Width / 4, Height / 4), IsColor({0.2f, 0.6f, 1}));
    // The tint multiplies: grey 0.5 becomes (0.1, 0.3, 0.5), and the red at the top keeps 0.2 of
    // its red alone. The three areas differ, so a flipped or mirrored picture would fail.
    EXPECT_THAT(tinted.At(3 * Width / 4, Height / 4), IsColor({0.1f, 0.3f, 0.5f}, 0.03f));
    EXPECT_THAT(tinted.At(Width / 4, 3 * Height / 4), IsColor({0.2f, 0, 0}));

    effect.Shader = "vec4 Effect(vec4 colour, vec2 uv) { return vec4(uGain.rgb * colour.rgb, 1.0); }";
    // The shader's text does not declare uGain; the entry of that name supplies it. White comes
    // out as the bare gain (1, 0.5, 0), so the earlier tint no longer takes part.
    effect.Parameters["uGain"] = {1, 0.5f, 0, 0};
    Picture shaded = Draw("-shader");
    EXPECT_THAT(shaded.At(Width / 4, Height / 4), IsColor({1, 0.5f, 0}));
    EXPECT_THAT(shaded.At(3 * Width / 4, Height / 4), IsColor({0.5f, 0.25f, 0}, 0.03f));
    EXPECT_THAT(shaded.At(3 * Width / 4, 3 * Height / 4), IsColor({1, 0, 0}));
}

TEST_F(DrawingTest, ALineFacesTheCameraAcrossItsWidth) {
    const Camera& camera = AddCamera();
    SceneObject& rope = SceneObject::Create("Rope");
    LineRenderer& line = rope.Add<LineRenderer>();
    line.Positions = {{-5, 0, 10}, {5, 0, 10}};
    line.StartWidth = line.EndWidth = 1;
    line.StartColor = line.EndColor = Colors::Red;
    const Picture picture = Draw();

    EXPECT_THAT(Seen(picture, camera, {0, 0, 10}), IsColor(Colors::Red));
    EXPECT_THAT(Seen(picture, camera, {0, 0.4f, 10}), IsColor(Colors::Red));
    // The ribbon reaches 0.5 to either side of the line, so 0.4 is on it and 0.7 is off.
    EXPECT_THAT(Seen(picture, camera, {0, 0.7f, 10}), IsColor(Colors::Black));
}

TEST_F(DrawingTest, ASkinFollowsItsBones) {
    const Camera& camera = AddCamera();
    auto mesh = Mesh::Quad({1, 1}, Colors::White);
    mesh->BoneWeights.assign(mesh->Positions.size(), BoneWeight{});
    // An identity bind pose takes the vertices as they are in the bone's own space, so the quad is
    // drawn centred on the bone, and not on the body at the origin.
    mesh->BindPoses = {Mat4(1)};
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& bone = body.AddChild("Bone", {0, 0, 8});
    auto& skin = body.Add<SkinnedMeshRenderer>();
    skin.Mesh = mesh;
    skin.SharedMaterial = Unlit(Colors::Red);
    skin.Bones = {bone.GetTransform()};
    bone.GetTransform().SetPosition({2, 0, 8});
    const Picture picture = Draw();

    EXPECT_THAT(Seen(picture, camera, {2, 0, 8}), IsColor(Colors::Red));
    EXPECT_THAT(Seen(picture, camera, {0, 0, 8}), IsColor(Colors::Black));
}

TEST_F(DrawingTest, CombinedStaticMeshesDrawTheSameInOneDraw) {
    const Camera& camera = AddCamera();
    SceneObject& sector = SceneObject::Create("Sector");
    sector.GetTransform().SetPosition({0, 0, 10});
    const auto red = Unlit(Colors::Red);
    for (float x : {-3.0f, 0.0f, 3.0f}) sector.AddChild("Block", {x, 0, 0}).Add<MeshRenderer>(Mesh::Box(Vec3(1)), red);
    sector.AddChild("Odd one", {0, 3, 0}).Add<MeshRenderer>(Mesh::Box(Vec3(1)), Unlit(Colors::Green));

    // The three blocks share a material and become one mesh; the green one has its own and stays
    // apart, hence 3 combined and 2 drawn.
    EXPECT_EQ(CombineStaticMeshes(sector), 3);
    const Picture picture = Draw();
    EXPECT_EQ(Renderer().LastFrame().Drawn, 2);
    for (float x : {-3.0f, 0.0f, 3.0f}) EXPECT_THAT(Seen(picture, camera, {x, 0, 10}), IsColor(Colors::Red));
    EXPECT_THAT(Seen(picture, camera, {0, 3, 10}), IsColor(Colors::Green));
}

TEST_F(DrawingTest, CombinedStaticMeshesKeepTheLayersOfTheirParts) {
    Camera& camera = AddCamera();
    camera.CullingMask = ~LayerMask{21};
    SceneObject& sector = SceneObject::Create("Sector");
    sector.GetTransform().SetPosition({0, 0, 10});
    const auto red = Unlit(Colors::Red);
    for (float x : {-3.0f, 3.0f}) {
        SceneObject& hidden = sector.AddChild("Hidden block", {x, 0, 0});
        hidden.SetLayer(21);
        hidden.Add<MeshRenderer>(Mesh::Box(Vec3(1)), red);
    }
    for (float y : {-3.0f, 3.0f}) sector.AddChild("Block", {0, y, 0}).Add<MeshRenderer>(Mesh::Box(Vec3(1)), red);

    // All four are combined, but by layer: the hidden pair and the visible pair share a material
    // and must still end in separate meshes, or the mask could not leave one of them out. So 1 is
    // drawn.
    EXPECT_EQ(CombineStaticMeshes(sector), 4);
    const Picture picture = Draw();
    EXPECT_EQ(Renderer().LastFrame().Drawn, 1);
    for (float x : {-3.0f, 3.0f}) EXPECT_THAT(Seen(picture, camera, {x, 0, 10}), Not(IsColor(Colors::Red)));
    for (float y : {-3.0f, 3.0f}) EXPECT_THAT(Seen(picture, camera, {0, y, 10}), IsColor(Colors::Red));
}

TEST_F(DrawingTest, ACameraWithATargetDrawsIntoItAndNotOntoTheScreen) {
    Camera& screen = AddCamera();
    screen.CullingMask = LayerMask{0};
    Camera& map = AddCamera({0, 0, -5});
    map.Target = Texture::RenderTarget(32, 32);
    map.CullingMask = LayerMask{21};
    map.ClearColor = Colors::Blue;
    AddBox({0, 0, 10}, Vec3(1), Unlit(Colors::Red)).GetObject().SetLayer(21);
    const Picture picture = Draw();

    // The screen camera's mask leaves the box out, so the middle of the screen is black; a map
    // drawn there by mistake would be red or blue.
    EXPECT_THAT(picture.At(Width / 2, Height / 2), IsColor(Colors::Black));
    const auto pixels = map.Target->ReadPixels();
    // Four bytes to a pixel, red first: row 16, column 16 of 32 starts at byte 2112. Index 2 is
    // the blue of the corner pixel.
    EXPECT_EQ(pixels[(16 * 32 + 16) * 4], 255);  // Red in the middle...
    EXPECT_EQ(pixels[2], 255);                   // ...on blue.
}

}  // namespace
}  // namespace Harness

namespace Harness {
namespace {

TEST_F(DrawingTest, AScreenshotIsThePictureAtAMultipleOfTheScreensSizeTheRightWayUp) {
    AddCamera();
    AddBox({0, 2.5f, 10}, {20, 5, 1}, Unlit(Colors::Red));  // The top half, with blue below and green at the left.
    AddBox({0, -2.5f, 10}, {20, 5, 1}, Unlit(Colors::Blue));
    AddBox({-10, 0, 9}, {6, 20, 1}, Unlit(Colors::Green));
    Picture::Draw(100, 50);  // The off-screen window now has this size.
    for (const int scale : {1, 2}) {
        const auto path = DataFolder() / fmt::format("screen{}.png", scale);
        Renderer().RequestScreenshot(path, scale);
        // Asking writes nothing yet; the file comes with the next frame.
        EXPECT_FALSE(std::filesystem::exists(path));
        AdvanceFrames(1);

        const auto shot = Texture::LoadPng(path);  // Rows from the bottom up.
        ASSERT_TRUE(shot) << scale;
        EXPECT_EQ(shot->Width(), 100 * scale);
        EXPECT_EQ(shot->Height(), 50 * scale);
        // At scale 1 the middle is at (50, 25), so (60, 40) is above it in the red and (60, 10)
        // below it in the blue; a picture saved upside down would swap them.
        EXPECT_THAT(shot->PixelAt(60 * scale, 40 * scale), IsColor(Colors::Red)) << scale;
        EXPECT_THAT(shot->PixelAt(60 * scale, 10 * scale), IsColor(Colors::Blue)) << scale;
        EXPECT_THAT(shot->PixelAt(2 * scale, 25 * scale), IsColor(Colors::Green)) << scale;
    }
}

TEST_F(DrawingTest, DeveloperWindowsDrawOverEverythingOnlyWhileShown) {
    Width = 320;
    Height = 240;
    AddCamera();
    auto& windows = World::Get<DeveloperWindows>();
    bool drawn = false;
    windows.Add("Cheats", [&] {
        Dev::Text("Money");
        drawn = true;
    });
    const auto changed = [&](const Picture& picture) {
        int lit = 0;
        // One row, 70 pixels from the top. The scene is empty and black, so light there can come
        // from the window alone.
        for (int x = 60; x < 160; ++x) lit += picture.At(x, Height - 70).R + picture.At(x, Height - 70).B > 0.1f;
        return lit;
    };
    EXPECT_EQ(changed(Draw("-hidden")), 0);
    EXPECT_FALSE(drawn);

    windows.Shown = true;
    Draw();  // A new window measures itself in its first frame, unseen.
    EXPECT_GT(changed(Draw("-shown")), 50);
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace Harness

namespace Harness {
namespace {

TEST_F(DrawingTest, TexturesShowTheRightWayUpAndEmissionAddsLight) {
    const Camera& camera = AddCamera();
    // Red at the bottom left, green at the bottom right, blue at the top left, white at the top right.
    auto texture = Texture::FromPixels(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    // Nearest filtering gives each of the four texels a pure quarter of the board, 1.5 m square,
    // and the samples below lie 0.7 from the board's centre on both axes, close to the middle of a
    // quarter.
    texture->Filter = TextureFilter::Nearest;
    auto pictured = Unlit(Colors::White);
    pictured->MainTexture = texture;
    SceneObject& board = SceneObject::Create("Board");
    board.GetTransform().SetPosition({-2, 0, 8});
    board.Add<MeshRenderer>(Mesh::Quad({3, 3}), pictured);
    // No sun: a black lit box shows only its emission.
    auto glowing = Lit(Colors::Black);
    glowing->Emission = {0, 0.8f, 0.4f};
    AddBox({2.5f, 0, 8}, Vec3(1.5f), glowing);
    const Picture picture = Draw();

    EXPECT_THAT(Seen(picture, camera, {-2.7f, -0.7f, 8}), IsColor(Colors::Red));
    EXPECT_THAT(Seen(picture, camera, {-1.3f, -0.7f, 8}), IsColor(Colors::Green));
    EXPECT_THAT(Seen(picture, camera, {-2.7f, 0.7f, 8}), IsColor(Colors::Blue));
    EXPECT_THAT(Seen(picture, camera, {-1.3f, 0.7f, 8}), IsColor(Colors::White));
    EXPECT_THAT(Seen(picture, camera, {2.5f, 0, 8}), IsColor({0, 0.8f, 0.4f}));
}

}  // namespace
}  // namespace Harness

namespace Harness {
namespace {

TEST_F(DrawingTest, FaultyContentIsReportedAndLeftOutWithoutHarmingTheRest) {
    Camera& camera = AddCamera();
    AddBox({2, 0, 10}, Vec3(2), Unlit(Colors::Red));
    auto broken = Mesh::Quad({2, 2});
    broken->Name = "Broken";
    // Three indices make one whole further triangle, so the count stays a multiple of three and
    // the 99 past the quad's vertices is what is wrong.
    broken->Indices.push_back(99);
    broken->Indices.push_back(0);
    broken->Indices.push_back(1);
    broken->MarkChanged();
    SceneObject& holder = SceneObject::Create("Holder");
    holder.GetTransform().SetPosition({-2, 0, 10});
    holder.Add<MeshRenderer>(broken, Unlit(Colors::Green));
    // The effect is left out when its shader does not compile: the red box still comes through
    // unchanged.
    camera.GetObject().Add<ScreenEffect>().Shader = "this is not a shader";

    const Picture picture = Draw();
    EXPECT_THAT(Seen(picture, camera, {2, 0, 10}), IsColor(Colors::Red));
    EXPECT_THAT(Seen(picture, camera, {-2, 0, 10}), IsColor(Colors::Black));
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("\"Broken\" has indices past its vertices")));
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("Shader screen effect does not compile")));
    Draw();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());  // Said once.
}

}  // namespace
}  // namespace Harness
