#include <gmock/gmock.h>

#include "content/camera/CameraRig.h"
#include "content/makers/Props.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/core/Layers.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Picture.h"

namespace Game {
namespace {

using Harness::Picture;

constexpr Vec3 Start{0, 0, 2};
constexpr float WallFace = -2.5f;  ///< The wall's face towards the yard lies across x at this z.
constexpr Vec3 ByTheTree{6, 0, 4.5f};
constexpr Vec3 TreeFoot{6.5f, 0, 2.5f};
constexpr Color Brick = Color::Hex(0xb5533c);
constexpr Color Shirt = Color::Hex(0x2f6fd6);

/// A yard with a brick wall behind the hero's start and a tree beside it, under the camera rig. The hero is a stand-in
/// body that the test walks by hand.
class CameraYard : public Harness::WorldTest {
protected:
    CameraYard() {
        Engine::Scenes::Register("CameraYard", [this] { Build(); });
        EnterScene("CameraYard");
        hero = FindObject("Hero");
        camera = FindObject(Content::Camera::CameraName)->Find<Camera>();
        leaves = FindObject("Tree")->Find<MeshRenderer>()->SharedMaterial;
    }

    void Build() {
        SceneObject& sun = SceneObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({50, 30, 0});
        sun.Add<Light>();
        AddBlock("Ground", {0, -0.5f, 0}, {40, 1, 40}, Color::Hex(0x9aa39a), Layer::Terrain);
        AddBlock("Wall", {0, 2, WallFace - 0.5f}, {14, 4, 1}, Brick, Layer::SimpleStaticObject);
        AddTree();
        AddHero();
        Content::Camera::MakeCameraRig(FindObject("Hero")->GetTransform());
    }

    static void AddBlock(std::string name, Vec3 centre, Vec3 size, Color color, int layer) {
        SceneObject& block = SceneObject::Create(std::move(name));
        block.SetLayer(layer);
        block.GetTransform().SetPosition(centre);
        block.Add<BoxCollider>().SetSize(size);
        block.Add<MeshRenderer>(Mesh::Box(size), Material::Make(color));
    }

    static void AddTree() {
        Content::Makers::MeshMaker plain, glow;
        Content::Makers::Props::Tree({plain, glow}, Content::Makers::Props::Place({}, 0), 4.5f, 1);
        SceneObject& tree = SceneObject::Create("Tree");
        tree.SetLayer(Layer::ComplexStaticObject);
        tree.SetTag(Tags::CameraTransparent);
        tree.GetTransform().SetPosition(TreeFoot);
        tree.Add<MeshRenderer>(plain.Finish("Tree"), Material::Make(Colors::White, "Tree"));
        BoxCollider& crown = tree.Add<BoxCollider>();
        crown.SetCenter({0, 2.5f, 0});
        crown.SetSize({2.4f, 5, 2.4f});
    }

    static void AddHero() {
        SceneObject& hero = SceneObject::Create("Hero");
        hero.GetTransform().SetPosition(Start);
        SceneObject& body = hero.AddChild("Body", {0, 0.9f, 0});
        body.SetTag(Tags::Player);
        body.SetLayer(Layer::Character);
        body.Add<BoxCollider>().SetSize({0.6f, 1.8f, 0.4f});
        body.Add<MeshRenderer>(Mesh::Box({0.6f, 1.8f, 0.4f}), Material::Make(Shirt));
    }

    /// Walks the hero to `to` at `speed` metres a second, a frame at a time, calling `each` after every frame.
    void Walk(
        Vec3 to, float speed, const std::function<void()>& each = [] {}) {
        Transform& body = hero->GetTransform();
        while (Distance(body.Position(), to) > 1e-4f) {
            body.SetPosition(MoveTowards(body.Position(), to, speed / static_cast<float>(FramesPerSecond)));
            AdvanceFrames(1);
            each();
        }
    }

