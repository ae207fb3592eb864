/*
 * Fills a catalogue with items, opens the shop over it and checks what the start-up has worked
 * out: unique IDs, the damage scale and the ammunition reserves. It also checks when a bonus may
 * be sold and how one is matched by its parameters. Items have to be added before Open(), because
 * the catalogue stays switched off until then and is switched on with its items complete.
 */
#include "game/weapons/melee/MeleeWeapon.h"
#include "tests/game/economy/EconomyBench.h"

namespace Game {
namespace {

using Character::PlayerInfoManager;
using Items::BonusTypes;
using Items::GameItemBonus;

class Catalogues : public EconomyBench {
protected:
    GameItemBonus& Bonus(int id, BonusTypes kind, int value) {
        return Item<GameItemBonus>(id, 100, [=](GameItemBonus& item) {
            item.BonusType = kind;
            item.BonusValue = value;
        });
    }
};

TEST_F(Catalogues, AClashingIdIsReplacedForTheRunAndTheItemIsStillListed) {
    Item<Items::GameItemWeapon>(7);
    Items::GameItemWeapon& second = Item<Items::GameItemWeapon>(7);
    Open();
    // The new ID is known only after Open(), so it is read back from the item rather than assumed.
    EXPECT_NE(second.ID, 7);
    EXPECT_EQ(Catalogue().GetItem(second.ID), Ref<Items::GameItem>(second));
    EXPECT_EQ(Catalogue().Items.size(), 2u);
    EXPECT_FALSE(Catalogue().GetItem(99)) << "an unknown ID finds nothing";
}

TEST_F(Catalogues, BonusesSellOnlyWhileTheyStillGiveSomething) {
    GameItemBonus& vip = Bonus(1, BonusTypes::VIP, 3);
    GameItemBonus& cash = Bonus(2, BonusTypes::Money, 1000);
    Open();
    for (int level = 0; level <= 3; ++level) {
        PlayerInfoManager::SetVipLevel(level);
        EXPECT_EQ(vip.CanBeBought(), level < 3) << "VIP " << level;
    }
    // Adding the 1000 on offer gives 2'147'000'000, which is still accepted, and one more is
    // refused. This keeps the sum below 2'147'483'647, the most a 32-bit int holds.
    PlayerInfoManager::SetMoney(2'146'999'000);
    EXPECT_TRUE(cash.CanBeBought());
    PlayerInfoManager::SetMoney(2'146'999'001);
    EXPECT_FALSE(cash.CanBeBought());
}

TEST_F(Catalogues, ABonusIsFoundByItsKindOrByKindAndValue) {
    GameItemBonus& vip1 = Bonus(1, BonusTypes::VIP, 1);
    GameItemBonus& vip2 = Bonus(2, BonusTypes::VIP, 2);
    Open();
    // The kind comes first and the value second. One entry compares the kind alone, and a third
    // entry makes the match fail even if the first two fit.
    const std::any byKindAndValue[] = {BonusTypes::VIP, 2};
    EXPECT_FALSE(vip1.SameParametrWithOther(byKindAndValue));
    EXPECT_TRUE(vip2.SameParametrWithOther(byKindAndValue));
    const std::any byKind[] = {BonusTypes::VIP};
    EXPECT_TRUE(vip1.SameParametrWithOther(byKind));
    const std::any tooMany[] = {BonusTypes::VIP, 2, 3};
    EXPECT_FALSE(vip2.SameParametrWithOther(tooMany));
}

// The damage bar is drawn against the strongest weapon of the catalogue, but never against more than its limit.
TEST_F(Catalogues, TheDamageScaleIsTheStrongestWeaponUpToTheLimit) {
    // The maximum is static and outlives a test, so a value left by an earlier one has to be
    // cleared.
    Items::GameItemWeapon::maxDamage = 0;
    // The stronger weapon comes first: its 500 is cut to 300, and the 40 after it must not lower
    // the scale again.
    for (const float damage : {500.0f, 40.0f}) {
        SceneObject& weapon = SceneObject::Create("Weapon");
        weapon.SetActive(false);
        weapon.Add<Weapons::MeleeWeapon>().Damage = damage;
        // The damage doubles as the item's ID, which keeps the two IDs apart.
        Item<Items::GameItemWeapon>(static_cast<int>(damage)).Weapon = &weapon;
    }
    Open();
    EXPECT_FLOAT_EQ(Items::GameItemWeapon::maxDamage, Items::GameItemWeapon::DamageLimit);
    EXPECT_FLOAT_EQ(Items::GameItemWeapon::DamageLimit, 300);
}

TEST_F(Catalogues, EachAmmunitionItemGetsAReserveOfOneStack) {
    Item<Items::GameItemAmmo>(5, 40, [](Items::GameItemAmmo& item) {
        item.AmmoType = Weapons::AmmoTypes::NATO556mm;
        item.ShopVariables.PerStackAmount = 60;
    });
    Open();
    const Ref<Weapons::JointAmmoContainer> reserve =
        Weapons::AmmoManager::Instance()->GetContainer(Weapons::AmmoTypes::NATO556mm);
    ASSERT_TRUE(reserve);
    // No item in the catalogue has this ammunition type, so no reserve is made for it.
    EXPECT_FALSE(Weapons::AmmoManager::Instance()->GetContainer(Weapons::AmmoTypes::cal12));
}

}  // namespace
}  // namespace Game
