/*
 * Runs the developers' helpers against a live on-foot scene or small objects built for the
 * purpose. The tests mostly call a helper's public method directly and read the effect from the
 * player, the profile, the scene or the log. Log and warning checks drain older lines first where
 * setup may have left some, since taking the log also empties it. Switches that are static, such
 * as the debug flag and the build kind, are put back afterwards because they outlive the scene.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/core/BuildKind.h"
#include "engine/physics/Collider.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/core/debug/PlayerKiller.h"
#include "game/core/debug/cheats/CheatManager.h"
#include "game/core/debug/tools/DeveloperTools.h"
#include "game/core/debug/tools/PrefabsSetuper.h"
#include "game/core/debug/tools/TestsHelper.h"
#include "game/core/debug/tools/TransformTweaker.h"
#include "game/core/startup/GameManager.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/ui/map/MiniMap.h"
#include "tests/scenarios/on-foot/OnFootScene.h"

namespace Game {
namespace {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;
using Character::Cheats::CheatManager;
using testing::Contains;
using testing::ElementsAre;

/// The hero on his ground with the cheat manager, the quest hub and the map beside him.
class Cheats : public Scenarios::OnFootScene {
protected:
    Cheats() {
        SceneObject::Create("Interactions").Add<PlayerInteractionsManager>().Player = *player;
        SceneObject& tools = SceneObject::Create("Tools");
        map = &tools.Add<MiniMap::MiniMap>();
        map->UserMark = SceneObject::Create("UserMark");
        hub = &tools.Add<GameEventManager>();
        cheats = &tools.Add<CheatManager>();
        // Lets the new components run their first frames before a test calls them.
        AdvanceFrames(2);
    }

    void MarkAt(Vec3 position) { map->UserMark->GetTransform().SetPosition(position); }

    MiniMap::MiniMap* map = nullptr;
    GameEventManager* hub = nullptr;
    CheatManager* cheats = nullptr;
};

TEST_F(Cheats, MoneyAndGemsAddWithoutWrappingRound) {
    PlayerInfoManager::SetMoney(500);
    cheats->moneyForAdd = std::numeric_limits<int>::max();
    cheats->GetWeapon();
    // Finds the profile's own ceiling by storing the largest int and reading back what was kept,
    // so the limit is not written down here. Money then goes back to 500, or the equality below
    // would hold even if the cheat added nothing.
    PlayerInfoManager::SetMoney(std::numeric_limits<int>::max());
    const int highest = PlayerInfoManager::Money();
    PlayerInfoManager::SetMoney(500);
    cheats->AddMoney();
    EXPECT_EQ(PlayerInfoManager::Money(), highest) << "the profile's top, not a negative sum";

    PlayerInfoManager::SetGems(10);
    cheats->GemsForAdd = std::numeric_limits<int>::max();
    cheats->AddGems();
    // A wrapped sum of 10 and the largest int would be negative and fail this.
    EXPECT_GT(PlayerInfoManager::Gems(), 10);
}

TEST_F(Cheats, CompletingTheLastTaskCompletesTheQuestAndWithoutAMarkedQuestOnlyLogs) {
    // The message is looked for with debug output on. The flag is static, so it is switched off
    // again straight after.
    GameManager::ShowDebugs = true;
    cheats->CompleteTask();
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains("no marked qwest"));
    GameManager::ShowDebugs = false;

    SceneObject& holder = SceneObject::Create("Quest");
    Qwest& quest = holder.Add<Qwest>();
    BaseTask& last = holder.AddChild("Last").Add<BaseTask>();
    // The quest has this one task as its current task and nothing after it, so completing the task
    // must also complete the quest.
    quest.currentTask = last;
    hub->MarkedQwest = quest;
    int completions = 0;
    quest.Completed.Add([&] { ++completions; });
    cheats->CompleteTask();
    EXPECT_TRUE(last.IsDone);
    EXPECT_TRUE(quest.IsCompleted);
    // The hub still refers to the same quest, so this repeats the cheat on a finished one; the
    // counter shows that Completed is not raised again.
    cheats->CompleteTask();
    EXPECT_EQ(completions, 1) << "a completed quest stays completed";
}

TEST_F(Cheats, TeleportLandsOnSolidGroundUnderTheMarkAndNowhereElse) {
    // The trigger hangs at height 8, between the mark at 30 and the ground at 0. A search that
    // accepted triggers would set him down on the zone instead of the ground.
    SceneObject& zone = AddBlock("Zone", {0, 8, 20}, {10, 4, 10}, Layer::AmbiantSound);
    zone.Find<BoxCollider>()->SetTrigger(true);
    MarkAt({0, 30, 20});
    cheats->Teleport();
    AdvanceSeconds(0.5);
    EXPECT_THAT(Position(), Harness::IsNear({0, 0, 20}, 0.1f)) << "through the trigger, onto the ground";

    // There is no block under this mark. The expected position is the one from the first teleport,
    // not his starting point.
    MarkAt({500, 0, 500});
    cheats->Teleport();
    AdvanceSeconds(0.5);
    EXPECT_THAT(Position(), Harness::IsNear({0, 0, 20}, 0.1f)) << "no ground below: he stays";
}

TEST_F(Cheats, HealthRisesToTheGrantAndStaminaRefills) {
    cheats->AddHealth();
    EXPECT_FLOAT_EQ(player->Health.Current, 1'000'000);
    EXPECT_FLOAT_EQ(player->Health.Max, 1'000'000);
    // Empties stamina but keeps its maximum, so the refill has something to do and a known value
    // to reach.
    player->stats.stamina.Setup(0, player->stats.stamina.Max);
    cheats->ResetStamina();
    EXPECT_FLOAT_EQ(player->stats.stamina.Current, player->stats.stamina.Max);
}

class KillSwitch : public Scenarios::OnFootScene {
protected:
    // The override is static and would make later tests run as a release build; an empty value
    // lifts it.
    ~KillSwitch() override { BuildKind::Override(std::nullopt); }
};

TEST_F(KillSwitch, AReleaseBuildHidesTheButtonButTheKeyStillKills) {
    BuildKind::Override(false);
    SceneObject& button = SceneObject::Create("KillButton");
    SceneObject& holder = SceneObject::Create("Killer");
    // The button must be assigned before the killer is enabled, because hiding it is expected
    // right on activation, with no frame in between.
    holder.SetActive(false);
    holder.Add<PlayerKiller>().KillButton = button;
    holder.SetActive(true);
    EXPECT_FALSE(button.IsActive());
    hands.TapKey(Key::KeypadMinus);
    AdvanceFrames(2);
    EXPECT_TRUE(player->IsDead());
}

class Tools : public Scenarios::OnFootScene {};

/// Something that takes damage and is no human.
class Crate final : public HitEntity {
public:
    // Declaring the copy constructor suppresses the implicit default one, so it has to be asked
    // for.
    Crate() = default;
    Crate(const Crate&) = default;
};

TEST_F(Tools, TheDamageTestHurtsThePlayerAndRefusesWhatItCannotDo) {
    SceneObject& holder = SceneObject::Create("Tests");
    Game::Tools::TestsHelper& tests = holder.Add<Game::Tools::TestsHelper>();
    const float health = player->Health.Current;
    // The test assigns no target, yet the player loses 100. Once CurrentHitEntity is cleared
    // further down, the same call throws instead.
    tests.SetDamage();
    EXPECT_FLOAT_EQ(player->Health.Current, health - 100);

    tests.CurrentHitEntity = SceneObject::Create("Crate").Add<Crate>();
    // The inner catch checks the message and rethrows, so that the outer macro still sees the
    // exception and can check its type. Without the rethrow it would report that nothing was
    // thrown.
    EXPECT_THROW(
        try { tests.ChangeOnRagdoll(); } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Can't change on ragdoll");
            throw;
        },
        std::logic_error);
    tests.CurrentHitEntity = nullptr;
    EXPECT_THROW(tests.SetDamage(), std::logic_error);
    EXPECT_THROW(tests.ChangeOnRagdoll(), std::logic_error);
}

TEST_F(Tools, TheTweakerCopiesPosesByNameAsDeepAsItIsAllowed) {
    SceneObject& source = SceneObject::Create("Source");
    SceneObject& destination = SceneObject::Create("Destination");
    Transform* from = &source.GetTransform();
    Transform* to = &destination.GetTransform();
    // Builds two chains of three nested bones with matching names. The source bones sit at local
    // (1, 1, 0), (1, 2, 0) and (1, 3, 0), those of the destination at zero, so any copied pose is
    // visible.
    for (int level = 0; level < 3; ++level) {
        from = &from->GetObject().AddChild("Bone", {1, float(level + 1), 0}).GetTransform();
        to = &to->GetObject().AddChild("Bone").GetTransform();
    }
    Game::Tools::TransformTweaker& tweaker = SceneObject::Create("Tweaker").Add<Game::Tools::TransformTweaker>();
    TakeWarnings();
    // Called first without transforms, then with transforms but no copy option chosen; each call
    // leaves one warning, in that order.
    tweaker.Tweak();
    tweaker.TargetTransform = source.GetTransform();
    tweaker.ChangeableTransform = destination.GetTransform();
    tweaker.Tweak();
    EXPECT_THAT(TakeWarnings(), ElementsAre("Not set target transform or changable transform",
                                            "At least one option should be selected in 'what to copy'"));

    tweaker.copyPosition = tweaker.copyLocalValue = tweaker.recursive = true;
    // Depth counts from zero below the root: the first bone is at depth 0 and the second at depth
    // 1, so both are copied. The third, at depth 2, keeps its zero position instead of taking (1,
    // 3, 0).
    tweaker.howDeep = 1;
    tweaker.Tweak();
    const Transform& first = destination.GetTransform().Child(0);
    EXPECT_EQ(first.LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(first.Child(0).LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(first.Child(0).Child(0).LocalPosition(), Vec3(0)) << "beyond the allowed depth";
}

TEST_F(Tools, TemplatesArePlacedOnEveryHolderAndTakenAwayAgain) {
    const SceneObject& crate = Template("TestCrate", [](SceneObject&) {});
    const SceneObject& barrel = Template("TestBarrel", [](SceneObject&) {});
    PrefabsSetuper& setuper = SceneObject::Create("Setuper").Add<PrefabsSetuper>();
    setuper.Prefab = crate;
    SceneObject& plain = SceneObject::Create("Plain");
    plain.GetTransform().SetPosition({3, 0, 0});
    SceneObject& special = SceneObject::Create("Special");
    // A holder's own override wins over the setuper's prefab, so this holder gets a barrel while
    // the plain one gets the crate.
    special.Add<PrefabOverride>().Prefab = barrel;
    setuper.Holders = {plain.GetTransform(), special.GetTransform()};

    setuper.SetMeUp();
    // The created objects are listed in the order of the holders, which the index checks below
    // rely on.
    ASSERT_EQ(setuper.lastCreated.size(), 2u);
    EXPECT_EQ(setuper.lastCreated[0]->Name(), "TestCrate(Clone)");
    EXPECT_EQ(setuper.lastCreated[1]->Name(), "TestBarrel(Clone)");
    EXPECT_EQ(setuper.lastCreated[0]->GetTransform().Position(), Vec3(3, 0, 0));
    setuper.DeleteLastCreated();
    // Gives destruction that is put off to the end of the frame time to happen before the children
    // are counted.
    AdvanceFrames(1);
    EXPECT_EQ(plain.GetTransform().ChildCount(), 0);
    EXPECT_TRUE(setuper.lastCreated.empty());

    // The holder is active at this point, and the call leaves it switched off.
    setuper.ActivateHolder();
    EXPECT_FALSE(plain.IsActive());
}

TEST_F(Tools, TheCameraSwitchShowsOneObjectAtATimeAndItsName) {
    CameraSwitch& cameras = SceneObject::Create("Cameras").Add<CameraSwitch>();
    for (const char* name : {"Front", "Side"}) cameras.objects.push_back(SceneObject::Create(name));
    SceneObject& caption = SceneObject::Create("Caption");
    caption.Add<CanvasRect>();
    cameras.text = caption.Add<Label>();
    // The switch starts from index 0, so the first call shows index 1. The second call passes the
    // end of the two objects and wraps round to 0.
    cameras.NextCamera();
    EXPECT_FALSE(cameras.objects[0]->IsActive());
    EXPECT_EQ(cameras.text->Text(), "Side");
    cameras.NextCamera();
    EXPECT_TRUE(cameras.objects[0]->IsActive());
    EXPECT_FALSE(cameras.objects[1]->IsActive());
    EXPECT_EQ(cameras.text->Text(), "Front");
}

TEST_F(Tools, TheItemListNamesEveryItemByIdAndClearingEmptiesTheCatalogue) {
    Items::ItemsManager& catalogue = SceneObject::Create("Items").Add<Items::ItemsManager>();
    for (const auto& [name, id] : {std::pair{"Cap", 7}, std::pair{"Board", 12}}) {
        Items::GameItemBonus& item = catalogue.GetObject().AddChild(name).Add<Items::GameItemBonus>();
        item.ID = id;
        // The catalogue is filled by hand under each item's ID; being a child of the catalogue
        // object is not relied on.
        catalogue.Items[id] = item;
    }
    TestItemSystem& list = SceneObject::Create("ItemList").Add<TestItemSystem>();
    TakeLog(Log::Level::Info);
    list.ShowAllItems();
    // The first line is the number of items, followed by one line for each. Clearing logs the new
    // count in the same way, hence the single 0 below.
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("2", "name Cap ID 7", "name Board ID 12"));
    list.ClearAllItems();
    EXPECT_TRUE(catalogue.Items.empty());
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("0"));
}

}  // namespace
}  // namespace Game
