/*
 * Sets up a predictable world for drawing tests and supplies the pieces they share: cameras,
 * boxes, suns and materials, a picture of the frame, and a way to compare its colours. A test adds
 * objects, calls Draw, and passes the picture with its camera to Seen, whose result it matches
 * with IsColor.
 */
#include "tests/engine/render/DrawingFixture.h"

namespace Harness {

DrawingTest::DrawingTest() {
    Engine::Environment& environment = Renderer().Environment;
    environment.FogEnabled = false;
    environment.AmbientSky = environment.AmbientGround = Color{0.3f, 0.3f, 0.3f};
    environment.AmbientIntensity = 1;
}

Camera& DrawingTest::AddCamera(Vec3 position, Vec3 degrees) {
    SceneObject& object = SceneObject::Create("Camera");
    object.GetTransform().SetPose(position, FromEuler(degrees));
    Camera& camera = object.Add<Camera>();
    camera.Clear = ClearMode::SolidColor;
    camera.ClearColor = Colors::Black;
    return camera;
}

MeshRenderer& DrawingTest::AddBox(Vec3 position, Vec3 size, std::shared_ptr<Material> material) {
    SceneObject& object = SceneObject::Create("Box");
    object.GetTransform().SetPosition(position);
    return object.Add<MeshRenderer>(Mesh::Box(size), std::move(material));
}

Light& DrawingTest::AddSun(Vec3 degrees, float strength) {
    SceneObject& object = SceneObject::Create("Sun");
    object.GetTransform().SetRotation(FromEuler(degrees));
    Light& light = object.Add<Light>();
    light.Color = Colors::White;
    light.ShadowStrength = strength;
    return light;
}

std::shared_ptr<Material> DrawingTest::Unlit(Color color) {
    auto material = Material::Make(color);
    material->Shade = Shading::Unlit;
    return material;
}

Picture DrawingTest::Draw(std::string_view suffix) {
    Picture picture = Picture::Draw(Width, Height);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = std::filesystem::current_path() / "pictures";
    // The suffix keeps several pictures of one test apart; two draws with the same suffix go to
    // the same file name.
    picture.Save(folder / fmt::format("{}.{}{}.png", test->test_suite_name(), test->name(), suffix));
    return picture;
}

Color DrawingTest::Seen(const Picture& picture, const Camera& camera, Vec3 world) {
    // Gives the colour of whatever was drawn at that spot, which may be a nearer surface than the
    // point asked for. Call it after Draw, which sizes the off-screen window that the camera's
    // view is fitted to.
    const Vec3 viewport = camera.WorldToViewportPoint(world);
    return picture.AtViewport(viewport.x, viewport.y);
}

namespace {

class ColorMatcher : public testing::MatcherInterface<Color> {
public:
    ColorMatcher(Color expected, float tolerance) : expected(expected), tolerance(tolerance) {}

    bool MatchAndExplain(Color actual, testing::MatchResultListener*) const override {
        // Alpha takes no part, and a difference equal to the tolerance still passes.
        return std::abs(actual.R - expected.R) <= tolerance && std::abs(actual.G - expected.G) <= tolerance &&
               std::abs(actual.B - expected.B) <= tolerance;
    }
    void DescribeTo(std::ostream* out) const override {
        *out << "is within " << tolerance << " of ";
        PrintTo(expected, out);
    }

private:
    Color expected;
    float tolerance;
};

}  // namespace

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return testing::MakeMatcher(new ColorMatcher(expected, tolerance));
}

}  // namespace Harness

namespace Engine {
// Has to stand in the namespace of Color, where GoogleTest and the matcher above find it by
// argument-dependent lookup.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.R, color.G, color.B, color.A);
}
}  // namespace Engine