    Vec3 CameraPosition() const { return camera->GetTransform().Position(); }
    /// The point the camera looks at: 1.5 m up, over the right shoulder.
    Vec3 LookPoint() const {
        return hero->GetTransform().Position() + Vec3(0, 1.5f, 0) + camera->GetTransform().Right() * 0.5f;
    }

    Picture Draw(std::string_view name) {
        const auto folder = std::filesystem::current_path() / "pictures";
        return Harness::DrawToPng(folder / fmt::format("CameraYard.{}.png", name), 320, 180);
    }

    /// Whether the picture shows the hero's shirt where his chest is.
    bool ShowsTheHero(const Picture& picture) const {
        const Vec3 chest = camera->WorldToViewportPoint(hero->GetTransform().Position() + Vec3(0, 1.2f, 0));
        if (chest.z <= 0) return false;
        const Color seen = picture.AtViewport(chest.x, chest.y);
        return seen.B > seen.R + 0.15f && seen.B > seen.G;
    }

    Ref<SceneObject> hero;
    Ref<Camera> camera;
    std::shared_ptr<Material> leaves;
};

TEST_F(CameraYard, BackedAgainstAWallTheCameraClosesInAndNeverStandsInsideIt) {
    AdvanceSeconds(1.5);
    EXPECT_NEAR(Distance(CameraPosition(), LookPoint()), 3, 0.01f);  // 3 m behind a point 1.5 m up.
    EXPECT_TRUE(ShowsTheHero(Draw("free")));

    float nearest = Infinity;  // Of the near plane's corners to the wall's face.
    const auto watch = [&] {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            nearest = std::min(nearest, camera->ViewportToWorldPoint(Vec3(corner, camera->NearClip)).z - WallFace);
        }
    };
    Walk({0, 0, WallFace + 1.3f}, 2, watch);
    AdvanceSeconds(0.5);
    EXPECT_LT(Distance(Flat(CameraPosition()), Flat(hero->GetTransform().Position())), 1.3f);
    EXPECT_TRUE(ShowsTheHero(Draw("closing-in")));

    Walk({0, 0, WallFace + 0.3f}, 2, watch);  // His back to the bricks.
    AdvanceSeconds(1);
    watch();
    EXPECT_GT(nearest, 0);
    const Picture pressed = Draw("against-the-wall");
    int bricks = 0;
    for (int y = 0; y < pressed.Height(); y += 4) {
        for (int x = 0; x < pressed.Width(); x += 4) {
            const Color seen = pressed.At(x, y);
            bricks += seen.R > seen.G + 0.2f && seen.R > seen.B + 0.2f;
        }
    }
    EXPECT_EQ(bricks, 0);

    Walk(Start, 2);
    AdvanceSeconds(2);
    EXPECT_NEAR(Distance(CameraPosition(), LookPoint()), 3, 0.01f);
}

TEST_F(CameraYard, ATreeInTheWayFadesAndComesBackOpaque) {
    AdvanceSeconds(1);
    EXPECT_EQ(leaves->BaseColor.A, 1);
    Walk(ByTheTree, 3);
    AdvanceSeconds(1);
    EXPECT_NEAR(leaves->BaseColor.A, 0.5f, 0.05f);
    EXPECT_TRUE(ShowsTheHero(Draw("through-the-tree")));

    Walk(ByTheTree + Vec3(3, 0, 0), 3);  // Out of the way, then back past it, so that it stands in view.
    Walk({9, 0, 0}, 3);
    AdvanceSeconds(1.5);
    EXPECT_EQ(leaves->BaseColor.A, 1);
    EXPECT_FALSE(leaves->IsBlended());
    EXPECT_FALSE(TransparencyManager::Instance().IsFading(*FindObject("Tree")));
    const Picture again = Draw("tree-opaque-again");
    const Vec3 crown = camera->WorldToViewportPoint(TreeFoot + Vec3(0, 3, 0));
    ASSERT_GT(crown.z, 0);
    const Color leaf = again.AtViewport(crown.x, crown.y);
    EXPECT_GT(leaf.G, leaf.B + 0.1f);  // Green leaves, not the sky behind them.
}

}  // namespace
}  // namespace Game
