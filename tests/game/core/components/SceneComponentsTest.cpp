/*
 * Runs small scene components through simulated time and checks what becomes of their objects:
 * timed switch-offs, a guard against passing through thin colliders, tween start-up and screen
 * ratios. Most tests build objects, advance the world and read the state afterwards. Where a
 * component's settings must be in place from its start, the object is kept inactive until they are
 * set.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/core/components/DontGoThroughThings.h"
#include "game/core/components/ScreenUtils.h"
#include "game/core/components/TimedSwitchOff.h"
#include "game/core/components/TweenInitializer.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

class SceneComponents : public Harness::WorldTest {};

/// Counts the bodies that report entering its trigger.
class EntryCounter final : public Component {
public:
    // Borrowed pointers, used for comparing identity while the scene still holds the colliders.
    std::vector<Collider*> entered;

private:
    void OnTriggerEnter(Collider& other) override { entered.push_back(&other); }
};

TEST_F(SceneComponents, TurningOffInTenSecondsTakesFiveAndRestartsWhenSwitchedOnAgain) {
    SceneObject& sign = SceneObject::Create("Sign");
    // Despite its name the component waits five seconds: still on at 4.9, off by 5.1.
    sign.Add<TurnOffIn10sec>();
    AdvanceSeconds(4.9);
    EXPECT_TRUE(sign.IsActive());
    AdvanceSeconds(0.2);
    EXPECT_FALSE(sign.IsActive());
    sign.SetActive(true);
    AdvanceSeconds(4.9);
    EXPECT_TRUE(sign.IsActive()) << "a fresh five seconds";
    AdvanceSeconds(0.2);
    EXPECT_FALSE(sign.IsActive());
}

TEST_F(SceneComponents, RealTimeSwitchingOffGoesOnInAPausedGameAndGameTimeSwitchingOffWaits) {
    SceneObject& parent = SceneObject::Create("Holder");
    SceneObject& flash = SceneObject::Create("Flash");
    flash.SetActive(false);
    flash.Add<ObjectGetFalseWithTime>().disabledTime = 1;
    flash.SetActive(true);
    SceneObject& spark = SceneObject::Create("Spark");
    spark.SetActive(false);
    spark.Add<DisableWithTime>().time = 1;
    spark.Add<BackToParent>().parentTran = parent.GetTransform();
    spark.SetActive(true);
    // A scale of 0 stops game time, yet AdvanceSeconds still moves real time on. That separates
    // the two timers, which are both set to one second.
    Time::SetScale(0);
    AdvanceSeconds(1.5);
    EXPECT_FALSE(flash.IsActive());
    EXPECT_TRUE(spark.IsActive()) << "game time stands still";
    Time::SetScale(1);
    AdvanceSeconds(1);
    EXPECT_FALSE(spark.IsActive());
    EXPECT_EQ(spark.GetTransform().Parent().Get(), &parent.GetTransform()) << "handed back to its parent first";
}

TEST_F(SceneComponents, TheTunnellingGuardStopsABodyThatPassedThroughARoofBetweenSteps) {
    SceneObject& roof = SceneObject::Create("Roof");
    roof.GetTransform().SetPosition({0, 5, 0});
    roof.Add<BoxCollider>().SetSize({10, 0.05f, 10});
    SceneObject& faller = SceneObject::Create("Faller");
    faller.GetTransform().SetPosition({0, 7, 0});
    RigidBody& body = faller.Add<RigidBody>();
    // Without gravity the fall consists of what the test sets itself.
    body.SetUsesGravity(false);
    faller.Add<SphereCollider>().SetRadius(0.5f);
    DontGoThroughThings& guard = faller.Add<DontGoThroughThings>();
    // The guard needs steps at the old height first, so that it has a position to check the jump
    // from.
    AdvanceSeconds(0.1);
    body.SetVelocity({0, -40, 0});
    faller.GetTransform().SetPosition({0, 2, 0});  // a whole step's fall, through the roof's line 1 m up
    AdvanceSeconds(0.05);
    EXPECT_GT(faller.GetTransform().Position().y, 5) << "put back above the roof, on the checked line";
    // The roof's upper face is at 5 + 0.05 / 2 = 5.025, and the body rests its partial extent
    // above that.
    EXPECT_NEAR(faller.GetTransform().Position().y, 5.025f + guard.partialExtent, 0.3f);
    // The guard also cuts the speed, from 40 to about 5, so the body does not shoot through again.
    EXPECT_LE(Length(body.Velocity()), 5.01f);
}

TEST_F(SceneComponents, TheTunnellingGuardTellsATriggerItPassedThroughAndLeavesTheBodyWhereItIs) {
    SceneObject& zone = SceneObject::Create("Zone");
    zone.GetTransform().SetPosition({0, 5, 0});
    BoxCollider& volume = zone.Add<BoxCollider>();
    volume.SetSize({10, 0.05f, 10});
    volume.SetTrigger(true);
    EntryCounter& counter = zone.Add<EntryCounter>();
    SceneObject& faller = SceneObject::Create("Faller");
    faller.GetTransform().SetPosition({0, 7, 0});
    RigidBody& body = faller.Add<RigidBody>();
    body.SetUsesGravity(false);
    SphereCollider& ball = faller.Add<SphereCollider>();
    ball.SetRadius(0.5f);
    faller.Add<DontGoThroughThings>();
    AdvanceSeconds(0.1);
    faller.GetTransform().SetPosition({0, 2, 0});  // past the trigger's line within one step
    AdvanceFrames(1);
    AdvanceSeconds(0.02);
    // Contains allows for further reports of the same body. The cast gives the pointer the list's
    // element type.
    EXPECT_THAT(counter.entered, testing::Contains(&static_cast<Collider&>(ball)));
    EXPECT_LT(faller.GetTransform().Position().y, 2.5f) << "a trigger does not stop the body";
}

TEST_F(SceneComponents, TheTweenInitializerMakesTweeningReadyWhenCreated) {
    // If a tween system were already there, the check after creation would prove nothing.
    ASSERT_EQ(World::Find<TweenSystem>(), nullptr);
    SceneObject::Create("Tweens").Add<TweenInitializer>();
    EXPECT_NE(World::Find<TweenSystem>(), nullptr);
}

TEST_F(SceneComponents, ScreenRatiosMeasureAgainstTheFullHdScreen) {
    Screen::SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(ScreenUtils::ScaleRatio(), 1);
    Screen::SetSize(960, 540);
    EXPECT_FLOAT_EQ(ScreenUtils::ScaleRatio(), 0.5f);
    // A density of 0 falls back to a ratio of 1. Otherwise the base is 160 dots per inch, so 320
    // gives 2.
    Screen::SetDotsPerInch(0);
    EXPECT_FLOAT_EQ(ScreenUtils::DpxRatio(), 1);
    Screen::SetDotsPerInch(320);
    EXPECT_FLOAT_EQ(ScreenUtils::DpxRatio(), 2);
}

}  // namespace
}  // namespace Game
