/*
 * Checks the rules for buying and owning items: what is charged, what is stored, and when an item
 * may be bought again. Most tests define their items, open the shop, set the player's purse or
 * level, and then call Buy() or Give(). The results are read from PlayerInfoManager for the purse
 * and from the owned counts behind GetBIValue(), whose second argument picks the gem table or the
 * coin table. The last test checks the video offer's arithmetic without a shop.
 */
#include "engine/storage/Preferences.h"
#include "game/core/save/BaseProfile.h"
#include "game/weapons/ammo/JointAmmoContainer.h"
#include "tests/game/economy/EconomyBench.h"

namespace Game {
namespace {

using Character::PlayerInfoManager;
using Items::GameItemAmmo;
using Items::GameItemBonus;
using Items::GameItemWeapon;
using Shop::ShopManager;

// Adds nothing to the bench; it only gives these tests a suite of their own.
class Shopping : public EconomyBench {};

TEST_F(Shopping, BuyingTakesThePriceCountsItAsSpentAndGivesTheItem) {
    GameItemWeapon& bat = Item<GameItemWeapon>(11, 300);
    ShopManager& shop = Open();
    PlayerInfoManager::SetMoney(1000);
    ASSERT_TRUE(ShopManager::ItemAvailableForBuy(bat));
    EXPECT_TRUE(shop.Buy(bat));
    EXPECT_EQ(PlayerInfoManager::Money(), 700);
    // Spending is booked as a negative sum: 700 - 1000 = -300.
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), -300);
    EXPECT_TRUE(ShopManager::BoughtAlredy(bat));
    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(bat)) << "a single item is owned once";
    shop.Give(bat, false);
    EXPECT_EQ(ShopManager::GetBIValue(11, false), 1) << "and not given twice";

    // One coin short of the price of 300, the nearest amount that must be refused.
    PlayerInfoManager::SetMoney(299);
    GameItemWeapon& rifle = Item<GameItemWeapon>(12, 300);
    EXPECT_FALSE(shop.Buy(rifle));
    EXPECT_EQ(PlayerInfoManager::Money(), 299) << "nothing is charged when the money is short";
    EXPECT_FALSE(ShopManager::BoughtAlredy(rifle));
}

TEST_F(Shopping, GemItemsArePaidInGemsAndKeptInTheirOwnTableAcrossARestart) {
    GameItemBonus& vip = Item<GameItemBonus>(21, 50, [](GameItemBonus& item) {
        item.ShopVariables.gemPrice = true;
        item.ShopVariables.InstantEquip = true;  // bonuses and ammunition equip as they are given
        item.BonusType = Items::BonusTypes::VIP;
        item.BonusValue = 1;
    });
    GameItemWeapon& knife = Item<GameItemWeapon>(22, 120);
    ShopManager& shop = Open();
    PlayerInfoManager::SetGems(60);
    PlayerInfoManager::SetMoney(500);
    ASSERT_TRUE(shop.Buy(vip));
    ASSERT_TRUE(shop.Buy(knife));
    // Each price leaves its own purse: 60 - 50 = 10 gems and 500 - 120 = 380 coins.
    EXPECT_EQ(PlayerInfoManager::Gems(), 10);
    EXPECT_EQ(PlayerInfoManager::Money(), 380);
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 1) << "a bonus is applied as it is given";

    // Reads the owned items back from the profile, as a restart would. The VIP item must then
    // appear in the gem table alone and the knife in the coin table.
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::GetBIValue(21, true), 1);
    EXPECT_EQ(ShopManager::GetBIValue(21, false), 0);
    EXPECT_EQ(ShopManager::GetBIValue(22, false), 1);
}

// An owned item whose ID cannot be read is lost, but it does not become an item of ID 0, nor take the others along.
TEST_F(Shopping, AnUnreadableOwnedItemIsLeftOutAndTheOthersStay) {
    BaseProfile::StoreArray(std::vector<int>{22, 23, 24}, ShopManager::BIKeysArrayName);
    BaseProfile::StoreArray(std::vector<int>{1, 2, 3}, ShopManager::BIValuesArrayName);
    // Array elements are stored one to a key with the index at the end, so this cuts short the
    // entry for item 23. Items 22 and 24 must still find their own counts, 1 and 3, which fails if
    // the later values move up a place.
    Preferences::Store().SetText(BaseProfile::Key("BoughtItemsKeys1"), "{\"$content\":2");
    ShopManager::LoadBI();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("v1_3_BoughtItemsKeys1")));
    EXPECT_FALSE(ShopManager::BoughtItemsCoins().contains(0));
    EXPECT_EQ(ShopManager::GetBIValue(22, false), 1);
    EXPECT_EQ(ShopManager::GetBIValue(24, false), 3);
}

