#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/core/components/DontGoThroughThings.h"
#include "game/core/components/ScreenUtils.h"
#include "game/core/components/TimedSwitchOff.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

class SceneComponents : public Harness::WorldTest {};

TEST_F(SceneComponents, TurningOffInTenSecondsTakesFiveAndRestartsWhenSwitchedOnAgain) {
    SceneObject& sign = SceneObject::Create("Sign");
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
    body.SetUsesGravity(false);
    faller.Add<SphereCollider>().SetRadius(0.5f);
    DontGoThroughThings& guard = faller.Add<DontGoThroughThings>();
    AdvanceSeconds(0.1);
    body.SetVelocity({0, -40, 0});
    faller.GetTransform().SetPosition({0, 2, 0});  // a whole step's fall, through the roof's line 1 m up
    AdvanceSeconds(0.05);
    EXPECT_GT(faller.GetTransform().Position().y, 5) << "put back above the roof, on the checked line";
    EXPECT_NEAR(faller.GetTransform().Position().y, 5.025f + guard.partialExtent, 0.3f);
    EXPECT_LE(Length(body.Velocity()), 5.01f);
}

TEST_F(SceneComponents, ScreenRatiosMeasureAgainstTheFullHdScreen) {
    Screen::SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(ScreenUtils::ScaleRatio(), 1);
    Screen::SetSize(960, 540);
    EXPECT_FLOAT_EQ(ScreenUtils::ScaleRatio(), 0.5f);
    Screen::SetDotsPerInch(0);
    EXPECT_FLOAT_EQ(ScreenUtils::DpxRatio(), 1);
    Screen::SetDotsPerInch(320);
    EXPECT_FLOAT_EQ(ScreenUtils::DpxRatio(), 2);
}

}  // namespace
}  // namespace Game
