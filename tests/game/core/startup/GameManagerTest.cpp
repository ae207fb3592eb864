/*
 * Checks that entering a scene applies the game manager's frame settings, even when another
 * component asks for the manager first. It also checks that the debug switch is reused if present
 * and created if not.
 */
#include <gmock/gmock.h>

#include "engine/core/FramePacing.h"
#include "engine/scene/Scenes.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/startup/GameManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

/// Looks the manager up before the manager's own creation hook has run.
class EarlyAsker final : public Component {
    void OnCreate() override { GameManager::Instance(); }
};

class StartUp : public Harness::WorldTest {
protected:
    // Both settings start at values the manager has to change, so the checks cannot pass on
    // leftovers.
    StartUp() {
        FramePacing::SetTargetFrameRate(0);
        FramePacing::SetVerticalSync(true);
    }
};

TEST_F(StartUp, TheGameManagerSetsSixtyFramesASecondAndThenTurnsVerticalSyncOff) {
    Scenes::Register("GamePlay", [] {
        // Created before the manager, so its look-up comes ahead of the manager's own set-up.
        SceneObject::Create("Asker").Add<EarlyAsker>();
        SceneObject::Create("GameManager").Add<GameManager>();
    });
    EXPECT_FALSE(GameManager::Instance());
    EnterScene("GamePlay");
    EXPECT_EQ(FramePacing::TargetFrameRate(), 60) << "an early look-up does not skip the set-up";
    EXPECT_FALSE(FramePacing::VerticalSync());
    EXPECT_EQ(GameManager::Instance(), FindObject("GameManager")->Find<GameManager>());
}

TEST_F(StartUp, TheDebugSwitchIsFoundOrMadeSwitchedOff) {
    EXPECT_FALSE(EnableDisableDebugsLogs::EnableDebugLogs());
    const Ref<SceneObject> made = FindObject("EnableDisableDebugsLogs");
    ASSERT_TRUE(made);

    // The switch made by the first look-up must be gone, or it could be found instead of the one
    // added next.
    Destroy(made);
    AdvanceFrames(1);
    SceneObject::Create("Debug").Add<EnableDisableDebugsLogs>().EnableGameDebugLogs = true;
    EXPECT_TRUE(EnableDisableDebugsLogs::EnableDebugLogs());
    EXPECT_FALSE(FindObject("EnableDisableDebugsLogs"));
}

}  // namespace
}  // namespace Game
