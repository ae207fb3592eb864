#pragma once

#include <array>
#include <span>

#include "game/Game.h"

namespace Game::Items {
class GameItemAbility;
class GameItemSkin;
}  // namespace Game::Items

namespace Game::Character::Superpowers {

/// The superpowers the player has equipped: three active slots and five passive ones, each holding one ability item
/// or nothing. Every change switches the items on the player and is stored in the loadout at once. Items match by ID,
/// so two copies of one item are the same ability. The slots hold the scene's own items and are emptied when the
/// scene goes.
class PlayerAbilityManager {
public:
    static constexpr int ActiveSlots = 3;
    static constexpr int PasiveSlots = 5;
    using Slot = Ref<Items::GameItemAbility>;

    static std::array<Slot, ActiveSlots>& ActiveAbilities();
    static std::array<Slot, PasiveSlots>& PasiveAbilities();

    /// Puts the ability into the slot of its kind, switching off what the slot held; a slot out of range is refused.
    static void AddAbility(Items::GameItemAbility& ability, int slotNumber);
    /// Empties the first slot that holds the ability and switches the ability off; stores the loadout in every case.
    static void RemoveAbility(Items::GameItemAbility& ability);
    static bool IsAbilityAdded(const Items::GameItemAbility& ability);
    /// -1 when not equipped.
    static int GetSlotIndex(const Items::GameItemAbility& ability);
    /// False when another equipped item than this very one comes with the same skin.
    static bool SkinCanBeRemoved(const Items::GameItemSkin& skin, const Items::GameItemAbility& ability);
    /// Switches on every equipped item, active slots first, each in slot order.
    static void EnableEbilities();

    static void SaveAbilities();
    /// Fills the slots from the loadout's IDs; a 0 leaves its slot as it is, an ID that names no ability empties it.
    static void LoadAbilities();

private:
    static std::span<Slot> SlotsOf(const Items::GameItemAbility& ability);
};

}  // namespace Game::Character::Superpowers
