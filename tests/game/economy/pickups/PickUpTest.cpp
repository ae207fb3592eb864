/*
 * Tests the way of a pick-up from its template through the pool into the world, and from there to
 * the player or back to the pool. Touching one offers a button; pressing it applies the gain,
 * writes a line to the feed and returns the object. The manager also keeps a list of what it has
 * dropped, oldest first, which it limits by number and by distance from the active sectors. The
 * fixture builds the sensor, button, feed and templates these steps depend on.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/core/sectors/SectorManager.h"
#include "game/economy/pickups/PickUpKinds.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/ui/feed/InGameLogManager.h"
#include "tests/game/character/player/PlayerFixture.h"

namespace Game {
namespace {

using Character::PlayerInfoManager;
using GlobalComponent::InGameLogManager;
using PickUps::PickUp;
using PickUps::PickUpManager;

/// The player's body with the sensor pick-ups know him by, the pick-up button, a feed, and a manager with a
/// template of each kind.
class PickUpBench : public PlayerBench {
protected:
    PickUpBench() {
        SceneObject& sensor = body.AddChild("CharacterSensor", Vec3(0, 1, 0));
        sensor.SetLayer(Layer::CollisionSensor);
        sensor.Add<SphereCollider>().SetTrigger(true);
        sensor.Add<CharacterSensor>();
        PlayerInteractionsManager& interactions = SceneObject::Create("Interactions").Add<PlayerInteractionsManager>();
        interactions.GetWeaponButton = &SceneObject::Create("PickUpButton");
        interactions.GetWeaponButton->AddChild("VideoMark");
        // The button starts hidden, so seeing it active later means that a pick-up has offered it.
        interactions.GetWeaponButton->SetActive(false);
        AddFeed();
        SceneObject& holder = SceneObject::Create("PickUpManager");
        // The holder is switched off while the templates are assigned, so the manager first wakes
        // with its list already filled.
        holder.SetActive(false);
        manager = holder.Add<PickUpManager>();
        manager->Pickups = {Kind<PickUps::MoneyPickup>("Money"), Kind<PickUps::HealthPickup>("Health"),
                            Kind<PickUps::EnergyPickup>("Energy")};
        holder.SetActive(true);
        PlayerInfoManager::Instance();
        AdvanceFrames(1);
    }

    void AddFeed() {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<CanvasRect>();
        canvas.Add<Canvas>();
        SceneObject& panel = canvas.AddChild("Log");
        panel.Add<CanvasRect>().PinTo({0, 0.5f}, {40, 0}, {600, 300});
        SceneObject& start = panel.AddChild("Start");
        start.Add<CanvasRect>().PinTo({0, 0}, {0, 20}, {600, 40});
        InGameLogManager& feed = SceneObject::Create("Feed").Add<InGameLogManager>();
        feed.InGameLogPanel = panel;
        feed.StartTextPosition = start.Find<CanvasRect>();
        // The feed is given a template line with a label rather than finished text.
        feed.TextSample = Template("FeedLine", [](SceneObject& line) {
                              line.Add<CanvasRect>().PinTo({0, 0}, {}, {600, 40});
                              line.Add<Label>();
                          }).Find<Label>();
    }

    template <class T>
    static Ref<const SceneObject> Kind(const std::string& name) {
        // Each template carries a trigger on the sensor layer, the same layer as the player's
        // sensor, so it is noticed without blocking him.
        return &Template(name, [](SceneObject& root) {
            root.SetLayer(Layer::CollisionSensor);
            SphereCollider& trigger = root.Add<SphereCollider>();
            trigger.SetTrigger(true);
            trigger.SetRadius(0.8f);
            root.Add<T>();
        });
    }

    /// A pick-up of the template put down where the player stands, and the button offered for it.
    template <class T>
    T& Underfoot(const std::string& name) {
        T& placed =
            PoolManager::Instance().GetFromPool(*Kind<T>(name)->template Find<T>(), body.GetTransform().Position());
        // The overlap has to be noticed and the button switched on before a test can press it,
        // hence the frames.
        AdvanceFrames(2);
        return placed;
    }

    static bool ButtonShown() { return PlayerInteractionsManager::Instance()->GetWeaponButton->IsActive(); }
    static void PressButton() { PlayerInteractionsManager::Instance()->OnPickUpWeapon(); }
    static std::vector<std::string> Feed() {
        std::vector<std::string> lines;
        // Waiting and visible lines are joined, so a check does not depend on how far the feed has
        // come. Waiting lines are listed first, so the result is not in order of arrival.
        for (const Ref<Label>& line : InGameLogManager::Instance().Queued()) lines.push_back(line->Text());
        for (const Ref<Label>& line : InGameLogManager::Instance().Shown()) lines.push_back(line->Text());
        return lines;
    }

    Ref<PickUpManager> manager;
};

TEST_F(PickUpBench, CashIsOfferedInReachAndTakenWithTheButtonWithTheVipBonus) {
    PlayerInfoManager::SetVipLevel(1);
    // The amount may differ from take to take, so a range is checked over twenty takes. With the
    // ten percent of VIP level 1, amounts from 80 to 120 become 88 to 132.
    for (int take = 0; take < 20; ++take) {
        PickUps::MoneyPickup& cash = Underfoot<PickUps::MoneyPickup>("Money");
        ASSERT_TRUE(ButtonShown());
        // Money is compared before and after each take, since the total keeps growing through the
        // loop.
        const int before = PlayerInfoManager::Money();
        PressButton();
        const int gained = PlayerInfoManager::Money() - before;
        EXPECT_GE(gained, 88);
        EXPECT_LE(gained, 132);
        EXPECT_FALSE(cash.GetObject().IsActive()) << "back in its pool";
        // The button must be withdrawn with the object, or the next pass could find it shown
        // before the new cash had offered it.
        EXPECT_FALSE(ButtonShown());
        EXPECT_TRUE(manager->PickupWasTaked(cash.GetObject()));
    }
    EXPECT_THAT(Feed(), testing::Each(testing::EndsWith("$")));
}

TEST_F(PickUpBench, AHealthPackHealsItsShareOfTheMaximumAndWaitsWhileThePlayerIsWell) {
    // A maximum other than 100 tells a share from a fixed number of points: 20 percent of 150 is
    // 30, so 100 becomes 130. The feed line carries the 20 of the share, not the 30 points.
    player.Health.Max = 150;
    player.Health.Current = 150;
    PickUps::HealthPickup& pack = Underfoot<PickUps::HealthPickup>("Health");
    PressButton();
    EXPECT_TRUE(pack.GetObject().IsActive()) << "at full health it stays";
    EXPECT_TRUE(Feed().empty());

    player.Health.Current = 100;
    // Health has dropped while he stands still, so the offer must return without his leaving and
    // entering the trigger again.
    AdvanceFrames(2);
    ASSERT_TRUE(ButtonShown()) << "offered again while he stands in it";
    PressButton();
    EXPECT_FLOAT_EQ(player.Health.Current, 130);
    EXPECT_THAT(Feed(), testing::ElementsAre("+20HP"));
}

TEST_F(PickUpBench, LeavingThePickUpWithdrawsTheButton) {
    Underfoot<PickUps::EnergyPickup>("Energy");
    ASSERT_TRUE(ButtonShown());
    // Ten units are far outside the trigger's radius of 0.8, so the contact ends.
    body.GetTransform().SetPosition(Vec3(0, 0, 10));
    AdvanceFrames(3);
    EXPECT_FALSE(ButtonShown());
    // The remembered trigger must be cleared along with the button, or a later press could still
    // refer to a pick-up he has left.
    EXPECT_FALSE(PlayerInteractionsManager::weaponPickupTrigger);
}

TEST_F(PickUpBench, TheTwentyFirstDropSendsTheOldestBack) {
    std::vector<Ref<PickUp>> dropped;
    for (int drop = 0; drop < 21; ++drop) {
        // Drops lie two units apart, more than two radii of 0.8, so their triggers do not overlap.
        manager->GenerateMoneyOnPoint(Vec3(50 + 2.0f * static_cast<float>(drop), 0, 0));
        // A new drop is appended to the end of the list, so the last entry is the one just made.
        dropped.push_back(manager->DroppedPickups().back());
    }
    EXPECT_EQ(manager->DroppedPickups().size(), 20u);
    // With the cap at 20, the 21st drop removes the first one, and the second moves up to the
    // front.
    EXPECT_FALSE(dropped.front()->GetObject().IsActive());
    EXPECT_TRUE(dropped[1]->GetObject().IsActive());
    EXPECT_EQ(manager->DroppedPickups().front(), dropped[1]);
}

// A drop that went back to its pool by another way than the cap is no longer about: it must not count towards
// the cap, nor be sent back again once the pool has placed it anew.
TEST_F(PickUpBench, ADropThatWentBackToItsPoolNoLongerCountsTowardsTheCap) {
    manager->GenerateMoneyOnPoint(Vec3(50, 0, 0));
    const Ref<PickUp> first = manager->DroppedPickups().back();
    ASSERT_TRUE(PoolManager::Instance().ReturnToPool(first));
    std::vector<Ref<PickUp>> dropped;
    // Twenty more drops fill the cap exactly. If the returned one still counted, the last of them
    // would make 21 and send one back.
    for (int drop = 0; drop < 20; ++drop) {
        manager->GenerateMoneyOnPoint(Vec3(52 + 2.0f * static_cast<float>(drop), 0, 0));
        dropped.push_back(manager->DroppedPickups().back());
    }
    // The whole list is compared in order, which shows both that the returned entry is gone and
    // that none is listed twice.
    EXPECT_EQ(manager->DroppedPickups(), dropped);
    for (const Ref<PickUp>& pickUp : dropped) EXPECT_TRUE(pickUp->GetObject().IsActive());
}

TEST_F(PickUpBench, AKindWithoutATemplateIsAContentError) {
    // The fixture assigns money, health and energy templates, and none for bullets.
    EXPECT_THROW(manager->GenerateBulletsOnPoint(Vec3(0), Weapons::AmmoTypes::cal12), std::logic_error);
    try {
        // Health does have a template, but the lookup goes by pack size as well, and the error
        // names the size it could not find.
        manager->GenerateHealthPackOnPoint(Vec3(0), PickUps::HealthPackType::Large);
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Pickup for Helathpack type of Large not assigned!");
    }
}

TEST_F(PickUpBench, APickUpOutsideTheActiveSectorsGoesBackWithinTwoSeconds) {
    // The viewer is tagged as the main camera and set up before the sector manager, and both get
    // frames to settle before anything is dropped.
    SceneObject::Create("Viewer").Add<Camera>().GetObject().SetTag("MainCamera");
    SceneObject::Create("Sectors").Add<SectorManager>();
    AdvanceFrames(2);
    manager->GenerateEnergyOnPoint(Vec3(20, 0, 20));
    manager->GenerateEnergyOnPoint(Vec3(350, 0, 350));
    // References are taken before the wait, because a pick-up that goes back may also leave the
    // manager's list.
    const Ref<PickUp> near = manager->DroppedPickups()[0], far = manager->DroppedPickups()[1];
    AdvanceSeconds(2.1);
    EXPECT_TRUE(near->GetObject().IsActive());
    EXPECT_FALSE(far->GetObject().IsActive());
}

}  // namespace
}  // namespace Game
