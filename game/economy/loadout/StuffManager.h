#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/economy/items/SkinSlot.h"

namespace Game {
class UpgradeList;
}

namespace Game::Shop {
struct Loadout;
}

namespace Game::Items {

class GameItem;
class GameItemSkin;
class GameItemWeapon;
class GameItemPowerUp;
class GameItemAbility;
class StuffHelper;

/// Turns a request to equip an owned item into what its kind needs: skins are worn in their slots and dressed on
/// the player's model and ragdoll, ammunition reloads its reserve, a bonus is applied, a pack gives its contents, a
/// power-up toggles. It keeps the loadout and sums the stat bonuses of what is worn.
class StuffManager final : public Component {
public:
    static inline std::vector<Ref<GameItemPowerUp>> ActivePowerUps;

    /// The manager of the scene; an empty one is made when there is none.
    static StuffManager& Instance();

    /// Loads the loadout and equips all of it.
    void Init();
    /// `equipOnly` makes sure the item is equipped, as loading and gifts do; otherwise the request toggles it. No
    /// item only re-applies the stats.
    void EquipItem(GameItem* item, bool equipOnly);
    /// Whether a gift of the item is equipped at once.
    static bool CanEquipInstantly(const GameItem& item, bool onBuy);
    /// Whether the item is worn or carried; `key` names the loadout entry that holds it, empty when none.
    static bool AlredyEquiped(const GameItem& item, std::string* key = nullptr);

    /// Puts the weapon into the slot of the player's weapon set; unless `equipOnly`, a weapon already in that very
    /// slot comes out instead.
    void EquipWeapon(GameItemWeapon& weaponItem, int slotIndex, bool equipOnly);
    void UnequipWeapon(const std::string& slotKey);

    /// Puts the ability into the slot and wears the skins that come with it.
    void EquipAbility(GameItemAbility& abilityItem, int slotIndex);
    /// Takes the ability out; `withSkin` also takes off its skins that no other equipped ability needs.
    void UnequipAbility(GameItemAbility& abilityItem, bool withSkin);

    /// Wears the skin in all its slots, taking off whatever held any of them, with the clothes' accessories.
    void EquipSkin(GameItemSkin& skin, bool withoutUpdate);
    void UnequipSkin(GameItemSkin& skin, bool withAbility, bool withoutUpdate);
    static Ref<GameItem> ItemInSkinSlot(SkinSlot slot);
    static int IDInSkinSlot(SkinSlot slot);
    static bool SkinSlotIsEmpty(SkinSlot slot) { return IDInSkinSlot(slot) == 0; }

    /// Shows the costume of the last clothes in key order and puts each accessory's model in its placeholder, on
    /// the helper given, or on the player's model when none is.
    static void UpdateClothes(StuffHelper* customHelper = nullptr, const Shop::Loadout* customLoadout = nullptr);
    static void UpdateAllAccesories(StuffHelper* customHelper = nullptr, const Shop::Loadout* customLoadout = nullptr);
    /// The worn skins' stat attributes, added to the bonus values of the upgrade list.
    static void CalculateBonusStats(UpgradeList& upgradeValues);

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override { ActivePowerUps.clear(); }

    void EquipAll();
    void ProceedWeapon(GameItem& item, bool equipOnly);
    void EmptyWeaponSlot(int slotIndex);
    void ProceedPatronContainer(GameItem& item);
    void ProceedSkin(GameItem& item, bool equipOnly);
    void ProceedBonus(GameItem& item);
    void ProceedPowerUp(GameItem& item);
    void ProceedAbility(GameItem& item);
    void ProceedPack(GameItem& item);
    void ProceedVehicle(GameItem& item);
    static void UpdateBothModels();
    static void ApplyStats();

    static inline Ref<StuffManager> instance;
};

}  // namespace Game::Items
