/*
 * Follows the player from death to respawn: where he wakes, what it costs him and what the screen
 * shows meanwhile. The fixture puts the hospital and the police point on opposite sides of the
 * origin, so the final position tells which one was chosen. KilledBy runs a whole cycle of deadly
 * hit and respawn, after which the tests compare position and money. The other tests call Die
 * directly when they need to look at the state between death and respawn.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/storage/Preferences.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/ui/panels/MenuPanelManager.h"
#include "tests/game/character/player/PlayerFixture.h"

namespace Game {
namespace {

using Character::PlayerInfoManager;

class DeathScreen : public PlayerBench {
protected:
    DeathScreen() {
        deaths.HospitalRessurectPoint = Point("Hospital", Vec3(50, 0, 0));
        deaths.PoliceRessurectPoint = Point("Police", Vec3(-50, 0, 0));
        PlayerInfoManager::Instance();
        AdvanceFrames(1);
    }

    static Ref<SceneObject> Point(std::string name, Vec3 at) {
        SceneObject& point = SceneObject::Create(std::move(name));
        point.GetTransform().SetPosition(at);
        return point;
    }

    // Runs one death through to the respawn, waiting at most 8 seconds. A failed assertion here
    // leaves only this helper, so the calling test goes on to its own checks.
    void KilledBy(const Ref<HitEntity>& killer, DamageType kind = DamageType::Bullet) {
        // A fixed place of death, away from both respawn points, gives the nearest-port choice
        // known distances and makes sure that a respawn really moves the body.
        body.GetTransform().SetPosition(Vec3(0, 0, 10));
        player.OnHit(kind, killer, 500, Vec3(0), Vec3(0));
        ASSERT_TRUE(player.Dead);
        ASSERT_TRUE(AdvanceUntil([&] { return !player.Dead; }, 8));
    }

    class Officer final : public HitEntity {};

    PlayerDieManager& deaths = SceneObject::Create("Deaths").Add<PlayerDieManager>();
};

struct FeeCase {
    bool ByPolice;
    int Money;
    int Left;
    Vec3 At;
};

// The police fee is 1000 and the hospital fee 500. With 999 the police fee isn't covered, so
// nothing is taken, not even a part; 1000 pays exactly down to 0, and 600 - 500 leaves 100. The
// respawn point doesn't depend on whether the fee was paid.
TEST_F(DeathScreen, TheRespawnCostsItsFeeOnlyWhenTheMoneyCoversIt) {
    Officer& officer = SceneObject::Create("Officer").Add<Officer>();
    officer.Faction = Factions::Faction::Police;
    for (const FeeCase& c : {FeeCase{true, 999, 999, Vec3(-50, 0, 0)}, FeeCase{true, 1000, 0, Vec3(-50, 0, 0)},
                             FeeCase{false, 600, 100, Vec3(50, 0, 0)}, FeeCase{false, 0, 0, Vec3(50, 0, 0)}}) {
        PlayerInfoManager::SetMoney(c.Money);
        // The explicit Ref gives both branches one type, since an Officer and nullptr have none in
        // common.
        KilledBy(c.ByPolice ? Ref<HitEntity>(officer) : nullptr);
        EXPECT_EQ(PlayerInfoManager::Money(), c.Left) << c.Money << (c.ByPolice ? " by the police" : "");
        // The stored copy is compared only after a payment, as the unpaid cases make no claim
        // about it.
        if (c.Left != c.Money) {
            EXPECT_EQ(Preferences::Store().GetInt("Money"), c.Left) << "the plain copy follows";
        }
        EXPECT_THAT(body.GetTransform().Position(), Harness::IsNear(c.At));
    }
}

TEST_F(DeathScreen, ADrownedPlayerOfASceneWithoutPortsWakesAtTheHospitalForItsFee) {
    PlayerInfoManager::SetMoney(800);
    KilledBy(nullptr, DamageType::Water);
    EXPECT_THAT(body.GetTransform().Position(), Harness::IsNear(Vec3(50, 0, 0)));
    EXPECT_EQ(PlayerInfoManager::Money(), 300);
}

TEST_F(DeathScreen, ADrownedPlayerWakesAtTheNearestPortForTheHospitalFee) {
    // From the place of death at z 10 the distances are 90, 30 and 30. The last two tie, and the
    // port listed first wins, so the order of this list matters to the test.
    deaths.Ports = {Point("FarPort", Vec3(0, 0, 100)), Point("NearPort", Vec3(0, 0, -20)),
                    Point("AsNearPort", Vec3(0, 0, 40))};
    PlayerInfoManager::SetMoney(800);
    KilledBy(nullptr, DamageType::Water);
    EXPECT_THAT(body.GetTransform().Position(), Harness::IsNear(Vec3(0, 0, -20)));
    EXPECT_EQ(PlayerInfoManager::Money(), 300);
}

TEST_F(DeathScreen, ASecondDeathWhileTheFirstIsHandledIsIgnored) {
    int handled = 0;
    deaths.PlayerDiedEvent.Add([&](float) { ++handled; });
    player.Die();
    // Die has already reported the death to the manager by the time it returns, so this call is
    // the second report for the same death.
    deaths.OnPlayerDie();
    EXPECT_EQ(handled, 1);
    // Only the respawn makes the manager ready for another death, so the test has to wait for it
    // before it kills him again.
    ASSERT_TRUE(AdvanceUntil([&] { return !player.Dead; }, 8));
    player.Die();
    EXPECT_EQ(handled, 2) << "the next death is handled again";
}

TEST_F(DeathScreen, DeathTakesTheVehicleButtonsAway) {
    PlayerInteractionsManager& interactions = SceneObject::Create("Interactions").Add<PlayerInteractionsManager>();
    interactions.GetInVehicleButton = SceneObject::Create("GetIn");
    interactions.GetOutVehicleButton = SceneObject::Create("GetOut");
    AdvanceFrames(1);
    player.Die();
    EXPECT_FALSE(interactions.GetInVehicleButton->IsActive());
    EXPECT_FALSE(interactions.GetOutVehicleButton->IsActive());
}

TEST_F(DeathScreen, ATransformerNeverPays) {
    player.IsTransformer = true;
    // 800 would cover the hospital fee of 500, so unchanged money shows the exemption and not a
    // lack of funds.
    PlayerInfoManager::SetMoney(800);
    KilledBy(nullptr);
    EXPECT_EQ(PlayerInfoManager::Money(), 800);
}

TEST_F(DeathScreen, ThePanelDarkensTypesTheMessageInRealTimeAndGivesTheScreenBack) {
    SceneObject& screen = SceneObject::Create("Screen");
    MenuPanelManager& panels = screen.Add<MenuPanelManager>();
    Animator& controls = screen.AddChild("Controls").Add<Animator>();
    Animator& deadPanel = screen.AddChild("DeadPanel").Add<Animator>();
    // Starts hidden, so that finding it active later can only come from the death.
    deadPanel.GetObject().SetActive(false);
    // Something has to be open beforehand, or there would be no panel for the respawn to bring
    // back.
    panels.OpenPanel(controls);
    deaths.Links.MenuManager = panels;
    deaths.Links.DeadPanel = deadPanel;
    SceneObject& black = deadPanel.GetObject().AddChild("Black");
    black.Add<CanvasRect>();
    deaths.Links.BlackScreen = black.Add<Image>();
    SceneObject& message = deadPanel.GetObject().AddChild("Message");
    message.Add<CanvasRect>();
    deaths.Links.DeadMessageText = message.Add<Label>();
    deaths.DeadMessage = "WASTED";
    Time::SetScale(0);  // the message still runs while the game stands still

    player.Die();
    EXPECT_TRUE(deadPanel.GetObject().IsActive());
    EXPECT_FALSE(controls.GetObject().IsActive());
    // Chosen to fall between two moments: the black image has nearly reached its level, but the
    // message of six characters isn't complete. At 1.5 seconds in all the message must be whole.
    AdvanceSeconds(0.3);
    EXPECT_NEAR(deaths.Links.BlackScreen->Alpha(), deaths.BlackScreenLevel, 0.1f);
    EXPECT_THAT(deaths.Links.DeadMessageText->Text(), testing::StartsWith("W"));
    EXPECT_LT(deaths.Links.DeadMessageText->Text().size(), 6u) << "typed a character at a time";
    AdvanceSeconds(1.2);
    EXPECT_EQ(deaths.Links.DeadMessageText->Text(), "WASTED");

    Time::SetScale(1);
    ASSERT_TRUE(AdvanceUntil([&] { return !player.Dead; }, 8));
    // Text and darkness are cleared as well, so the next death starts from an empty screen.
    EXPECT_EQ(deaths.Links.DeadMessageText->Text(), "");
    EXPECT_EQ(deaths.Links.BlackScreen->Alpha(), 0);
    EXPECT_TRUE(controls.GetObject().IsActive()) << "the panel open before the death is back";
}

}  // namespace
}  // namespace Game
