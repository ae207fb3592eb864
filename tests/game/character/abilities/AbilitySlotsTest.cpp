/*
 * Checks how abilities are put into slots, taken out, and kept in step with the stored loadout.
 * PlayerAbilityManager holds active and passive slots behind static calls, and adding or removing
 * an ability also rewrites the IDs in PlayerStoreProfile::CurrentLoadout. Loading goes the other
 * way, from stored IDs through the item catalogue back to slots. Counting abilities show how often
 * each was switched on or off.
 */
#include <gmock/gmock.h>

#include "game/character/abilities/PlayerAbilityManager.h"
#include "game/economy/items/GameItemAbilities.h"
#include "game/economy/items/GameItemSkins.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/loadout/PlayerStoreProfile.h"
#include "tests/support/WorldTest.h"

namespace Game::Character::Superpowers {
namespace {

/// An ability that counts how often it is switched on and off.
class Counting final : public Items::GameItemAbility {
public:
    // Counts, not flags, so that switching on twice shows up as well.
    int Enabled = 0, Disabled = 0;
    void Enable() override { ++Enabled; }
    void Disable() override { ++Disabled; }
};

/// A catalogue of a few abilities and a skin, with the slots empty.
class AbilitySlots : public Harness::WorldTest {
protected:
    AbilitySlots() {
        items = &SceneObject::Create("Items");
        items->Add<Items::ItemsManager>();
        // The slots are static and not part of this fixture, so whatever an earlier test left in
        // them has to be cleared.
        for (auto& slot : PlayerAbilityManager::ActiveAbilities()) slot = nullptr;
        for (auto& slot : PlayerAbilityManager::PasiveAbilities()) slot = nullptr;
    }

    // The active flag decides which set of slots the ability goes to: the active ones or the
    // passive ones.
    Counting& Ability(int id, bool active = true) {
        Counting& ability = items->AddChild("Ability" + std::to_string(id)).Add<Counting>();
        ability.ID = id;
        ability.IsActive = active;
        return ability;
    }

    const Shop::Loadout& Stored() const { return PlayerStoreProfile::CurrentLoadout; }

    SceneObject* items = nullptr;
};

TEST_F(AbilitySlots, AnAbilityInAnOccupiedSlotSwitchesTheOldOneOffAndTheLoadoutKeepsTheNewID) {
    Counting& rope = Ability(12);
    Counting& flight = Ability(13);
    PlayerAbilityManager::AddAbility(rope, 1);
    EXPECT_EQ(rope.Enabled, 1);
    EXPECT_THAT(Stored().ActiveSuperpowers, testing::ElementsAre(0, 12, 0));
    PlayerAbilityManager::AddAbility(flight, 1);
    EXPECT_EQ(rope.Disabled, 1);
    EXPECT_EQ(flight.Enabled, 1);
    EXPECT_THAT(Stored().ActiveSuperpowers, testing::ElementsAre(0, 13, 0));
    // There are three active slots, so index 7 is out of range and the call must change nothing.
    PlayerAbilityManager::AddAbility(flight, 7);
    EXPECT_EQ(flight.Enabled, 1) << "no such slot";
}

TEST_F(AbilitySlots, TwoCopiesOfAnItemAreOneAbilityAndRemovingWhatIsNotThereStillStores) {
    Counting& landing = Ability(20, false);
    // A separate object with the same ID. The lookups below match by ID, so they find it although
    // only the other one was added.
    Counting& copy = Ability(20, false);
    PlayerAbilityManager::AddAbility(landing, 3);
    EXPECT_TRUE(PlayerAbilityManager::IsAbilityAdded(copy));
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(copy), 3);
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(Ability(21, false)));
    PlayerAbilityManager::RemoveAbility(copy);
    EXPECT_EQ(copy.Disabled, 1) << "the item given is switched off";
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(landing), -1);
    EXPECT_THAT(Stored().PasiveSuperpowers, testing::Each(0));

    // The slots are already empty, so nothing is left to remove. The nines are there to be
    // overwritten: zeros afterwards can only come from a fresh store.
    PlayerStoreProfile::CurrentLoadout.PasiveSuperpowers = {9, 9, 9, 9, 9};
    PlayerAbilityManager::RemoveAbility(landing);
    EXPECT_THAT(Stored().PasiveSuperpowers, testing::Each(0)) << "stored even when nothing was taken out";
}

TEST_F(AbilitySlots, ASkinSharedWithAnotherEquippedAbilityCannotBeTakenOff) {
    Items::GameItemClothes& cape = items->AddChild("Cape").Add<Items::GameItemClothes>();
    Counting& flight = Ability(13);
    Counting& kick = Ability(14);
    // The skin is tied to one equipped ability at first, then to two. Taking it off for flight is
    // refused only once kick, still equipped, needs it as well.
    flight.RelatedSkins = {&cape};
    PlayerAbilityManager::AddAbility(flight, 0);
    EXPECT_TRUE(PlayerAbilityManager::SkinCanBeRemoved(cape, flight)) << "only the ability going needs it";
    kick.RelatedSkins = {&cape};
    PlayerAbilityManager::AddAbility(kick, 1);
    EXPECT_FALSE(PlayerAbilityManager::SkinCanBeRemoved(cape, flight));
}

TEST_F(AbilitySlots, LoadingFillsTheNamedSlotsLeavesTheZerosAndEmptiesOnesThatNameNoAbility) {
    Counting& kept = Ability(11);
    Counting& rope = Ability(12);
    items->AddChild("Cap").Add<Items::GameItemAccessory>().ID = 40;
    // Runs once the abilities and the cap exist, so that the catalogue can find them by ID when
    // loading.
    items->Find<Items::ItemsManager>()->Init();
    // Written straight into the slots, past AddAbility, so nothing has been switched on yet. Slot
    // 2 is filled so that its emptying can be seen.
    PlayerAbilityManager::ActiveAbilities()[0] = &kept;
    PlayerAbilityManager::ActiveAbilities()[2] = &kept;
    // One case for each slot: 0 names nothing, 12 is the rope, and 40 is an item that exists but
    // is no ability.
    PlayerStoreProfile::CurrentLoadout.ActiveSuperpowers = {0, 12, 40};
    PlayerAbilityManager::LoadAbilities();
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities()[0].Get(), &kept) << "a 0 leaves its slot as it was";
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities()[1].Get(), &rope);
    EXPECT_FALSE(PlayerAbilityManager::ActiveAbilities()[2]) << "a cap is no superpower";
    (void)TakeWarnings();
    PlayerAbilityManager::EnableEbilities();
    // A count of 1 shows that loading and enabling together switch an ability on just once.
    EXPECT_EQ(kept.Enabled, 1);
    EXPECT_EQ(rope.Enabled, 1);
}

}  // namespace
}  // namespace Game::Character::Superpowers