TEST_F(Shopping, AmmunitionSellsByTheStackUpToItsMaximum) {
    GameItemAmmo& shells = Item<GameItemAmmo>(31, 40, [](GameItemAmmo& item) {
        item.AmmoType = Weapons::AmmoTypes::cal12;
        item.ShopVariables.MaxAmount = 300;
        item.ShopVariables.PerStackAmount = 50;
    });
    Open();
    // A whole stack of 50 must fit under the maximum of 300: 260 + 50 = 310 does not, 240 + 50 =
    // 290 does.
    for (const auto& [reserve, available] : {std::pair{260, false}, std::pair{240, true}}) {
        ShopManager::SetBIValue(31, reserve);
        EXPECT_EQ(ShopManager::ItemAvailableForBuy(shells), available) << reserve;
    }
}

// A reload or a pick-up changes the reserve in its container; buying adds a stack to the stored count, which must
// first take what the container holds.
TEST_F(Shopping, BuyingAmmunitionKeepsTheRoundsTheReserveGainedSinceItWasLastStored) {
    GameItemAmmo& rounds = Item<GameItemAmmo>(41, 40, [](GameItemAmmo& item) {
        item.AmmoType = Weapons::AmmoTypes::mm9;
        item.ShopVariables.MaxAmount = 0;
        item.ShopVariables.PerStackAmount = 30;
        item.ShopVariables.InstantEquip = true;
    });
    ShopManager& shop = Open();
    PlayerInfoManager::SetMoney(100);
    const Ref<Weapons::JointAmmoContainer> reserve = Weapons::AmmoManager::Instance()->GetContainer(rounds.AmmoType);
    ASSERT_TRUE(reserve);
    Weapons::AmmoManager::Instance()->AddAmmo(rounds.AmmoType);
    EXPECT_EQ(ShopManager::GetBIValue(41, false), 60) << "a picked-up stack is stored at once";
    // Changes the container alone, so the stored count is still 60. Buying must start from 75 and
    // reach 75 + 30 = 105; starting from the stored count would give 90 and lose 15 rounds.
    reserve->SetAmmoCount(75);

    ASSERT_TRUE(shop.Buy(rounds));
    EXPECT_EQ(ShopManager::GetBIValue(41, false), 105);
    EXPECT_EQ(reserve->AmmoCount(), 105);
}

TEST_F(Shopping, ALevelGatesOnlyTheFirstPurchase) {
    GameItemBonus& cash = Item<GameItemBonus>(51, 10, [](GameItemBonus& item) {
        item.Type = Items::ItemsTypes::Money;
        item.BonusValue = 100;
        // A maximum of 0 lets the item be bought again once owned, so the level is what decides
        // here.
        item.ShopVariables.MaxAmount = 0;
        item.ShopVariables.playerLvl = 5;
    });
    ShopManager& shop = Open();
    PlayerInfoManager::SetLevel(4);
    EXPECT_FALSE(ShopManager::ItemAvailableForBuy(cash));
    // Given without a purchase, since level 4 is below the required 5. Once one is owned, the
    // level no longer stands in the way.
    shop.Give(cash, false);
    EXPECT_TRUE(ShopManager::ItemAvailableForBuy(cash));
}

TEST(VideoOffer, IsHalfThePricePlusTenInWholeHundreds) {
    // Half the price plus 10, brought to the nearest hundred: 1000 gives 510 and so 500, and 150
    // gives 85 and so 100. The pair 81 and 82 marks the edge, where about 50 falls to 0 but 51
    // rises to 100.
    for (const auto& [price, offer] :
         {std::pair{1000, 500}, std::pair{150, 100}, std::pair{81, 0}, std::pair{82, 100}, std::pair{380, 200}}) {
        EXPECT_EQ(ShopManager::VideoOfferAmount(price), offer) << price;
    }
}

}  // namespace
}  // namespace Game
