/*
 * Checks the camera's parameter sets: tables of named values, one table for each config mode, with
 * a blend that carries the current numbers from one table to the next. Most of the tests use an
 * empty resources folder and so see the defaults in the code, while others first ship a JSON text
 * and then make the set that reads it. Getters that take a mode name read that mode's table, and
 * those without one give the current value. The last test reads the game's own resources instead.
 */
#include <gmock/gmock.h>

#include "engine/core/BuildKind.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/render/DeveloperWindows.h"
#include "tests/game/camera/config/ConfigFixture.h"
#include "tools/harness/Fingers.h"

namespace Game::Character::Config {
namespace {

using testing::HasSubstr;

TEST_F(ParameterSet, AConfigModeChangeBlendsNumbersAlongTheEasedCurveAndSwitchesFlagsAtOnce) {
    auto& set = Make<ThirdPersonConfig>();
    set.SetFloat("Aim", "Distance", 4);
    FramesPerSecond = 8;  // Frames of 0.125 s: half the transition time.
    EXPECT_TRUE(set.SetCameraMode("Aim"));
    set.SetBool("Aim", "Orthographic", true);
    EXPECT_TRUE(set.GetBool("Orthographic"));  // Read from the selected table, before any blend step.
    // SetCameraMode only starts the blend, so numbers keep their old values until a frame advances
    // it.
    EXPECT_EQ(set.GetFloat("FOV"), 60);

    AdvanceFrames(1);  // t = 0.5, weight 0.625.
    // The field of view goes from 60 to 40, so weight 0.625 gives 60 - 20 * 0.625 = 47.5. In the
    // same way the distance goes from 2 to 4 and reaches 3.25.
    EXPECT_FLOAT_EQ(set.GetFloat("FOV"), 47.5f);
    EXPECT_FLOAT_EQ(set.GetFloat("FollowCoef"), 0.375f);
    EXPECT_FLOAT_EQ(set.GetFloat("Distance"), 3.25f);
    // Four frames make 0.5 s, twice the transition time, so the values must rest exactly on their
    // targets without overshooting.
    AdvanceFrames(3);
    EXPECT_EQ(set.GetFloat("FOV"), 40);
    EXPECT_EQ(set.GetFloat("FollowCoef"), 0);
    EXPECT_EQ(set.GetFloat("Distance"), 4);
}

TEST_F(ParameterSet, SwitchingBackInTheMiddleOfABlendStartsFromTheValuesReached) {
    auto& set = Make<ThirdPersonConfig>();
    FramesPerSecond = 10;
    set.SetCameraMode("Aim");
    AdvanceFrames(1);  // t = 0.4
    const float reached = set.GetFloat("FOV");
    EXPECT_NEAR(reached, 50, 1);

    EXPECT_TRUE(set.SetCameraMode("Default"));
    // The switch itself must not move the value: the new blend takes the number reached as its
    // start, not the 40 of the mode it leaves.
    EXPECT_EQ(set.GetFloat("FOV"), reached);
    AdvanceFrames(1);
    EXPECT_GT(set.GetFloat("FOV"), reached);
    EXPECT_LT(set.GetFloat("FOV"), 60);
    // Three frames make 0.3 s, past the 0.25 s of the way back.
    AdvanceFrames(2);
    EXPECT_EQ(set.GetFloat("FOV"), 60);
}

TEST_F(ParameterSet, SelectingTheSameOrAnUnknownModeChangesNothing) {
    auto& set = Make<ThirdPersonConfig>();
    FramesPerSecond = 10;
    set.SetCameraMode("Aim");
    AdvanceFrames(1);
    const float midway = set.GetFloat("FOV");
    EXPECT_FALSE(set.SetCameraMode("Aim"));
    EXPECT_FALSE(set.SetCameraMode("Swimming"));
    EXPECT_EQ(set.GetCurrentMode(), "Aim");
    AdvanceFrames(1);  // The blend went on rather than starting over.
    EXPECT_LT(set.GetFloat("FOV"), midway);
}

TEST_F(ParameterSet, AZeroTransitionAppliesAtTheFirstStepEvenWhenPaused) {
    auto& set = Make<ThirdPersonConfig>();
    set.Transitions["Aim"] = 0;
    // Elapsed time and transition time are now both zero, so their ratio has no value, and the
    // step has to go straight to the target.
    Time::SetScale(0);
    set.SetCameraMode("Aim");
    AdvanceFrames(1);
    EXPECT_EQ(set.GetFloat("FOV"), 40);
}

TEST_F(ParameterSet, TargetTablesAreEditedWithoutClampingAndSelectionsByIndexOrOption) {
    auto& set = Make<CollisionConfig>();
    set.SetFloat("Default", "MinDistance", 25);
    // The limits are kept beside the value and do not restrict it here: 25 is stored although the
    // maximum is 10.
    EXPECT_EQ(set.GetFloat("Default", "MinDistance"), 25);
    EXPECT_EQ(set.GetFloatMax("Default", "MinDistance"), 10);

    set.SetSelection("Default", "CollisionAlgorithm", "Volumetric");
    EXPECT_EQ(set.GetSelection("CollisionAlgorithm"), "Volumetric");
    set.SetSelection("Default", "CollisionAlgorithm", "Cubic");
    // An option that is not in the list leaves the selection as it was.
    EXPECT_EQ(set.GetSelection("CollisionAlgorithm"), "Volumetric");
    set.SetSelection("Default", "CollisionAlgorithm", 1);
    EXPECT_EQ(set.GetSelection("CollisionAlgorithm"), "Spherical");

    // Missing modes and keys answer their fallbacks; another kind is a mistake.
    EXPECT_EQ(set.GetFloat("Nowhere", "MinDistance"), -1);
    EXPECT_EQ(set.GetVector2("Default", "Nothing"), Vec2(0));
    // Without a mode name a missing key throws, whereas the calls above, which name a mode, answer
    // -1 or a zero vector.
    EXPECT_THROW(set.GetFloat("Nothing"), std::out_of_range);
    EXPECT_THROW(set.GetBool("MinDistance"), ParamTypeError);
    EXPECT_THROW(set.SetBool("Default", "MinDistance", true), ParamTypeError);
}

TEST_F(ParameterSet, AnAddedModeCopiesDefaultAndDeletingRemovesItWithItsTransition) {
    auto& set = Make<ThirdPersonConfig>();
    set.AddMode("Test");
    EXPECT_EQ(set.GetFloat("Test", "FOV"), 60);
    // This is how far a blend into the mode has come, 0 for one never selected; the length of the
    // blend is in Transitions, 0.25 here.
    EXPECT_EQ(set.GetTransitionTime("Test"), 0);
    set.SetFloat("Test", "FOV", 90);
    EXPECT_EQ(set.GetFloat("Default", "FOV"), 60);  // A copy, not the same parameters.
    EXPECT_EQ(set.Transitions.at("Test"), 0.25f);
    EXPECT_THROW(set.AddMode("Test"), std::invalid_argument);

    set.DeleteMode("Test");
    EXPECT_FALSE(set.Params.contains("Test"));
    EXPECT_FALSE(set.Transitions.contains("Test"));
}

TEST_F(ParameterSet, TheDefaultsOfEachSetHoldTheirQuirks) {
    auto& third = Make<ThirdPersonConfig>();
    EXPECT_EQ(third.GetFloat("SuperFlyNearWalls", "RotationYMax"), 50);
    EXPECT_EQ(third.GetFloat("SuperFlyNearWalls", "RotationYMin"), -50);
    EXPECT_EQ(third.GetFloatMin("SuperFlyNearWalls", "RotationYMin"), -80);
    EXPECT_EQ(third.GetFloatMax("SuperFlyNearWalls", "RotationYMax"), 80);
    EXPECT_EQ(third.Params.size(), 12u);

    auto& car = Make<CarConfig>();
    EXPECT_EQ(car.GetVector3("Tank", "TargetOffset"), Vec3(0, 4, -2));
    EXPECT_EQ(car.GetVector3("Bike", "TargetOffset"), Vec3(0));
    EXPECT_EQ(car.GetVector3("Helicopter", "TargetOffset"), Vec3(0));
    EXPECT_FLOAT_EQ(car.GetFloat("AutoTurnAcceleration"), 1.1f);
    // The value reads back as 1.1 although its range starts at 5, so reading does not clamp
    // either.
    EXPECT_EQ(car.GetFloatMin("AutoTurnAcceleration"), 5);

    auto& collision = Make<CollisionConfig>();
    EXPECT_EQ(collision.GetSelection("CollisionAlgorithm"), "Simple");
    EXPECT_EQ(collision.GetString("IgnoreCollisionTag"), "Player");
    EXPECT_FALSE(collision.IsBool("Orthographic"));

    auto& fly = Make<FlyConfig>();
    // IsFloat and IsBool answer false instead of throwing when the set has no parameter of that
    // name and kind.
    EXPECT_FALSE(fly.IsFloat("DefaultYRotation"));
    EXPECT_TRUE(fly.IsFloat("AutoYRotation"));
}

TEST_F(ParameterSet, WrittenTextNamesEveryTypeAndReadsBackTheSame) {
    auto& set = Make<CollisionConfig>();
    // A transition time other than the default shows that the round trip below carries these times
    // too.
    set.Transitions["Transformer"] = 1;
    const std::string text = set.SerializeToText();
    // A range is written as its kind, value, minimum and maximum, in that order, and each element
    // is wrapped with its type name.
    EXPECT_THAT(text, HasSubstr(R"("MinDistance":{"$content":[{"$content":"Range","$type":"System.String"},)"
                                R"({"$content":0.5,"$type":"System.Single"},{"$content":0.0,"$type":"System.Single"},)"
                                R"({"$content":10.0,"$type":"System.Single"}],)"
                                R"("$type":"System.Collections.Generic.List`1[[System.Object]]"})"));
    // A selection is written with both the index and the text of the chosen option.
    EXPECT_THAT(text,
                HasSubstr(R"({"$content":0,"$type":"System.Int32"},{"$content":"Simple","$type":"System.String"})"));
    EXPECT_THAT(text,
                HasSubstr(R"("Transitions":{"Default":0.25,"Transformer":1.0,)"
                          R"("$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Single]]"})"));

    Ship("CollisionConfig", text);
    auto& copy = Make<CollisionConfig>();
    EXPECT_EQ(copy.SerializeToText(), text);
}

TEST_F(ParameterSet, AResourceOverridesAddsKeysAndSetsTransitionTimes) {
    Ship("ThirdPersonConfig", R"({
        "Default": {"Distance": ["Range", 3, 0, 10], "TargetOffset": ["Vector3", 0, 1.5, 0]},
        "Aim": {"AimOnly": ["Bool", 1]},
        "Transitions": {"Aim": 1}
    })");
    // The resource has to be shipped before this, since the set takes it in as it is made.
    auto& set = Make<ThirdPersonConfig>();
    EXPECT_EQ(set.GetFloat("Distance"), 3);
    EXPECT_EQ(set.GetVector3("TargetOffset"), Vec3(0, 1.5f, 0));
    EXPECT_EQ(set.GetFloat("Aim", "Distance"), 2);  // Other modes keep theirs.

    // A key of one mode only is read from that mode, and stays out of the blend.
    EXPECT_TRUE(set.GetBool("Aim", "AimOnly"));
    EXPECT_FALSE(set.IsFloat("AimOnly"));

    FramesPerSecond = 4;
    set.SetCameraMode("Aim");
    AdvanceFrames(2);
    // Two frames of 0.25 s are half of the 1 s that the resource sets for this mode. With the
    // default of 0.25 s the blend would already be over.
    EXPECT_NEAR(set.GetTransitionTime("Aim"), 0.5f, 1e-6f);
    EXPECT_GT(set.GetFloat("FOV"), 40);
    AdvanceFrames(2);
    EXPECT_EQ(set.GetFloat("FOV"), 40);
}

TEST_F(ParameterSet, BadResourceEntriesAreLoggedAndSkippedAndNewModesGetTheKeysOfDefault) {
    Ship("ThirdPersonConfig", R"({
        "Default": {"FOV": ["Range", 70, 20, 100], "Distance": ["Range", 3], "Spring": "soft",
                    "Sway": [], "Roll": ["Twist", 1], "Orthographic": ["Range", 1, 0, 1]},
        "Driving": {"Distance": ["Range", 5, 0, 10]},
        "Transitions": {"Aim": "slow"}
    })");
    auto& set = Make<ThirdPersonConfig>();
    // In turn: a range without limits, a text in place of a list, an empty list, an unknown kind,
    // a kind other than the parameter's own, and a time that is not a number. Each costs one error
    // and only its own entry.
    EXPECT_EQ(TakeErrors().size(), 6u);  // Distance, Spring, Sway, Roll, Orthographic and the transition.
    EXPECT_EQ(set.GetFloat("FOV"), 70);
    EXPECT_EQ(set.GetFloat("Distance"), 2);
    EXPECT_FALSE(set.GetBool("Orthographic"));
    EXPECT_EQ(set.Transitions.at("Aim"), 0.25f);

    EXPECT_TRUE(set.SetCameraMode("Driving"));
    AdvanceSeconds(0.5);
    EXPECT_EQ(set.GetFloat("Distance"), 5);
    // The new mode names only a distance, so its field of view comes from Default after the
    // resource has changed that, 70 and not the 60 in the code.
    EXPECT_EQ(set.GetFloat("FOV"), 70);
    EXPECT_EQ(set.Transitions.at("Driving"), 0.25f);
}

TEST_F(ParameterSet, TextThatIsNoJsonLeavesTheDefaults) {
    Ship("ThirdPersonConfig", "{\"Default\": [");
    auto& set = Make<ThirdPersonConfig>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Config/ThirdPersonConfig")));
    EXPECT_EQ(set.GetFloat("FOV"), 60);
}

// Cut short, of the wrong type or empty: one error that names the resource, and the defaults stand.
TEST_F(ParameterSet, ADamagedResourceIsNamedInOneErrorAndTheDefaultsStay) {
    // The first text breaks off after a readable 70, so a field of view of 60 shows that no part
    // of a damaged resource is applied.
    for (const char* text : {"{\"Default\": {\"FOV\": [\"Range\", 70", "[1, 2]", "42", "\"Default\"", ""}) {
        Ship("ThirdPersonConfig", text);
        auto& set = Make<ThirdPersonConfig>();
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Config/ThirdPersonConfig"))) << text;
        EXPECT_EQ(set.GetFloat("FOV"), 60) << text;
        // Each round needs a new set, because the resource is read when a set is made.
        Destroy(set.GetObject());
        AdvanceFrames(1);
    }
}

TEST_F(ParameterSet, TheSKeyWritesTheDeveloperFileInsideTheDataFolderOfDevelopmentBuildsOnly) {
    auto& set = Make<CarConfig>();
    set.SetFloat("Default", "Distance", 6);
    const std::filesystem::path file = DataFolder() / "CarConfig.txt";
    Harness::Fingers fingers(*this);

    // Writing needs both a development build and open tuning windows. The three taps try the build
    // alone, the windows alone and then both.
    BuildKind::Override(true);
    fingers.TapKey(Key::S);
    EXPECT_FALSE(std::filesystem::exists(file)) << "walking backwards writes nothing while the tuning windows are shut";
    World::Get<DeveloperWindows>().Shown = true;

    BuildKind::Override(false);
    fingers.TapKey(Key::S);
    EXPECT_FALSE(std::filesystem::exists(file));

    BuildKind::Override(true);
    fingers.TapKey(Key::S);
    // The override is lifted before the assertion below, which leaves the test when it fails and
    // would otherwise carry the override into later tests.
    BuildKind::Override(std::nullopt);
    const std::optional<std::string> written = Files::ReadAll(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, set.SerializeToText());
    EXPECT_THAT(TakeLog(Log::Level::Info), testing::Contains(HasSubstr("path: ")));
}

}  // namespace
}  // namespace Game::Character::Config

namespace Game::Character::Config {
namespace {

/// The resources that ship with the game, rather than a test's own.
class ShippedSets : public Harness::WorldTest {
protected:
    template <std::derived_from<Config> T>
    T& Make() {
        // No blender is added, since the values are read as they stand and no mode change is made.
        return SceneObject::Create(ClassName(typeid(T))).Add<T>();
    }
};

TEST_F(ShippedSets, EveryResourceReadsCleanlyAndLiftsTheViewOffTheFeetInEveryMode) {
    // These nine sets only have to load without an error, so no reference to them is kept.
    Make<FlyConfig>();
    Make<FPSConfig>();
    Make<DeadConfig>();
    Make<OrbitConfig>();
    Make<RPGConfig>();
    Make<RTSConfig>();
    Make<LookAtConfig>();
    Make<DebugConfig>();
    Make<EmptyConfig>();
    const auto& onFoot = Make<ThirdPersonConfig>();
    const auto& big = Make<ThirdPersonConfigBIG>();
    const auto& car = Make<CarConfig>();
    const auto& collision = Make<CollisionConfig>();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The casts give both pointers one type, which the braced list needs to deduce its element
    // type.
    for (const Config* set : {static_cast<const Config*>(&onFoot), static_cast<const Config*>(&big)}) {
        for (const auto& [mode, table] : set->Params) {
            // Naming the mode reads its table directly, so each mode can be checked without being
            // selected or blended in.
            EXPECT_GE(set->GetVector3(mode, "TargetOffset").y, 0.6f) << set->SetName() << " " << mode;
            EXPECT_GE(set->GetFloat(mode, "Distance"), 2) << set->SetName() << " " << mode;
        }
    }
    // The default in the code is 2, so a 3 here shows that the shipped resource was found and
    // applied.
    EXPECT_EQ(onFoot.GetFloat("Distance"), 3);
    EXPECT_EQ(onFoot.GetVector3("TargetOffset"), Vec3(0, 1.5f, 0));
    for (const auto& [mode, table] : car.Params) EXPECT_GE(car.GetFloat(mode, "Distance"), 4) << mode;
    EXPECT_EQ(car.GetFloat("Distance"), 6);
    for (const auto& [mode, table] : collision.Params) EXPECT_FLOAT_EQ(collision.GetFloat(mode, "NearClipPlane"), 0.3f);
}

}  // namespace
}  // namespace Game::Character::Config
