/*
 * Keeps the equipped abilities in two file-wide arrays, one for active and one for passive items,
 * and mirrors them as item IDs in the player's current loadout. The ability's own IsActive flag
 * picks the array, so callers give only a slot number. Adding and removing switch the items and
 * save at once, while loading only fills the slots and leaves switching on to EnableEbilities.
 */
#include "game/character/abilities/PlayerAbilityManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/items/GameItemAbilities.h"
#include "game/economy/items/GameItemSkins.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/loadout/PlayerStoreProfile.h"

namespace Game::Character::Superpowers {

using Items::GameItemAbility;

namespace {

std::array<PlayerAbilityManager::Slot, PlayerAbilityManager::ActiveSlots> active;
std::array<PlayerAbilityManager::Slot, PlayerAbilityManager::PasiveSlots> pasive;

bool SameAbility(const PlayerAbilityManager::Slot& slot, const GameItemAbility& ability) {
    return slot && slot->ID == ability.ID;
}

/// The registry's ability of a stored ID; none for an ID it does not know or that names another kind of item.
PlayerAbilityManager::Slot StoredAbility(int id) {
    // Without an items manager the lookup gives none as well, and Load then leaves that slot
    // empty.
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    const Ref<Items::GameItem> item = items ? items->GetItem(id) : nullptr;
    const Ref<GameItemAbility> ability = item.As<GameItemAbility>();
    if (!ability) Log::Warning("The loadout names item {} as a superpower, which is none", id);
    return ability;
}

template <std::size_t N>
void Load(std::array<PlayerAbilityManager::Slot, N>& slots, const std::array<int, N>& ids) {
    for (std::size_t i = 0; i < N; ++i) {
        if (ids[i] != 0) slots[i] = StoredAbility(ids[i]);
    }
}

template <std::size_t N>
void Save(const std::array<PlayerAbilityManager::Slot, N>& slots, std::array<int, N>& ids) {
    // An empty slot is stored as 0, the value that Load skips: slots holding ID 12, nothing and ID
    // 7 are saved as 12, 0, 7.
    for (std::size_t i = 0; i < N; ++i) ids[i] = slots[i] ? slots[i]->ID : 0;
}

}  // namespace

// The slots hold weak references to the scene's items, so they empty themselves when the scene goes.
std::array<PlayerAbilityManager::Slot, PlayerAbilityManager::ActiveSlots>& PlayerAbilityManager::ActiveAbilities() {
    return active;
}

std::array<PlayerAbilityManager::Slot, PlayerAbilityManager::PasiveSlots>& PlayerAbilityManager::PasiveAbilities() {
    return pasive;
}

std::span<PlayerAbilityManager::Slot> PlayerAbilityManager::SlotsOf(const GameItemAbility& ability) {
    if (ability.IsActive) return ActiveAbilities();
    return PasiveAbilities();
}

void PlayerAbilityManager::AddAbility(GameItemAbility& ability, int slotNumber) {
    const std::span<Slot> slots = SlotsOf(ability);
    if (slotNumber < 0 || slotNumber >= static_cast<int>(slots.size())) {
        Log::Warning("No superpower slot {} for {}", slotNumber, ability.ShopVariables.Name);
        return;
    }
    // The old item is kept in a copy because the next line overwrites the slot. It goes off before
    // the new one goes on, so putting an ability into the slot it already holds leaves it switched
    // on.
    const Slot previous = slots[slotNumber];
    slots[slotNumber] = &ability;
    if (previous) previous->Disable();
    ability.Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(GameItemAbility& ability) {
    const std::span<Slot> slots = SlotsOf(ability);
    const auto held = std::ranges::find_if(slots, [&](const Slot& slot) { return SameAbility(slot, ability); });
    if (held != slots.end()) {
        *held = nullptr;
        ability.Disable();
    }
    SaveAbilities();
}

bool PlayerAbilityManager::IsAbilityAdded(const GameItemAbility& ability) {
    return GetSlotIndex(ability) >= 0;
}

int PlayerAbilityManager::GetSlotIndex(const GameItemAbility& ability) {
    const std::span<Slot> slots = SlotsOf(ability);
    const auto held = std::ranges::find_if(slots, [&](const Slot& slot) { return SameAbility(slot, ability); });
    // The distance from the start of the span is the slot number: a match in the third slot gives
    // 2.
    return held == slots.end() ? -1 : static_cast<int>(held - slots.begin());
}

bool PlayerAbilityManager::SkinCanBeRemoved(const Items::GameItemSkin& skin, const GameItemAbility& ability) {
    const auto needsSkin = [&](const Slot& slot) {
        // Items are compared by address here, not by ID, so a second copy of the same ability
        // counts as another item and keeps the skin in use.
        return slot && slot.Get() != &ability &&
               std::ranges::any_of(slot->RelatedSkins, [&](const auto& related) { return related.Get() == &skin; });
    };
    return std::ranges::none_of(ActiveAbilities(), needsSkin) && std::ranges::none_of(PasiveAbilities(), needsSkin);
}

void PlayerAbilityManager::EnableEbilities() {
    for (const Slot& slot : ActiveAbilities()) {
        if (slot) slot->Enable();
    }
    for (const Slot& slot : PasiveAbilities()) {
        if (slot) slot->Enable();
    }
}

void PlayerAbilityManager::SaveAbilities() {
    Shop::Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    // Both arrays must be copied into the loadout before SaveLoadout runs, or it would store the
    // old IDs.
    Save(ActiveAbilities(), loadout.ActiveSuperpowers);
    Save(PasiveAbilities(), loadout.PasiveSuperpowers);
    PlayerStoreProfile::SaveLoadout();
}

void PlayerAbilityManager::LoadAbilities() {
    const Shop::Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    Load(ActiveAbilities(), loadout.ActiveSuperpowers);
    Load(PasiveAbilities(), loadout.PasiveSuperpowers);
}

}  // namespace Game::Character::Superpowers
