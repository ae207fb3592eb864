/*
 * Checks the poses of transforms in a parent tree: world and local values, reparenting, lookup of
 * children and the notices sent on a move. The fixture turns, scales and shifts the parent, so a
 * mistake in the order of these steps shows in the child's world pose. Poses are compared with
 * IsNear where rounding may creep in, and exactly where a rotation must stay untouched.
 */
#include "tests/support/WorldTest.h"

namespace Harness {
namespace {

using testing::ElementsAre;

/// Counts the notices that a mirror of the object in a library would take.
class Mirror : public Component {
public:
    int Moves = 0;
    int Reparentings = 0;

private:
    void OnMoved() override { ++Moves; }
    void OnReparented() override { ++Reparentings; }
};

class Transforms : public WorldTest {
protected:
    Transforms() {
        parent.SetLocalPosition({1, 0, 0});
        parent.SetLocalRotation(FromEuler(0, 90, 0));  // Turned right: its forward is world +x.
        parent.SetLocalScale(Vec3(2));
        child.SetLocalPosition({0, 0, 1});
    }

    Transform& parent = SceneObject::Create("Parent").GetTransform();
    // Built from parent, so it must stay declared after it; the constructor body then sets both
    // poses.
    Transform& child = parent.GetObject().AddChild("Child").GetTransform();
    Transform& other = SceneObject::Create("Other").GetTransform();
};

TEST_F(Transforms, WorldPosesFollowTheParentsAndStayFreshAfterChanges) {
    // Scaling (0, 0, 1) by 2 gives (0, 0, 2), the turn makes it (2, 0, 0), and the parent's
    // position adds 1 to x.
    EXPECT_THAT(child.Position(), IsNear({3, 0, 0}));
    EXPECT_THAT(child.Forward(), IsNear({1, 0, 0}));
    EXPECT_THAT(child.Scale(), IsNear(Vec3(2)));
    EXPECT_THAT(child.PointToLocal(child.PointToWorld({1, 2, 3})), IsNear({1, 2, 3}));

    parent.Move({0, 5, 0});
    EXPECT_THAT(child.Position(), IsNear({3, 5, 0}));
    child.SetPosition({0, 0, 0});
    // The parent stands at (1, 5, 0), so the offset is (-1, -5, 0); undoing the turn moves the -1
    // from x to z, and halving gives (0, -2.5, -0.5).
    EXPECT_THAT(child.LocalPosition(), IsNear({0, -2.5f, -0.5f}));
    EXPECT_THAT(child.Position(), IsNear({0, 0, 0}));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    other.SetPose({0, 0, 4}, FromEuler(0, 180, 0));
    const Vec3 worldBefore = child.Position();
    child.SetParent(other, Keep::WorldPose);
    EXPECT_THAT(child.Position(), IsNear(worldBefore));
    EXPECT_THAT(child.Forward(), IsNear({1, 0, 0}));
    EXPECT_THAT(child.Scale(), IsNear(Vec3(2)));

    const Vec3 localBefore = child.LocalPosition();
    child.SetParent(parent, Keep::LocalPose);
    EXPECT_THAT(child.LocalPosition(), IsNear(localBefore));
    EXPECT_EQ(parent.Child(0).Name(), "Child");

    child.SetParent(nullptr);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_THAT(child.Position(), IsNear(child.LocalPosition()));
}

TEST_F(Transforms, AParentLoopIsRefused) {
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
    EXPECT_THROW(parent.SetParent(parent), std::invalid_argument);
    EXPECT_EQ(child.Parent(), Ref<Transform>(parent));
    EXPECT_FALSE(parent.Parent());
}

TEST_F(Transforms, ChildrenAreFoundByPathNameAndIndex) {
    SceneObject& wheel = child.GetObject().AddChild("Wheel");
    parent.GetObject().AddChild("Door");
    EXPECT_EQ(parent.FindChild("Child/Wheel"), Ref<Transform>(wheel.GetTransform()));
    // FindChild follows a path that begins at a direct child, while FindDescendant looks deeper
    // for a name.
    EXPECT_FALSE(parent.FindChild("Wheel"));
    EXPECT_FALSE(parent.FindChild(""));
    EXPECT_EQ(parent.FindDescendant("Wheel"), Ref<Transform>(wheel.GetTransform()));
    EXPECT_EQ(parent.Child(1).Name(), "Door");
    EXPECT_THROW(parent.Child(2), std::out_of_range);

    child.SetSiblingIndex(5);
    // An index past the end is cut to the last place, here 1 of two children.
    EXPECT_EQ(child.SiblingIndex(), 1);
    EXPECT_EQ(parent.Child(0).Name(), "Door");
    EXPECT_EQ(wheel.Path(), "Parent/Child/Wheel");
}

TEST_F(Transforms, AMoveIsAnnouncedOnceUntilThePoseIsRead) {
    Mirror& mirror = child.GetObject().Add<Mirror>();
    (void)child.Position();
    parent.Move({1, 0, 0});
    parent.Move({1, 0, 0});
    child.SetLocalPosition({0, 0, 2});
    // The three changes count once, since nobody read the pose in between; reading it rearms the
    // notice.
    EXPECT_EQ(mirror.Moves, 1);
    (void)child.Matrix();
    parent.Move({1, 0, 0});
    EXPECT_EQ(mirror.Moves, 2);

    parent.SetParent(other);
    // The child hears of it although its own parent stays the same.
    EXPECT_EQ(mirror.Reparentings, 1);
}

TEST_F(Transforms, LookingAtOnesOwnPositionChangesNothing) {
    other.SetRotation(FromEuler(10, 20, 30));
    const Quat before = other.Rotation();
    other.LookAt(other.Position());
    // The direction has no length here, so there is nothing to turn towards and the rotation must
    // stay exactly as it was.
    EXPECT_EQ(other.Rotation(), before);
    other.LookAt({0, 0, -5});
    EXPECT_THAT(other.Forward(), IsNear({0, 0, -1}));
}

}  // namespace
}  // namespace Harness
