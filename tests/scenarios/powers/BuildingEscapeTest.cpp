#include "engine/physics/Collider.h"
#include "game/character/powers/WingsFly.h"
#include "tests/scenarios/powers/PowersScene.h"

namespace Game::Scenarios {
namespace {

class BuildingEscape : public PowersScene {
protected:
    /// The insides of the city's buildings, each a box just within its walls.
    static std::vector<Bounds> Insides() {
        std::vector<Bounds> insides;
        for (const Ref<DontGoTrowBuilding>& volume : FindAllInScene<DontGoTrowBuilding>()) {
            const Ref<BoxCollider> box = volume->Find<BoxCollider>();
            if (!box) continue;
            const Vec3 centre = volume->GetTransform().Position(), half = box->Size() / 2.0f;
            insides.push_back({centre - half, centre + half});
        }
        return insides;
    }
};

TEST_F(BuildingEscape, AHeroSetDownInsideATowerIsPutBackOnTheStreetOutside) {
    const std::vector<Bounds> insides = Insides();
    ASSERT_FALSE(insides.empty()) << "every building has its inside";
    // The tallest: a ray from ten metres above a point in it starts within its walls.
    const Bounds tower = *std::ranges::max_element(insides, {}, [](const Bounds& box) { return box.Max.y; });
    ASSERT_GT(tower.Max.y, 15);
    const Vec3 inside = {(tower.Min.x + tower.Max.x) / 2, 0.5f, (tower.Min.z + tower.Max.z) / 2};
    body->SetVelocity(Vec3(0));
    player->GetTransform().SetPosition(inside);
    body->SetPosition(inside);
    AdvanceSeconds(1);

    const Vec3 at = Position();
    for (const Bounds& box : insides) EXPECT_FALSE(box.Contains(at)) << "out of every building";
    EXPECT_LT(at.y, 3) << "on the street, not on a roof";
    EXPECT_LT(Length(Flat(at - inside)), 150) << "near where he was";
    EXPECT_TRUE(AnswersTheStick());
}

TEST_F(BuildingEscape, WalkingIntoABuildingsWallLeavesHimWhereHeIs) {
    const std::vector<Bounds> insides = Insides();
    ASSERT_FALSE(insides.empty());
    const Bounds tower = *std::ranges::max_element(insides, {}, [](const Bounds& box) { return box.Max.y; });
    // Against the wall, which stands three quarters of a metre outside the inside, and facing it.
    const Vec3 against = {tower.Max.x + 0.75f + 0.33f, 0.3f, (tower.Min.z + tower.Max.z) / 2};
    body->SetVelocity(Vec3(0));
    player->GetTransform().SetPose(against, LookRotation({-1, 0, 0}));
    body->SetPosition(against);
    body->SetRotation(player->GetTransform().Rotation());
    AdvanceSeconds(0.5);
    const Vec3 from = Position();
    fingers.PressKey(Key::W);
    AdvanceSeconds(1.5);
    fingers.ReleaseKey(Key::W);
    EXPECT_LT(Length(Flat(Position() - from)), 1) << "pressed to the wall, he stays by it";
}

TEST_F(BuildingEscape, TheStreetUnderAWideTowerIsNoWayOut) {
    // Forty metres square and thirty high, on the street the hero stands in: the first steps out from its middle
    // still lie within its walls, where a ray from ten metres up starts inside and meets the street beneath.
    const Vec3 centre = Position() + Vec3(0, 15, 0);
    SceneObject& tower = SceneObject::Create("TestTower");
    tower.SetLayer(Layer::SimpleStaticObject);
    tower.GetTransform().SetPosition(centre);
    tower.Add<BoxCollider>().SetSize({40, 30, 40});
    SceneObject& inside = SceneObject::Create("TestTowerInside");
    inside.SetLayer(Layer::CollisionSensor);
    inside.GetTransform().SetPosition(centre);
    BoxCollider& volume = inside.Add<BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSize({38, 28, 38});
    inside.Add<DontGoTrowBuilding>();
    AdvanceFrames(2);

    body->SetVelocity(Vec3(0));
    const Vec3 from = WithY(centre, Position().y + 0.5f);
    player->GetTransform().SetPosition(from);
    body->SetPosition(from);
    AdvanceSeconds(1);
    const Vec3 off = Position() - centre;
    EXPECT_GT(std::max(std::abs(off.x), std::abs(off.z)), 20) << "set down outside its walls";
    EXPECT_GT(Position().y, 0) << "on the street, not under it";
    EXPECT_LT(Position().y, from.y + 1);
}

}  // namespace
}  // namespace Game::Scenarios
