/*
 * Runs timed power-ups in the gameplay scene and compares the item's own state with the badge on
 * the screen. The item stores its remaining time in 3-second steps while the badge counts single
 * seconds, so the two can differ at the same moment. Restarts in the middle show that time left
 * and cooldown are kept.
 */
#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "game/economy/items/GameItemPowerUp.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/ui/hud/powerups/PowerUpTimeStatusPanel.h"
#include "tests/scenarios/shop/LoadoutScene.h"

namespace Game::Scenarios {
namespace {

constexpr int Adrenaline = 901;

class PowerUps : public LoadoutScene {
protected:
    // Fetched anew on each call, so it stays valid after a restart has rebuilt the scene. The cast
    // throws if the item is not a power-up.
    Items::GameItemPowerUp& PowerUp() { return dynamic_cast<Items::GameItemPowerUp&>(Item(Adrenaline)); }
    static int Entries() {
        return FindObject("UI/Canvas/Game/HUD/StatusColumn/PowerUps")
            ->Find<UI::PowerUpTimeStatusPanel>()
            ->TrackedCount();
    }
    static std::string Countdown() {
        const Ref<SceneObject> shown = FindObject("PowerUpStatus(Clone)/Timer/Text");
        return shown ? shown->Find<Label>()->Text() : "";
    }
};

TEST_F(PowerUps, ARunningPowerUpCountsDownOnTheScreenAndWearsOff) {
    Give(Adrenaline);
    Shop::ShopManager::Instance()->Equip(PowerUp(), false);
    ASSERT_TRUE(PowerUp().isActive);
    AdvanceSeconds(2.1);
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(Countdown(), "58");

    // 17.1 seconds have now run. Five whole steps of 3 make 15, so the item says 45, while the
    // badge has counted 17 and says 43.
    AdvanceSeconds(15);
    EXPECT_EQ(PowerUp().RemainingDuration(), 60 - 15);
    EXPECT_EQ(Countdown(), "43");

    AdvanceSeconds(45);
    EXPECT_FALSE(PowerUp().isActive) << "its time is up";
    EXPECT_TRUE(Items::StuffManager::ActivePowerUps.empty());
    // The panel gets time of its own to drop the entry after the item has ended.
    AdvanceSeconds(2.1);
    EXPECT_EQ(Entries(), 0) << "its badge has gone";
    EXPECT_FALSE(PowerUp().CanBeEquiped()) << "it cools down before it can run again";

    RestartAndPlay();
    PowerUp().UpdateItem();
    EXPECT_FALSE(PowerUp().CanBeEquiped()) << "the cooldown survives a restart";
    EXPECT_GT(PowerUp().RemainingCooldawn(), 500);
}

TEST_F(PowerUps, TimeLeftWhenTheGameClosedRunsOnAfterARestart) {
    Give(Adrenaline);
    Shop::ShopManager::Instance()->Equip(PowerUp(), false);
    AdvanceSeconds(10);
    const int left = PowerUp().RemainingDuration();
    ASSERT_LT(left, 60);

    RestartAndPlay();
    // Entering the scene again runs one second, too short for another step, so the stored value
    // must come back unchanged.
    EXPECT_EQ(PowerUp().RemainingDuration(), left) << "the last 3-second step was stored";
    Shop::ShopManager::Instance()->Equip(PowerUp(), false);
    AdvanceSeconds(5);
    EXPECT_TRUE(PowerUp().isActive) << "it runs on with the time it had";
}

TEST_F(PowerUps, ABiggerBodyNeedsRoomOverheadAndOnlyOneRunsAtATime) {
    SceneObject& catalogue = *FindObject("Items/PowerUps");
    auto changer = [&](int id) -> Items::GameItemPlayerChanger& {
        // Two changers are made under test ids and given to the player, so the test does not
        // depend on which ones the catalogue holds.
        auto& made = catalogue.AddChild("Changer" + std::to_string(id)).Add<Items::GameItemPlayerChanger>();
        made.ID = id;
        Shop::ShopManager::Instance()->Give(made, true);
        return made;
    };
    Items::GameItemPlayerChanger& first = changer(991);
    Items::GameItemPlayerChanger& second = changer(992);
    EXPECT_TRUE(first.CanBeEquiped());

    SceneObject& ceiling = SceneObject::Create("Ceiling");
    // The box is 0.2 thick and centred 1.9 above the hero's position, which puts its underside at
    // 1.8.
    ceiling.GetTransform().SetPosition(player->GetTransform().Position() + Vec3(0, 1.9f, 0));
    ceiling.Add<BoxCollider>().SetSize({3, 0.2f, 3});
    AdvanceFrames(1);
    EXPECT_FALSE(first.CanBeEquiped()) << "no room under a low ceiling";
    // The ceiling must go before the activations below, which need the room overhead.
    DestroyNow(ceiling);
    AdvanceFrames(1);

    first.Activate();
    second.Activate();
    EXPECT_FALSE(first.isActive) << "the second body takes the first one's place";
    EXPECT_TRUE(second.isActive);
}

}  // namespace
}  // namespace Game::Scenarios
