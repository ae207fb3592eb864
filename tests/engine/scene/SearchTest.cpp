/*
 * Checks searches for components and objects: within one object, up through its parents, down
 * through its children, across the scene, by tag and by path. The fixture builds one small tree
 * before each test, and many results are compared as lists of object names, so both the members
 * found and their order count. One object in the tree is switched off, so a search can be tried
 * with and without Inactive::Include.
 */
#include "tests/support/WorldTest.h"

namespace Harness {
namespace {

using testing::ElementsAre;

class Flammable {
public:
    // The virtual destructor makes this class polymorphic, which the dynamic_cast in NamesOf
    // needs, as Flammable is no Component itself.
    virtual ~Flammable() = default;
};

class Vehicle : public Component {};
class Car : public Vehicle, public Flammable {};
class Crate : public Component, public Flammable {};

// Casts sideways from an interface such as Flammable to SceneMember to reach the name. The cast is
// to a reference, so a member that is no SceneMember would throw std::bad_cast.
std::vector<std::string> NamesOf(const auto& members) {
    std::vector<std::string> names;
    for (const auto& member : members) names.push_back(dynamic_cast<const SceneMember&>(*member).Name());
    return names;
}

class Searches : public WorldTest {
protected:
    /// Street: a car with a crate in its boot and a switched-off crate on its roof.
    Searches() {
        street.Add<Crate>();
        SceneObject& car = street.AddChild("Car");
        car.Add<Car>();
        car.AddChild("Boot").Add<Crate>();
        SceneObject& roof = car.AddChild("Roof");
        roof.Add<Crate>();
        roof.SetActive(false);
        car.SetTag("Target");
    }

    SceneObject& street = SceneObject::Create("Street");
};

TEST_F(Searches, ComponentsAreFoundByClassBaseAndInterface) {
    const SceneObject& car = street.GetTransform().Child(0).GetObject();
    EXPECT_TRUE(car.Find<Vehicle>());
    EXPECT_TRUE(car.Find<Flammable>());
    EXPECT_THAT(car.FindAll<Component>(), testing::SizeIs(2));  // The transform too.
    EXPECT_FALSE(car.Find<Crate>());

    const SceneObject& boot = car.GetTransform().Child(0).GetObject();
    EXPECT_EQ(boot.FindInParents<Vehicle>(), car.Find<Vehicle>());
    EXPECT_EQ(boot.FindInParents<Crate>(), boot.Find<Crate>());  // The object itself comes first.

    // A parent comes before its children, and Roof is missing because it is switched off.
    EXPECT_THAT(NamesOf(street.FindAllInChildren<Flammable>()), ElementsAre("Street", "Car", "Boot"));
    EXPECT_THAT(NamesOf(street.FindAllInChildren<Crate>(Inactive::Include)), ElementsAre("Street", "Boot", "Roof"));
}

TEST_F(Searches, TheSceneIsSearchedOldestRootFirstAndSkipsSwitchedOffObjects) {
    SceneObject& later = SceneObject::Create("Later");
    later.Add<Car>();
    later.SetTag("Target");
    EXPECT_THAT(NamesOf(FindAllInScene<Car>()), ElementsAre("Car", "Later"));
    EXPECT_EQ(FindInScene<Crate>()->Name(), "Street");
    EXPECT_THAT(NamesOf(FindAllInScene<Crate>(Inactive::Include)), ElementsAre("Street", "Boot", "Roof"));
    EXPECT_THAT(NamesOf(FindAllTagged("Target")), ElementsAre("Car", "Later"));
    EXPECT_EQ(FindTagged("Target")->Name(), "Car");

    later.SetActive(false);
    EXPECT_FALSE(FindObject("Later"));
    EXPECT_TRUE(FindObject("Later", Inactive::Include));
    EXPECT_FALSE(FindTagged("Nothing"));
}

TEST_F(Searches, ObjectsAreFoundByTheEndOfAPath) {
    EXPECT_EQ(FindObject("Car/Boot")->Path(), "Street/Car/Boot");
    EXPECT_EQ(FindObject("Boot")->Path(), "Street/Car/Boot");
    EXPECT_FALSE(FindObject("Car/Roof"));
    EXPECT_TRUE(FindObject("Car/Roof", Inactive::Include));
    // Boot lies under Car, so a path that leaves Car out matches nothing.
    EXPECT_FALSE(FindObject("Street/Boot"));
}

}  // namespace
}  // namespace Harness
