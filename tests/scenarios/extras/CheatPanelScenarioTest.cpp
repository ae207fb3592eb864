/*
 * Taps the buttons of the cheat panel as a finger would and checks what they change in the
 * profile, the hero, the marked quest and the message feed. The fixture enters the scene and keeps
 * a pointer to the hero; its tap helper finds a button by name, presses the middle of its
 * rectangle and lets two frames pass. The order of taps matters within a test, because money adds
 * up and each tap on the task button ends the task then current.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/scenes/CheatsScene.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Preferences.h"
#include "game/character/player/Player.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/ui/feed/InGameLogManager.h"
#include "game/ui/hud/PlayerInfoDisplay.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {
namespace {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;

/// The cheat panel's own scene on a phone's screen, the hero standing on the plaza.
class CheatPanel : public Harness::WorldTest {
protected:
    CheatPanel() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("Cheats");
        AdvanceSeconds(1);
        player = &*FindInScene<Player>();
    }

    // A missing button fails the test but leaves only this helper, so the lines after the call
    // still run.
    void Tap(const char* button) {
        const Ref<SceneObject> object = FindObject(button);
        ASSERT_TRUE(object) << button;
        fingers.Tap(CanvasRect::Of(*object)->ScreenRect().Center());
        AdvanceFrames(2);
    }

    /// The number a badge of the screen shows.
    static std::string Badge(const char* name) {
        return FindObject(name)->Find<UI::PlayerIntInfoDisplay>()->TextLink->Text();
    }

    /// The message feed's lines, waiting and shown.
    static std::vector<std::string> FeedLines() {
        const GlobalComponent::InGameLogManager& feed = GlobalComponent::InGameLogManager::Instance();
        std::vector<std::string> lines;
        // Pointers to the two lists spare a copy of each; slots that hold no label are skipped.
        for (const auto* list : {&feed.Queued(), &feed.Shown()})
            for (const Ref<Label>& line : *list)
                if (line) lines.push_back(line->Text());
        return lines;
    }

    Player* player = nullptr;
    Harness::Fingers fingers{*this};
};

TEST_F(CheatPanel, GrantsMoneyGemsExperienceHealthAndStaminaOnItsButtons) {
    Tap("CheatMoney");
    EXPECT_EQ(PlayerInfoManager::Money(), 1'000'000);
    EXPECT_EQ(Preferences::Store().GetInt("Money", 0), 1'000'000) << "the plain money value follows";
    // The second tap shows that the cheat adds to the balance rather than setting it: 1,000,000 +
    // 1,000,000.
    Tap("CheatMoney");
    EXPECT_EQ(PlayerInfoManager::Money(), 2'000'000);
    AdvanceSeconds(1);
    EXPECT_EQ(Badge("HUD/Money"), "2000000") << "the screen shows it";

    Tap("CheatGems");
    EXPECT_EQ(PlayerInfoManager::Gems(), 10'000);

    const int level = PlayerInfoManager::Level();
    Tap("CheatExperience");
    EXPECT_GT(PlayerInfoManager::Level(), level + 10) << "a million experience";

    Tap("CheatHealth");
    EXPECT_FLOAT_EQ(player->Health.Current, 1'000'000);
    EXPECT_FLOAT_EQ(player->Health.Max, 1'000'000);

    // Stamina is first brought down to 1, since a full bar would pass without the cheat doing
    // anything.
    player->stats.stamina.Setup(1, player->stats.stamina.Max);
    Tap("CheatStamina");
    EXPECT_FLOAT_EQ(player->stats.stamina.Current, player->stats.stamina.Max);
}

TEST_F(CheatPanel, StepsTheMarkedQuestToItsEndAndSendsTheHeroToTheMark) {
    Qwest& quest = *GameEventManager::Instance()->MarkedQwest;
    // The task is held here because the tap moves currentTask on to the next one.
    const Ref<BaseTask> first = quest.currentTask;
    Tap("CheatTask");
    EXPECT_TRUE(first->IsDone);
    ASSERT_TRUE(quest.currentTask);
    EXPECT_EQ(quest.currentTask->TaskName, "Come back");
    Tap("CheatTask");
    EXPECT_TRUE(quest.IsCompleted) << "the last task done completes the quest";
    EXPECT_THAT(FeedLines(), testing::Contains(GlobalComponent::InGameLogManager::Format(
                                 GlobalComponent::MessageType::QuestFinished, quest.Name)));

    Tap("CheatTeleport");
    // The height is read a second later, so he must also come to rest on the roof and not drop
    // through it.
    AdvanceSeconds(1);
    const Vec3 at = player->GetTransform().Position();
    EXPECT_NEAR(at.y, Content::Scenes::CheatsTowerHeight, 0.3f) << "on the tower's roof";
    EXPECT_NEAR(at.x, Content::Scenes::CheatsTowerAt.x, 1);
    EXPECT_NEAR(at.z, Content::Scenes::CheatsTowerAt.z, 1);
}

TEST_F(CheatPanel, ItsKillButtonShowsInADevelopmentBuildAndKillsTheHero) {
    // Inactive objects are included so that a hidden button is still found and fails on IsActive,
    // not on the lookup.
    const Ref<SceneObject> kill = FindObject("CheatKill", Inactive::Include);
    ASSERT_TRUE(kill);
    EXPECT_TRUE(kill->IsActive());
    Tap("CheatKill");
    AdvanceFrames(2);
    EXPECT_TRUE(player->IsDead());
}

}  // namespace
}  // namespace Game
