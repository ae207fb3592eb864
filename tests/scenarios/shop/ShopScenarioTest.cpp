/*
 * Plays through the shop as a player would: a test enters the scene, sets the purse, opens the
 * shop and taps categories, items and buttons, then checks both the screen and the managers behind
 * it. Purchases are followed to where they end up, which is a weapon slot, a power slot or the
 * garage. The shop stops game time while it is open, so tests that wait for something in the city
 * close it first and then advance. Stored sales have to be written before the scene is entered,
 * while money is set after.
 */
#include "content/panels/PausePanel.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/Image.h"
#include "game/character/abilities/PlayerAbilityManager.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/garage/GarageManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/core/startup/GameplayUtils.h"
#include "game/core/startup/TimeManager.h"
#include "game/economy/items/GameItemAbilities.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/screen/UIHighlightsManager.h"
#include "game/monetisation/facade/Controller.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/weapons/controller/WeaponController.h"
#include "tests/scenarios/shop/ShopScene.h"

namespace Game::Scenarios {
namespace {

using Shop::ShopManager;

constexpr int PistolID = 104, SportsCarID = 1001, HatchbackID = 1002;

/// Today's sales, as the sales manager stores them, so that the scene finds them already drawn.
void StoreSales(std::initializer_list<std::pair<const int, int>> sales) {
    OrderedMap<int, int> current;
    for (const auto& [id, percent] : sales) current[id] = percent;
    BaseProfile::StoreValue(current, "CurrentSales");
    // The sales are stored together with today's date, which marks them as drawn today; this is
    // why the function has to run before Play.
    BaseProfile::StoreValue(TimeManager::Today(), "SalesUpdateTime");
}

// The pistol's list price is 800, so a 30 percent sale gives 800 - 240 = 560, and a purse of 1000
// is left with 440. The card, the buy zone and the purse are checked separately, because a reduced
// price could be shown and yet not charged.
TEST_F(ShopScene, ASaleShowsAndChargesItsReducedPrice) {
    StoreSales({{PistolID, 30}});
    Play();
    Character::PlayerInfoManager::SetMoney(1000);
    OpenShop();
    ChooseCategory("Weapons");
    ChooseItem("Weapons", "Pistol");
    const std::string card = InShop("Body/Items/Lists/Weapons/Viewport/Content/Pistol");
    EXPECT_TRUE(Shown(card + "/Sale"));
    // The picture is checked to be a render target, which tells a drawing made at run time from a
    // ready-made texture.
    const Ref<Image> picture = FindObject(card + "/Picture")->Find<Image>();
    ASSERT_TRUE(picture->Sprite && picture->Sprite->Picture);
    EXPECT_TRUE(picture->Sprite->Picture->IsRenderTarget()) << "the card shows the pistol drawn from its model";
    EXPECT_TRUE(Shown("PictureStudio")) << "the pictures are drawn while the shop shows";
    EXPECT_EQ(TextAt(card + "/Sale"), "-30%");
    EXPECT_EQ(Price(), "560") << "800 less 30 percent";

    Tap(BuyButton());
    EXPECT_EQ(Money(), 440);
    EXPECT_TRUE(ShopManager::BoughtAlredy(PistolID));
    EXPECT_FALSE(Shown(BuyButton())) << "a single item is bought once";
    EXPECT_FALSE(Shown(Content::Panels::YesNoDialogName));
    Tap("SlotDialog/WeaponSlots/Close");  // it asks which slot the pistol goes into
    CloseShop();
    EXPECT_FALSE(Shown("PictureStudio")) << "and not while it is closed";
}

// With 100 in the purse the rifle is out of reach, so the buy button opens the offer instead of
// buying. Accepting it leaves a request pending, and the cross then closes the dialog; the purse,
// the ownership and the paused shop must all be as they were.
TEST_F(ShopScene, TooLittleMoneyBringsTheVideoOfferAndChangesNothing) {
    Play();
    Character::PlayerInfoManager::SetMoney(100);
    OpenShop();
    ChooseCategory("Weapons");
    ChooseItem("Weapons", "Rifle");
    Tap(BuyButton());
    ASSERT_TRUE(Shown(Content::Panels::YesNoDialogName));
    EXPECT_EQ(TextAt("YesNoDialog/Card/Header"), "NOT ENOUGH CASH?");
    EXPECT_EQ(TextAt("YesNoDialog/Card/Message"), "You can get cash 1800 by watching video.");
    EXPECT_FALSE(Shown("YesNoDialog/Card/No")) << "a message has one button";

    // No video is ready, so the request is never answered.
    Tap("YesNoDialog/Card/Yes");
    EXPECT_TRUE(Ads::Controller::Instance().HasPendingRequest());
    Tap("YesNoDialog/Card/Cross");
    EXPECT_FALSE(Shown(Content::Panels::YesNoDialogName));
    EXPECT_EQ(Money(), 100);
    // 106 is the rifle's item ID, the same one the weapon slot test looks up.
    EXPECT_FALSE(ShopManager::BoughtAlredy(106));
    EXPECT_TRUE(Shown(Content::Shop::ShopPanelName)) << "the shop is still open";
    EXPECT_TRUE(GameplayUtils::OnPause()) << "and the game still stands, as the shop stopped it";
}

// Both abilities are looked at with the same purse of 9000, so the cover and the missing buy
// button come from the item itself and not from a change in money.
TEST_F(ShopScene, ALevelLockedItemIsCoveredAndCannotBeBought) {
    Play();
    Character::PlayerInfoManager::SetMoney(9000);
    OpenShop();
    ChooseCategory("Abilities");
    ChooseItem("Abilities", "Hard Landing");
    EXPECT_TRUE(Shown(InBuyZone(Content::Shop::BlockedName)));
    EXPECT_EQ(TextAt(InBuyZone(std::string(Content::Shop::BlockedName) + "/Level")), "3");
    EXPECT_FALSE(Shown(BuyButton()));

    ChooseItem("Abilities", "Grapple Rope");
    EXPECT_FALSE(Shown(InBuyZone(Content::Shop::BlockedName))) << "an item of the player's level is not covered";
    EXPECT_TRUE(Shown(BuyButton()));
}

// The empty purse is what makes each tap on the buy button open the dialog, which gives the test a
// second panel to close over the shop.
TEST_F(ShopScene, EveryPanelClosesBackToARunningGame) {
    Play();
    Character::PlayerInfoManager::SetMoney(0);
    OpenShop();
    ASSERT_TRUE(Shown(Content::Shop::ShopPanelName));
    // Time::Now is game time: AdvanceSeconds still runs frames while the shop is open, but this
    // reading must not move.
    const float frozen = Time::Now();
    AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(Time::Now(), frozen) << "the shop stops the game";
    ChooseCategory("Vehicles");
    ChooseItem("Vehicles", "Sports Car");
    Tap(BuyButton());
    ASSERT_TRUE(Shown(Content::Panels::YesNoDialogName));
    Tap("YesNoDialog/Card/Cross");
    CloseShop();
    EXPECT_FALSE(Shown(Content::Shop::ShopPanelName));
    EXPECT_TRUE(Shown(Content::Panels::PauseButtonName)) << "the pause button is back";
    AdvanceSeconds(0.5);
    // Half a second was advanced after closing; asking for more than 0.3 leaves slack for the
    // frames in which the shop was still closing.
    EXPECT_GT(Time::Now(), frozen + 0.3f);

    // Escape with a question open over the shop takes both away, and play goes on.
    OpenShop();
    // No item is chosen after reopening, so this tap relies on the shop having one selected that
    // the empty purse cannot pay for.
    Tap(BuyButton());
    ASSERT_TRUE(Shown(Content::Panels::YesNoDialogName));
    fingers->TapKey(Key::Escape);
    EXPECT_FALSE(Shown(Content::Shop::ShopPanelName));
    EXPECT_FALSE(Shown(Content::Panels::YesNoDialogName));
    EXPECT_FALSE(GameplayUtils::OnPause());

    // The shop's key does nothing over the pause panel.
    Tap(Content::Panels::PauseButtonName);
    fingers->TapKey(Key::O);
    EXPECT_FALSE(Shown(Content::Shop::ShopPanelName));
    Tap(Content::Panels::ResumeButtonName);
    EXPECT_FALSE(GameplayUtils::OnPause());
}

/// The hero starts on the sidewalk a few steps from the garage, and the city around it comes on.
void StartAtTheGarage(Harness::Stage& stage) {
    // A failed ASSERT_TRUE returns from this helper alone, and the calling test carries on after
    // it.
    const Ref<GarageManager> garage = GarageManager::Instance();
    const Ref<Player> hero = FindInScene<Player>();
    ASSERT_TRUE(garage && hero);
    // The hero is placed relative to MainRespawner, the same point the tests use as the slot's
    // position when they measure how near a car stands.
    hero->GetTransform().SetPosition(garage->MainRespawner->GetTransform().Position() + Vec3(-6, 0.1f, 0));
    stage.AdvanceSeconds(3);
}

TEST_F(ShopScene, ABoughtCarStandsAtTheGarageAndIsThereAgainAfterARestart) {
    Play();
    StartAtTheGarage(*this);
    // The position is kept as a plain value so that it can be compared again after the restart,
    // when the garage and its car are looked up anew.
    const Vec3 place = GarageManager::Instance()->MainRespawner->GetTransform().Position();
    Character::PlayerInfoManager::SetMoney(6000);
    OpenShop();
    ChooseCategory("Vehicles");
    ChooseItem("Vehicles", "Hatchback");
    Tap(BuyButton());
    EXPECT_TRUE(ShopManager::BoughtAlredy(HatchbackID));
    EXPECT_TRUE(Shown(InBuyZone(Content::Shop::EquippedName))) << "a car is the garage's as soon as it is bought";
    CloseShop();
    // The game stood still under the shop, so the garage gets a second of running time to put the
    // car out before it is looked for.
    AdvanceSeconds(1);
    const Ref<SceneObject> car = GarageManager::Instance()->ControlledObject();
    ASSERT_TRUE(car && car->IsActive());
    EXPECT_LT(Distance(car->GetTransform().Position(), place), 1.5f);

    Restart();
    // The restart is followed by the same steps as the first start, with no second purchase, so a
    // car found now can only come from what was saved or from the garage's own default.
    Play();
    StartAtTheGarage(*this);
    const Ref<SceneObject> again = GarageManager::Instance()->ControlledObject();
    ASSERT_TRUE(again && again->IsActive()) << "the car waits at the garage on the next start";
    EXPECT_LT(Distance(again->GetTransform().Position(), place), 1.5f);
}

/// The cars standing within a few metres of the garage's slot.
std::vector<Ref<SceneObject>> CarsInTheSlot(Vec3 place) {
    std::vector<Ref<SceneObject>> cars;
    for (const Ref<Vehicle::DrivableVehicle>& car : FindAllInScene<Vehicle::DrivableVehicle>()) {
        // Inactive cars are left out, since a car that has been put away may still exist in the
        // scene. The distance has to be under 3, so a car exactly 3 away is not counted.
        if (car->GetObject().IsActive() && Distance(car->GetTransform().Position(), place) < 3) {
            cars.emplace_back(car->GetObject());
        }
    }
    return cars;
}

// Goes through the slot's three states in order: its own car gives way to the bought one, the
// bought one stays while the hero sits in it although another car has been set, and that car takes
// over once he has left. Each stage depends on the one before, so the conditions it needs are
// asserted and stop the test when they fail.
TEST_F(ShopScene, ABoughtCarReplacesTheSlotsCarButNeverTheOneThePlayerSitsIn) {
    Play();
    StartAtTheGarage(*this);
    const Ref<GarageManager> garage = GarageManager::Instance();
    const Vec3 place = garage->MainRespawner->GetTransform().Position();
    const Ref<SceneObject> parked = garage->ControlledObject();
    ASSERT_TRUE(parked && parked->IsActive()) << "the slot has a car of its own before anything is bought";
    // Exactly one car at the start makes the later comparisons meaningful: a second car found
    // afterwards was added by the garage.
    ASSERT_EQ(CarsInTheSlot(place).size(), 1u);

    Character::PlayerInfoManager::SetMoney(6000);
    OpenShop();
    ChooseCategory("Vehicles");
    ChooseItem("Vehicles", "Hatchback");
    Tap(BuyButton());
    CloseShop();
    AdvanceSeconds(1);
    const Ref<SceneObject> bought = garage->ControlledObject();
    ASSERT_TRUE(bought && bought->IsActive());
    // Comparing the whole list checks two things at once, that a single car stands there and that
    // it is the garage's current one.
    EXPECT_EQ(CarsInTheSlot(place), std::vector<Ref<SceneObject>>{bought}) << "one car in the slot, the bought one";

    // The hero gets into the bought car where it stands, then picks another car.
    auto& vehicle = *bought->Find<Vehicle::DrivableVehicle>();
    // The hero is put on the first of the car's entry points, and half a second passes before he
    // is told to get in.
    FindInScene<Player>()->GetTransform().SetPosition(vehicle.VehiclePoints.EnterFromPositions.front()->Position());
    AdvanceSeconds(0.5);
    const Ref<PlayerInteractionsManager> interactions = FindInScene<PlayerInteractionsManager>();
    interactions->GetIntoVehicle();
    const Ref<Player> hero = FindInScene<Player>();
    ASSERT_TRUE(AdvanceUntil([&] { return interactions->IsDrivingAVehicle(); }, 12));
    // Driving and sitting are waited for separately: the hero counts as seated once his transform
    // hangs under the car's, which need not happen in the same frame as the driving state.
    ASSERT_TRUE(AdvanceUntil([&] { return hero->GetTransform().Parent() == &bought->GetTransform(); }, 12))
        << "he sits in the bought car";
    // The cast gives null if the item is not a vehicle, which the next line catches. The car is
    // then handed straight to the garage, so neither the shop nor the purse takes part in this
    // second change.
    auto* sportsCar = dynamic_cast<Items::GameItemVehicle*>(&*Items::ItemsManager::Instance()->GetItem(SportsCarID));
    ASSERT_TRUE(sportsCar);
    garage->SetVehicle(*sportsCar);
    AdvanceSeconds(2.5);
    EXPECT_TRUE(bought->IsActive()) << "the car he sits in stays";
    EXPECT_TRUE(interactions->IsDrivingAVehicle());
    // The garage must still report the occupied car as its own, although SetVehicle has already
    // been called with another.
    EXPECT_EQ(garage->ControlledObject(), bought);
    EXPECT_EQ(CarsInTheSlot(place), std::vector<Ref<SceneObject>>{bought}) << "the new car waits for the slot";

    // Once he has got out and walked off, the waiting car takes the slot's place.
    AdvanceSeconds(5);  // the get-out button comes a while after getting in
    interactions->GetOutFromVehicle();
    // Having no parent shows that the hero has left the car; only then is he moved, 8 to the side
    // of the slot, so that the car is neither occupied nor close to him.
    ASSERT_TRUE(AdvanceUntil([&] { return !hero->GetTransform().Parent(); }, 8));
    hero->GetTransform().SetPosition(place + Vec3(-8, 0.1f, 0));
    AdvanceSeconds(2.5);
    const Ref<SceneObject> waiting = garage->ControlledObject();
    ASSERT_TRUE(waiting && waiting->IsActive());
    // The waiting car is a new instance that the test has no reference to, so it is recognised by
    // the prefab the pool made it from.
    EXPECT_EQ(PoolManager::Instance().PrefabOf(waiting).Get(), sportsCar->VehiclePrefab.Get());
    EXPECT_EQ(CarsInTheSlot(place), std::vector<Ref<SceneObject>>{waiting});
}

TEST_F(ShopScene, ABoughtWeaponGoesIntoTheSlotThePlayerPicks) {
    Play();
    Character::PlayerInfoManager::SetMoney(4000);
    OpenShop();
    ChooseCategory("Weapons");
    ChooseItem("Weapons", "Rifle");
    Tap(BuyButton());
    ASSERT_TRUE(Shown("SlotDialog/WeaponSlots"));
    // Reads whether the slot's button can be pressed, which is how the dialog shows that a slot
    // accepts the weapon being placed.
    const auto usable = [](int slot) {
        return FindObject("SlotDialog/WeaponSlots/Slot" + std::to_string(slot))->Find<CanvasButton>()->Interactable();
    };
    EXPECT_FALSE(usable(1)) << "a melee slot takes no rifle";
    EXPECT_TRUE(usable(3));
    EXPECT_TRUE(usable(4));
    EXPECT_TRUE(usable(6)) << "the universal slot takes anything";

    Tap("SlotDialog/WeaponSlots/Slot4");
    EXPECT_FALSE(Shown("SlotDialog/WeaponSlots"));
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<const SceneObject> rifle =
        Ref<Items::GameItemWeapon>(
            dynamic_cast<Items::GameItemWeapon*>(&*Items::ItemsManager::Instance()->GetItem(106)))
            ->Weapon;
    // The slot is compared with the Weapon object of item 106 itself, so a different weapon in
    // slot 4 would fail even if the dialog had closed properly.
    EXPECT_EQ(players->WeaponController->WeaponSet.WeaponInSlot(4), rifle);
}

// Follows the highlight step by step: first on the category tab, then on the item's card once that
// category is open, and finally on the buy button once the item is chosen. At each step the
// previous place has to be given up.
TEST_F(ShopScene, ATutorialTargetKeepsItsCategoryAndLeadsToTheItemThenToBuy) {
    Play();
    Character::PlayerInfoManager::SetMoney(2000);
    OpenShop();
    ChooseCategory("Ammo");
    // What a task that asks for a purchase does as it starts.
    const Ref<Shop::UIHighlightsManager> highlights = Shop::UIHighlightsManager::Instance();
    ASSERT_TRUE(highlights);
    highlights->SetTargetItem(&*Items::ItemsManager::Instance()->GetItem(PistolID));
    AdvanceFrames(2);
    const std::string tabs = "Body/Categories/Viewport/Tabs/";
    EXPECT_TRUE(Shown(InShop(tabs + "Weapons")));
    EXPECT_TRUE(Shown(InShop(tabs + "Cash"))) << "money stays to hand";
    EXPECT_FALSE(Shown(InShop(tabs + "Clothes")));
    // The highlight is looked up afresh on each call, and inactive objects are included because
    // the test later reads it after it has been switched off.
    const auto pointer = [] { return FindObject(InShop("Highlight"), Inactive::Include); };
    ASSERT_TRUE(pointer() && pointer()->IsActive()) << "the highlight leads to the category";
    EXPECT_THAT(pointer()->GetTransform().Position(),
                Harness::IsNear(FindObject(InShop(tabs + "Weapons"))->GetTransform().Position(), 1));

    ChooseCategory("Weapons");
    // Another item of the same category is chosen first, so that the highlight has to point at the
    // pistol's card rather than disappear.
    ChooseItem("Weapons", "Baseball Bat");
    const Ref<SceneObject> card = FindObject(InShop("Body/Items/Lists/Weapons/Viewport/Content/Pistol"));
    EXPECT_THAT(pointer()->GetTransform().Position(), Harness::IsNear(card->GetTransform().Position(), 1));
    ChooseItem("Weapons", "Pistol");
    EXPECT_FALSE(pointer()->IsActive());
    EXPECT_TRUE(Shown(InBuyZone("BuyPanel/" + std::string(Content::Shop::BuyButtonName) + "/BuyHighlight")));
}

TEST_F(ShopScene, EachKindOfItemShowsItsOwnFigures) {
    Play();
    OpenShop();
    const std::string panels = "Body/Info/Panels/";
    ChooseCategory("Weapons");
    ChooseItem("Weapons", "Baseball Bat");
    EXPECT_TRUE(Shown(InShop(panels + "WeaponInfo")));
    EXPECT_EQ(TextAt(InShop(panels + "WeaponInfo/DamageType")), "DamageType: MeleeHit");
    EXPECT_FALSE(Shown(InShop(panels + "WeaponInfo/Ammo"))) << "a bat has no ammunition row";
    ChooseItem("Weapons", "Pistol");
    EXPECT_TRUE(Shown(InShop(panels + "WeaponInfo/Ammo")));
    EXPECT_EQ(TextAt(InShop(panels + "WeaponInfo/Ammo/AmmoType")), "mm9");

    ChooseCategory("Clothes");
    // Two pieces of clothing are chosen one after the other to show that the list of stats is
    // rebuilt; if lines were merely added, there would be more than one child.
    ChooseItem("Clothes", "Padded Jacket");
    ChooseItem("Clothes", "Track Suit");
    const Ref<SceneObject> stats = FindObject(InShop(panels + "ClothesInfo/Stats"));
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->GetTransform().ChildCount(), 1) << "the jacket's line went with it";
    const SceneObject& line = stats->GetTransform().Child(0).GetObject();
    EXPECT_EQ(line.GetTransform().FindChild("Name")->GetObject().FindInChildren<Label>()->Text(), "STAMINA");
    EXPECT_EQ(line.GetTransform().FindChild("Value")->GetObject().FindInChildren<Label>()->Text(), "+10.00");

