#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/DrawingFixture.h"

namespace Harness {
namespace {

/// A street corner in the game's own light: warm sun, soft shadows, sky gradient, fog in the horizon's colour,
/// a sign, smoke and interface text. Its picture is the one to look at after changing the renderer.
class StreetCorner : public DrawingTest {
protected:
    StreetCorner() {
        Width = 480;
        Height = 270;
        Renderer().Environment = {};  // The game's defaults, fog included.
        Renderer().Environment.FogStart = 40;
        Renderer().Environment.FogEnd = 220;
        camera.Clear = ClearMode::Sky;
        camera.FarClip = 400;
        AddSun({50, 35, 0}, 0.7f).Intensity = 0.95f;

        SceneObject& ground = SceneObject::Create("Ground");
        ground.Add<MeshRenderer>(Mesh::Plane({400, 400}), Lit(Color::Hex(0x5d6068)));
        SceneObject& pavement = SceneObject::Create("Pavement");
        pavement.GetTransform().SetPosition({9, 0.01f, 40});
        pavement.Add<MeshRenderer>(Mesh::Plane({6, 80}), Lit(Color::Hex(0xd9d0c1)));
        const Color palette[] = {Color::Hex(0xf2a65a), Color::Hex(0x5b8e7d), Color::Hex(0xeec170), Color::Hex(0xbc4b51),
                                 Color::Hex(0x8cb8d8)};
        for (int i = 0; i < 5; ++i) {
            const float height = 6.0f + float((i * 7) % 5) * 3;
            AddBox({14, height / 2, 8 + float(i) * 14}, {8, height, 12}, Lit(palette[i]));
        }
        AddBox({-6, 1, 18}, {4.4f, 1.6f, 2}, Lit(Color::Hex(0x2f6fb0)));  // A parked van.
        AddBox({0, 0.5f, 200}, {3, 1, 3}, Lit(Colors::White));            // Far in the fog.

        SceneObject& sign = SceneObject::Create("Sign");
        sign.GetTransform().SetPose({6, 3.5f, 12}, FromEuler(0, 0, 0));
        TextMesh& text = sign.Add<TextMesh>();
        text.Text = "HARBOUR";
        text.CharacterSize = 1.2f;
        text.Color = Color::Hex(0x203040);

        SceneObject& chimney = SceneObject::Create("Smoke");
        chimney.GetTransform().SetPose({-4, 1, 25}, FromEuler(-90, 0, 0));
        ParticleSystem& smoke = chimney.Add<ParticleSystem>();
        smoke.ColorOverLife = {{0, Colors::White}, {1, Colors::White.WithAlpha(0)}};
        smoke.SizeOverLife = {{0, 0.5f}, {1, 2}};
        smoke.Rate = 30;
        smoke.Size = {1.5f, 2.5f};
        smoke.StartColor = Color::Hex(0x9a9a9a, 0.7f);
        AdvanceSeconds(2);
    }

    Camera& camera = AddCamera({2, 2.2f, 0}, {8, 8, 0});
};

TEST_F(StreetCorner, ShowsSunShadeFogSkyAndText) {
    Font& font = *Font::Text();
    Overlay& overlay = Renderer().Overlay();
    overlay.AddRectangle({{12, 226}, {150, 258}}, Color::Hex(0x000000, 0.35f));
    overlay.AddText(font, "$ 1 250", 22, {22, 234}, Colors::White);
    overlay.AddText(*Font::Icons(), "\xee\xa2\x8a", 28, {440, 230}, Colors::White);  // "home"
    const Picture picture = Draw();
    const Engine::Environment& environment = Renderer().Environment;

    // The far box has all but vanished into the fog, which matches the sky at the horizon.
    EXPECT_THAT(Seen(picture, camera, {0, 0.5f, 198.5f}), IsColor(environment.FogColor, 0.15f));
    // A wall that faces the sun shows its colour brightly.
    const Color lit = Seen(picture, camera, {10, 3, 8});
    EXPECT_GT(lit.R, 0.6f);
    // Interface text is white over its dark backing.
    int white = 0;
    for (int x = 22; x < 140; ++x) white += picture.At(x, 240).R > 0.9f;
    EXPECT_GT(white, 10);
}

}  // namespace
}  // namespace Harness
