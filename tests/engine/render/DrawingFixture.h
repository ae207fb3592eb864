#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Picture.h"

namespace Harness {

/// A small world to draw: a camera at the origin looking along +z onto a black background, no fog, and grey
/// sky light of 0.3 from every side so that lit colours are easy to predict.
class DrawingTest : public WorldTest {
protected:
    int Width = 160;
    int Height = 120;

    DrawingTest();

    RenderSystem& Renderer() { return World::Get<RenderSystem>(); }

    Camera& AddCamera(Vec3 position = {}, Vec3 degrees = {});
    MeshRenderer& AddBox(Vec3 position, Vec3 size, std::shared_ptr<Material> material);
    Light& AddSun(Vec3 degrees, float strength = 1);

    static std::shared_ptr<Material> Unlit(Color color);
    static std::shared_ptr<Material> Lit(Color color) { return Material::Make(color); }

    /// Draws the frame and keeps it as a PNG named after the test, to be looked at.
    Picture Draw(std::string_view suffix = "");
    /// The colour where the camera shows a world point.
    static Color Seen(const Picture& picture, const Camera& camera, Vec3 world);
};

testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02f);

}  // namespace Harness

namespace Engine {
void PrintTo(const Color& color, std::ostream* out);
}
