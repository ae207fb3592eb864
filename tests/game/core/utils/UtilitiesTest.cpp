/*
 * Exercises the small helpers for transforms, scene objects, layers, plane geometry, files and
 * editor fields. Those that need objects or a data folder run in a world fixture, the pure
 * functions as plain tests. Much of it pins down edge cases: missing objects, parallel lines,
 * vectors almost without length, absent files and text that is not a number.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/editor/GUIUtils.h"
#include "game/core/utils/Debug.h"
#include "game/core/utils/ExtensionMethods.h"
#include "game/core/utils/FastMath.h"
#include "game/core/utils/IO.h"
#include "game/core/utils/Utils.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using Harness::IsNear;
using testing::ElementsAre;

class Helpers : public Harness::WorldTest {};

TEST_F(Helpers, CopyingTransformsMatchesChildrenByNameWhenTheirOrderDiffers) {
    SceneObject& reference = SceneObject::Create("Car");
    reference.AddChild("Door", {1, 0, 0}).AddChild("Handle", {0, 0.5f, 0});
    reference.AddChild("Wheel", {0, -1, 2}, FromEuler(0, 90, 0));
    reference.AddChild("Spoiler", {0, 1, -2});

    SceneObject& subject = SceneObject::Create("Car(Clone)");
    // The root's own local transform is copied too, so this offset has to go back to the
    // reference's zero.
    subject.GetTransform().SetLocalPosition({5, 5, 5});
    // The wheel is added before the door, the reverse of the reference, so matching by index would
    // swap their positions.
    SceneObject& wheel = subject.AddChild("Wheel", {9, 9, 9});
    SceneObject& door = subject.AddChild("Door", {9, 9, 9});
    SceneObject& handle = door.AddChild("Handle");
    // A nested child with a wrong scale shows that the copy goes below the first level and covers
    // scale as well as position and rotation.
    handle.GetTransform().SetLocalScale(Vec3(3));

    Utils::CopyTransforms(reference.GetTransform(), subject.GetTransform());
    EXPECT_THAT(subject.GetTransform().LocalPosition(), IsNear(Vec3(0)));
    EXPECT_THAT(door.GetTransform().LocalPosition(), IsNear({1, 0, 0}));
    EXPECT_THAT(wheel.GetTransform().LocalPosition(), IsNear({0, -1, 2}));
    EXPECT_THAT(wheel.GetTransform().LocalEulerAngles(), IsNear({0, 90, 0}, 0.01f));
    EXPECT_THAT(handle.GetTransform().LocalPosition(), IsNear({0, 0.5f, 0}));
    EXPECT_THAT(handle.GetTransform().LocalScale(), IsNear(Vec3(1)));
    EXPECT_EQ(subject.GetTransform().ChildCount(), 2) << "a child the subject lacks is skipped";
}

TEST_F(Helpers, ObjectHelpersForgiveMissingObjectsAndReachTheWholeTree) {
    Ref<SceneObject> gone = SceneObject::Create("Gone");
    // The Ref is empty from here on, and each helper below has to accept it and do nothing.
    DestroyNow(gone);
    Debug::SetActive(gone, true);
    Debug::SetActiveRecursively(gone, true);
    Debug::SetVisible(gone, false, true);
    Debug::EnableCollider(gone, false);
    Debug::Destroy(gone);
    EXPECT_FALSE(Debug::IsActive(gone));

    SceneObject& root = SceneObject::Create("Root");
    SceneObject& hidden = root.AddChild("Hidden");
    auto& shown = root.AddChild("Shown").Add<MeshRenderer>(Mesh::Box(Vec3(2)), Material::Make(Colors::White));
    auto& dormant = hidden.Add<MeshRenderer>(Mesh::Box(Vec3(1)), Material::Make(Colors::White));
    auto& box = root.AddChild("Box").Add<BoxCollider>();
    // Switches off the object but leaves its renderer enabled. The two flags are separate, which
    // lets the checks below tell whether SetVisible reached this renderer.
    hidden.SetActive(false);

    Debug::SetVisible(root, false, false);
    EXPECT_FALSE(shown.IsEnabled());
    EXPECT_TRUE(dormant.IsEnabled()) << "switched-off objects are left out unless asked";
    Debug::SetVisible(root, false, true);
    EXPECT_FALSE(dormant.IsEnabled());
    Debug::EnableCollider(root, false);
    EXPECT_FALSE(box.IsEnabled());

    Debug::SetActiveRecursively(root, false);
    EXPECT_FALSE(root.IsSwitchedOn());
    EXPECT_FALSE(shown.GetObject().IsSwitchedOn());
}

TEST_F(Helpers, TheCentroidAveragesMeshBoundsAndFallsBackToThePosition) {
    SceneObject& pair = SceneObject::Create("Pair");
    pair.GetTransform().SetPosition({10, 0, 0});
    pair.AddChild("Left", {-2, 0, 0}).Add<MeshRenderer>(Mesh::Box(Vec3(1)), Material::Make(Colors::White));
    pair.AddChild("Right", {4, 0, 0}).Add<MeshRenderer>(Mesh::Box(Vec3(1)), Material::Make(Colors::White));
    // The boxes are centred at x = 10 - 2 = 8 and 10 + 4 = 14, and their average is 11, not the
    // parent's own 10.
    EXPECT_THAT(Debug::GetCentroid(pair), IsNear({11, 0, 0}));
    SceneObject& bare = SceneObject::Create("Bare");
    bare.GetTransform().SetPosition({1, 2, 3});
    EXPECT_THAT(Debug::GetCentroid(bare), IsNear({1, 2, 3}));
}

TEST_F(Helpers, DestroyingChildrenLeavesTheTransformBareAtOnce) {
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<SceneObject> first = parent.AddChild("A");
    parent.AddChild("B").AddChild("C");
    ExtensionMethods::DestroyChildrens(parent.GetTransform());
    // The count is read before a frame has passed, while the objects are looked for only after
    // one. A caller can therefore refill the parent straight away without meeting the old
    // children.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    AdvanceFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(FindObject("C"));
}

TEST(ExtensionMethods, LayersAreTakenModuloThirtyTwo) {
    const LayerMask mask{0, 8, 31};
    EXPECT_TRUE(ExtensionMethods::LayerInMask(mask, 8));
    // 40 is 32 + 8, so it falls on layer 8, which is in the mask.
    EXPECT_TRUE(ExtensionMethods::LayerInMask(mask, 40));
    EXPECT_TRUE(ExtensionMethods::LayerInMask(mask, -1)) << "-1 is layer 31";
    EXPECT_FALSE(ExtensionMethods::LayerInMask(mask, 9));
}

TEST(FastMath, RectanglesIncludeTheirEdgesAndSegmentsMeetTheirBorderInOrder) {
    const Rect screen{{0, 0}, {100, 50}};
    // The z of 7 plays no part; only x and y are compared with the rectangle.
    EXPECT_TRUE(FastMath::PointInRect({100, 25, 7}, screen)) << "the right edge is inside";
    EXPECT_TRUE(FastMath::PointInRect({0, 0, 0}, screen));
    EXPECT_FALSE(FastMath::PointInRect({100.01f, 25, 0}, screen));

    EXPECT_THAT(FastMath::LineIntersectionRect({50, 25, 0}, {150, 25, 0}, screen), IsNear({100, 25, 0}));
    EXPECT_THAT(FastMath::LineIntersectionRect({50, 25, 0}, {50, -75, 0}, screen), IsNear({50, 0, 0}));
    // The line falls 1.75 for each unit of x. It meets the top edge at about x = 96.6 and the
    // right edge at y = 58 - 8 * 1.75 = 44, so the order of the tests decides the answer.
    EXPECT_THAT(FastMath::LineIntersectionRect({92, 58, 0}, {108, 30, 0}, screen), IsNear({100, 44, 0}))
        << "the right edge is tried before the top one";
    // Both ends lie inside, so no edge is met and the answer is the zero vector.
    EXPECT_THAT(FastMath::LineIntersectionRect({10, 10, 0}, {20, 20, 0}, screen), IsNear(Vec3(0)));

    // Starts away from zero so that the reset made on failure can be seen.
    Vec3 point{1, 1, 1};
    EXPECT_FALSE(FastMath::Intersects({0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}, point)) << "parallel";
    EXPECT_THAT(point, IsNear(Vec3(0)));
    // The segments cross half way along the first, whose z runs from 0 to 4, hence 2; the second
    // lies at z = 0 throughout.
    EXPECT_TRUE(FastMath::Intersects({0, 0, 0}, {2, 2, 4}, {0, 2, 0}, {2, 0, 0}, point));
    EXPECT_THAT(point, IsNear({1, 1, 2})) << "z follows the first segment";

    EXPECT_THAT(FastMath::SetVectorLength({3, 0, 4}, 10), IsNear({6, 0, 8}));
    // A vector this short counts as having no direction and gives zero, where scaling it to 10
    // would only magnify rounding noise.
    EXPECT_THAT(FastMath::SetVectorLength(Vec3(0.000001f), 10), IsNear(Vec3(0)));
}

TEST_F(Helpers, FileHelpersReportWhatTheyFound) {
    const std::string folder = DataFolder().generic_string();
    const std::string file = folder + "/params/Camera.json";
    EXPECT_FALSE(IO::ReadTextFile(file));
    ASSERT_TRUE(IO::WriteTextFile(file, "{}"));
    EXPECT_EQ(IO::ReadTextFile(file), "{}");

    EXPECT_FALSE(IO::CopyFile(folder + "/missing.json", folder + "/copy.json", true));
    EXPECT_TRUE(IO::CopyFile(file, folder + "/copy.json", false));
    EXPECT_FALSE(IO::CopyFile(file, folder + "/copy.json", false)) << "the copy is there and may not be overwritten";

    // Takes a full path but only a bare new name: the file stays in its folder.
    IO::RenameFile(folder + "/copy.json", "renamed.json");
    EXPECT_TRUE(IO::FileExists(folder + "/renamed.json"));
    EXPECT_TRUE(IO::DeleteFile(folder + "/renamed.json"));
    // The first call removed the file, so the second has nothing to delete and reports false.
    EXPECT_FALSE(IO::DeleteFile(folder + "/renamed.json"));

    // The folder still holds the file here, so the deletion has to take its contents along.
    IO::DeleteDir(folder + "/params");
    EXPECT_FALSE(IO::FileExists(file));
    EXPECT_EQ(IO::ConvertFileSeparators("a\\b\\c.json"), "a/b/c.json");
    EXPECT_EQ(IO::GetFileNameWithoutExtension("/x/Camera.json"), "Camera");
    EXPECT_EQ(IO::GetExtension("/x/Camera.json"), ".json");
}

TEST(GUIUtils, AVectorFieldThatDoesNotReadKeepsItselfAndTheRestAsTheyWere) {
    float vector[3] = {1, 2, 3};
    const std::string fields[] = {"4", "x", "6"};
    // Reading stops at the first field that is not a number: 4 is stored, "x" leaves the 2, and
    // the 6 after it is never taken. The result is true because one component did change.
    EXPECT_TRUE(GUIUtils::ReadComponents(fields, vector));
    EXPECT_THAT(vector, ElementsAre(4, 2, 3));

    // Compared with the 4, 2, 3 left by the read above, only the first field differs, by about a
    // millionth.
    const std::string tiny[] = {"4.000001", "2", "3"};
    EXPECT_FALSE(GUIUtils::ReadComponents(tiny, vector)) << "a change below the threshold is no change";
}

}  // namespace
}  // namespace Game