    ChooseCategory("Bonuses");
    EXPECT_TRUE(Shown(InShop(panels + "ItemInfo"))) << "a kind without a panel of its own has the default one";
    EXPECT_FALSE(Shown(InShop(panels + "ClothesInfo")));

    ChooseCategory("Power-ups");
    EXPECT_TRUE(Shown(InShop(panels + "PowerUpInfo"))) << "a power-up shows its time and cooldown";
    EXPECT_TRUE(Shown(InShop(panels + "PowerUpInfo/Time")));

    // The tap is made while the power-ups are showing, so the cash item can only appear if the
    // shop changes category by itself.
    Tap(InShop("Header/Extras/Money"));
    EXPECT_EQ(TextAt(InShop(panels + "ItemInfo/Name")), "Bag of Cash") << "a tap on the money goes to the cash";
}

// Buying a power does not place it: the equip button opens the slot dialog, and the choice made
// there decides where it goes.
TEST_F(ShopScene, AnEquippedPowerGoesIntoTheSlotOfItsKindThePlayerPicks) {
    Play();
    Character::PlayerInfoManager::SetMoney(4000);
    OpenShop();
    ChooseCategory("Abilities");
    ChooseItem("Abilities", "Grapple Rope");
    Tap(BuyButton());
    Tap(InBuyZone(Content::Shop::EquipButtonName));
    ASSERT_TRUE(Shown("SlotDialog/PowerSlots"));
    EXPECT_FALSE(FindObject("SlotDialog/PowerSlots/Passive1")->Find<CanvasButton>()->Interactable())
        << "the rope is an active power";
    Tap("SlotDialog/PowerSlots/Active2");
    EXPECT_FALSE(Shown("SlotDialog/PowerSlots"));
    // The list counts from 0, so index 1 is the slot that the dialog names Active2; 602 is the
    // rope's item ID.
    const Ref<Items::GameItemAbility> second = Character::Superpowers::PlayerAbilityManager::ActiveAbilities()[1];
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ID, 602);
    EXPECT_TRUE(Shown(InBuyZone(Content::Shop::EquippedName)));
}

}  // namespace
}  // namespace Game::Scenarios
