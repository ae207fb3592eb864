/*
 * Checks how the search for climbable obstacles sorts what lies ahead by height, slope and free
 * room on top. The fixture lays a floor with its surface at y 0, and each test adds blocks before
 * LookAhead probes from the origin towards +z. Blocks stay until the test ends, so a later probe
 * in the same test sees the earlier ones too.
 */
#include "engine/physics/Collider.h"
#include "game/character/motor/ObstacleHelper.h"
#include "tests/support/WorldTest.h"

namespace Game::Testing {
namespace {

class Obstacles : public Harness::WorldTest {
protected:
    Obstacles() { Block({0, -0.5f, 0}, {40, 1, 40}, NoRotation); }

    // Returns the collider so that a test can still change it, as the ambient zone does to become
    // a trigger.
    static BoxCollider& Block(Vec3 centre, Vec3 size, Quat rotation) {
        SceneObject& block = SceneObject::Create("Block");
        block.GetTransform().SetPose(centre, rotation);
        BoxCollider& box = block.Add<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// A wall `height` high whose face is 1.5 m ahead of the origin.
    static void Wall(float height) { Block({0, height / 2, 1.7f}, {3, height, 0.4f}, NoRotation); }

    static Obstacle LookAhead() { return ObstacleHelper::FindObstacle(Vec3(0), Axis::Forward, 3, 3, LayerMask::All()); }
};

struct Height {
    float Metres;
    ObstacleType Type;
};

class ObstacleHeight : public Obstacles, public testing::WithParamInterface<Height> {};

TEST_P(ObstacleHeight, ClassifiesTheWallByItsHeight) {
    Wall(GetParam().Metres);
    const Obstacle obstacle = LookAhead();
    EXPECT_EQ(obstacle.Type, GetParam().Type);
    if (GetParam().Type != ObstacleType::None) {
        EXPECT_NEAR(obstacle.WallPoint.y, GetParam().Metres, 1e-3f);
        EXPECT_NEAR(obstacle.WallPoint.z, 1.75f, 0.01f) << "a quarter metre past the face";
        EXPECT_NEAR(obstacle.Distance, 1.5f, 0.01f);
        // This field is the drop from the start of the downward look to the top, not the height of
        // the wall: a wall of 1.2 m gives 2.3. It shrinks as the wall grows.
        EXPECT_NEAR(obstacle.Height, 3.5f - GetParam().Metres, 1e-3f) << "from 3 m above the probe";
        EXPECT_THAT(obstacle.WallNormal, Harness::IsNear(Axis::Back, 0.01f));
    }
}

// 0.99 and 1.0 lie on either side of the line between low and medium. 1.5 already counts as high,
// and 3 m is too much to be an obstacle at all.
INSTANTIATE_TEST_SUITE_P(Walls, ObstacleHeight,
                         testing::Values(Height{0.99f, ObstacleType::ObstacleLow},
                                         Height{1.0f, ObstacleType::ObstacleMedium},
                                         Height{1.2f, ObstacleType::ObstacleMedium},
                                         Height{1.5f, ObstacleType::ObstacleHigh}, Height{3.0f, ObstacleType::None}));

TEST_F(Obstacles, OnlySomethingSolidAboveLeavesNoRoomOnTop) {
    Wall(1.2f);
    // The zone spans 2 m to 6 m, which would leave only 0.8 m above the wall if it counted as
    // solid.
    BoxCollider& zone = Block({0, 4, 1.7f}, {10, 4, 10}, NoRotation);
    zone.SetTrigger(true);  // A volume such as an ambient sound zone reaches down to 2 m.
    EXPECT_EQ(LookAhead().Type, ObstacleType::ObstacleMedium);
    Block({0, 3.1f, 1.7f}, {3, 0.2f, 3}, NoRotation);  // A ceiling 1.8 m above the top.
    EXPECT_EQ(LookAhead().Type, ObstacleType::None);
}

TEST_F(Obstacles, ASlopeIsFloorNotAnObstacle) {
    // Faces tipped back by 12 degrees or more have an up component of 0.2 or more.
    Block({0, 0.4f, 2.2f}, {3, 0.8f, 1.4f}, FromEuler(12, 0, 0));
    EXPECT_EQ(LookAhead().Type, ObstacleType::None);
    Block({0, 0.4f, 2.2f}, {3, 0.8f, 1.4f}, FromEuler(8, 0, 0));
    EXPECT_EQ(LookAhead().Type, ObstacleType::ObstacleLow);
}

TEST_F(Obstacles, AFenceThinnerThanAQuarterMetreIsMeasuredByItsOwnTop) {
    // The fence reaches from z 1.5 to 1.6, so the usual look a quarter metre past the face, at
    // 1.75, comes down behind it.
    Block({0, 1.2f / 2, 1.55f}, {3, 1.2f, 0.1f}, NoRotation);
    const Obstacle fence = LookAhead();
    EXPECT_EQ(fence.Type, ObstacleType::ObstacleMedium);
    EXPECT_NEAR(fence.WallPoint.y, 1.2f, 1e-3f);
    EXPECT_GT(fence.WallPoint.z, 1.5f);
    EXPECT_LT(fence.WallPoint.z, 1.6f) << "on the fence, not beyond it";
    // The bench covers z 1.65 to 1.95 and is 0.6 high. Taking its top for the fence's would give
    // 0.6 instead of 1.2 and the wrong type.
    Block({0, 0.3f, 1.8f}, {3, 0.6f, 0.3f}, NoRotation);  // A bench behind it, where the usual look lands.
    EXPECT_NEAR(LookAhead().WallPoint.y, 1.2f, 1e-3f);
}

TEST_F(Obstacles, NothingAheadIsNoObstacle) {
    const Obstacle none = LookAhead();
    EXPECT_EQ(none.Type, ObstacleType::None);
    EXPECT_EQ(none.WallPoint, Vec3(0));
    // With nothing found the distance is 0 as well, which looks like contact, so the type has to
    // be checked before the other fields are used.
    EXPECT_EQ(none.Distance, 0);
}

}  // namespace
}  // namespace Game::Testing
