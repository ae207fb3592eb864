/*
 * Puts items on the player and keeps his loadout, models and stats in step. EquipItem picks a
 * handler by the item's Type; weapons and skins end up in the shared CurrentLoadout, while other
 * kinds go to their own managers or act at once. Stats are then recalculated and the loadout
 * saved. Skin changes also rebuild what the StuffHelpers show, by resolving the loadout's IDs
 * through the catalogue. Init loads the loadout before EquipAll replays it. For weapons and skins,
 * equipOnly set to true leaves an item that is already on in place, where false takes it off.
 */
#include "game/economy/loadout/StuffManager.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "game/character/abilities/PlayerAbilityManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/stats/LevelManager.h"
#include "game/character/stats/UpgradeList.h"
#include "game/core/garage/GarageManager.h"
#include "game/economy/items/GameItemAbilities.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/GameItemSkins.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/loadout/PlayerStoreProfile.h"
#include "game/economy/loadout/StuffHelper.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/weapons/ammo/AmmoManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/model/Weapon.h"

namespace Game::Items {

using Character::PlayerInfoManager;

namespace {

Shop::Loadout& Current() {
    return PlayerStoreProfile::CurrentLoadout;
}

// ID 0 stands for an empty slot and gives null without asking the catalogue. An unknown ID or a
// scene without a catalogue gives null as well, so callers treat all three alike.
Ref<GameItem> ItemOf(int id) {
    const Ref<ItemsManager> items = id != 0 ? ItemsManager::Instance() : nullptr;
    return items ? items->GetItem(id) : nullptr;
}

Player* ThePlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

Weapons::WeaponController* TheWeaponHolder() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->WeaponController.Get() : nullptr;
}

/// The first slot of the player's weapon set that takes the item's weapon; -1 when none does.
int TargetSlotOf(const GameItemWeapon& item) {
    Weapons::WeaponController* holder = TheWeaponHolder();
    const Ref<const Weapons::Weapon> weapon = item.Weapon ? item.Weapon->Find<Weapons::Weapon>() : nullptr;
    // A missing weapon set and a template without a weapon component both count as no fitting
    // slot.
    if (!holder || !weapon) return -1;
    return holder->WeaponSet.FirstSlotOfType(Weapons::WeaponController::GetTargetSlot(*weapon));
}

/// The helpers on the player's body, the model's first, then the one on his ragdoll, which is made here when it does
/// not exist yet so that he falls in what he wears.
std::vector<Ref<StuffHelper>> PlayerHelpers() {
    Player* player = ThePlayer();
    if (!player) return {};
    // Inactive children are searched too, so a hidden model is dressed as well and looks right
    // once it is shown.
    std::vector<Ref<StuffHelper>> helpers = player->GetObject().FindAllInChildren<StuffHelper>(Inactive::Include);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (SceneObject* ragdoll = players ? players->PlayerRagdoll() : nullptr) {
        // The ragdoll's helper goes last because callers that want a single helper take the front
        // one, which must be the living body's.
        if (const Ref<StuffHelper> worn = ragdoll->Find<StuffHelper>()) helpers.push_back(worn);
    }
    return helpers;
}

template <class T>
T* As(GameItem& item, const char* warning) {
    // Type is a plain field that can disagree with the object's class, so the cast is checked at
    // run time. A mismatch is logged and gives null, on which the handlers do nothing.
    T* cast = dynamic_cast<T*>(&item);
    if (!cast) Log::Warning("{}", warning);
    return cast;
}

}  // namespace

StuffManager& StuffManager::Instance() {
    if (!instance) instance = FindInScene<StuffManager>();
    // The result is dereferenced right after this, so the new component has to register itself in
    // `instance` while it is being added.
    if (!instance) SceneObject::Create("StuffManager").Add<StuffManager>();
    return *instance;
}

void StuffManager::Init() {
    instance = this;
    // EquipAll reads CurrentLoadout, so loading comes first. The catalogue must be assembled by
    // then too, since otherwise the stored IDs resolve to no item and nothing is put on.
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

// The skin entries are walked with their zeros, which equip nothing.
void StuffManager::EquipAll() {
    // A copy is walked because EquipWeapon writes to the same table during the loop.
    const std::vector<std::pair<std::string, int>> carried(Current().Weapons.begin(), Current().Weapons.end());
    for (const auto& [key, id] : carried) {
        const Ref<GameItemWeapon> weapon = ItemOf(id).As<GameItemWeapon>();
        const std::optional<int> slot = Shop::Loadout::WeaponSlotFromKey(key);
        if (!slot) continue;
        if (weapon) {
            // The item is already recorded under this key, so equipOnly has to be true. With
            // false, an item stored under "WeaponSlot1" would be found as held in slot 1 and taken
            // out instead of put into the player's hands.
            EquipWeapon(*weapon, *slot, true);
        } else if (id == 0) {
            EmptyWeaponSlot(*slot);
        }
    }
    // The IDs are copied first because equipping a skin rewrites the Skin table, and may clear
    // other entries of it.
    std::vector<int> worn;
    for (const auto& [key, id] : Current().Skin) worn.push_back(id);
    for (const int id : worn) {
        if (const Ref<GameItem> item = ItemOf(id)) EquipItem(item.Get(), true);
    }
    // EquipItem has done this for each item worn, but with nothing worn it has not run at all and
    // old bonuses would remain.
    ApplyStats();
}

void StuffManager::ApplyStats() {
    Player* player = ThePlayer();
    // Without a player or his upgrade values there is nothing to write to; the loadout stays the
    // source from which a later call works the bonuses out.
    if (!player || !player->stats.upgradeValues) return;
    CalculateBonusStats(*player->stats.upgradeValues);
    player->UpdateStats(false);
}

void StuffManager::EquipItem(GameItem* item, bool equipOnly) {
    // Null is a valid request to refresh the stats alone: nothing is equipped and nothing is
    // saved.
    if (!item) {
        ApplyStats();
        return;
    }
    switch (item->Type) {
        case ItemsTypes::PatronContainer: ProceedPatronContainer(*item); break;
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory: ProceedSkin(*item, equipOnly); break;
        case ItemsTypes::Bonus:
        case ItemsTypes::Money: ProceedBonus(*item); break;
        case ItemsTypes::PowerUp: ProceedPowerUp(*item); break;
        case ItemsTypes::Pack: ProceedPack(*item); break;
        case ItemsTypes::Weapon: ProceedWeapon(*item, equipOnly); break;
        case ItemsTypes::Ability: ProceedAbility(*item); break;
        case ItemsTypes::Vehicle: ProceedVehicle(*item); break;
        default: Log::Error("Unknown item type"); break;
    }
    // This has to follow the handler, because the bonuses are summed from the skins that the
    // loadout holds after the change.
    ApplyStats();
    PlayerStoreProfile::SaveLoadout();
}

bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) {
    switch (item.Type) {
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Vehicle: return true;
        case ItemsTypes::Weapon: {
            const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
            // A weapon just bought passes even when no slot takes it; at other times the weapon
            // set must have a slot of its kind.
            return onBuy || (weapon && TargetSlotOf(*weapon) >= 0);
        }
        default: return false;
    }
}

bool StuffManager::AlredyEquiped(const GameItem& item, std::string* key) {
    // Power-ups, vehicles and abilities are not looked up in the two tables, so their state comes
    // from elsewhere. For these kinds `key` is left untouched.
    if (const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(&item)) return powerUp->isActive;
    if (const auto* vehicle = dynamic_cast<const GameItemVehicle*>(&item)) {
        const Ref<GarageManager> garage = GarageManager::Instance();
        // The prefab is compared rather than the item, so two items that share one prefab both
        // count as equipped.
        return garage && vehicle->VehiclePrefab && garage->MainVehicle() == vehicle->VehiclePrefab;
    }
    if (const auto* ability = dynamic_cast<const GameItemAbility*>(&item)) {
        return Character::Superpowers::PlayerAbilityManager::IsAbilityAdded(*ability);
    }
    for (const auto* table : {&Current().Weapons, &Current().Skin}) {
        for (const auto& [entry, id] : *table) {
            if (id != item.ID) continue;
            // The key is copied out, so the caller can still use it while changing the table. A
            // skin over several slots reports the first of them in table order.
            if (key) *key = entry;
            return true;
        }
    }
    if (key) key->clear();
    return false;
}

// ---- Kinds

void StuffManager::ProceedVehicle(GameItem& item) {
    auto* vehicle = As<GameItemVehicle>(item, "Trying to proceed unknown item as vehicle.");
    const Ref<GarageManager> garage = GarageManager::Instance();
    if (vehicle && garage) garage->SetVehicle(*vehicle);
}

void StuffManager::ProceedWeapon(GameItem& item, bool equipOnly) {
    auto* weapon = As<GameItemWeapon>(item, "Trying to proceed unknown item as weapon.");
    if (!weapon) return;
    std::string key;
    if (AlredyEquiped(*weapon, &key)) {
        // With equipOnly a weapon already held is left where it is, so repeating the call does no
        // harm.
        if (!equipOnly) UnequipWeapon(key);
        return;
    }
    // In the shop the player picks the slot; elsewhere the weapon takes the first slot of its kind.
    const Ref<Shop::ShopManager> shop = Shop::ShopManager::Instance();
    if (shop && Shop::ShopManager::IsOpen()) {
        shop->OpenDialogPanel(*weapon);
        return;
    }
    const int slot = TargetSlotOf(*weapon);
    // The flag is true because EquipItem, which called this, saves the loadout itself afterwards.
    if (slot >= 0) EquipWeapon(*weapon, slot, true);
}

// Puts the weapon into the given slot and records it there. Unless equipOnly is set, a weapon
// already held first leaves its old slot, so that one item does not stand in two: held in slot 1
// and sent to slot 2, it is taken out of 1 and then put into 2.
void StuffManager::EquipWeapon(GameItemWeapon& weaponItem, int slotIndex, bool equipOnly) {
    Weapons::WeaponController* holder = TheWeaponHolder();
    if (!holder) return;
    std::string key;
    if (AlredyEquiped(weaponItem, &key) && !equipOnly) {
        const std::optional<int> held = Shop::Loadout::WeaponSlotFromKey(key);
        UnequipWeapon(key);
        if (held == slotIndex) return;  // tapping the slot it holds takes it out
    }
    // A negative result means that the weapon set refused the weapon, so the loadout must not
    // record it.
    if (holder->EquipWeapon(weaponItem, slotIndex, false) < 0) return;
    Current().Weapons[Shop::Loadout::KeyFromWeaponSlot(slotIndex)] = weaponItem.ID;
    // When equipping only, saving is left to the caller. EquipAll needs none for its weapons,
    // since it writes back the ID it has just read.
    if (!equipOnly) PlayerStoreProfile::SaveLoadout();
}

// The slot stays in the loadout with 0, so that a slot the scene fills for a new player stays empty once emptied.
void StuffManager::UnequipWeapon(const std::string& slotKey) {
    const std::optional<int> slot = Shop::Loadout::WeaponSlotFromKey(slotKey);
    Weapons::WeaponController* holder = TheWeaponHolder();
    if (slot && holder) holder->UnEquipWeapon(*slot);
    // The entry is cleared even in a scene without a weapon set, so the choice still holds the
    // next time the loadout is applied.
    Current().Weapons[slotKey] = 0;
    PlayerStoreProfile::SaveLoadout();
}

// Only a slot that holds something is emptied; an empty one is left as it is.
void StuffManager::EmptyWeaponSlot(int slotIndex) {
    Weapons::WeaponController* holder = TheWeaponHolder();
    if (holder && !holder->WeaponSlotIsEmpty(slotIndex)) holder->UnEquipWeapon(slotIndex);
}

// In the shop the player picks the slot; elsewhere an ability goes into the first empty slot of its kind, else the
// first.
void StuffManager::ProceedAbility(GameItem& item) {
    auto* ability = As<GameItemAbility>(item, "Trying to proceed unknown item as ability.");
    if (!ability) return;
    using Character::Superpowers::PlayerAbilityManager;
    // An ability is a toggle here: choosing one that is already added removes it together with its
    // skins.
    if (PlayerAbilityManager::IsAbilityAdded(*ability)) {
        UnequipAbility(*ability, true);
        return;
    }
    const Ref<Shop::ShopManager> shop = Shop::ShopManager::Instance();
    if (shop && Shop::ShopManager::IsOpen()) {
        shop->OpenDialogPanel(*ability);
        return;
    }
    // A span gives the active and passive slots one type, so the same search serves both whatever
    // their number.
    const std::span<const Ref<GameItemAbility>> slots =
        ability->IsActive ? std::span<const Ref<GameItemAbility>>(PlayerAbilityManager::ActiveAbilities())
                          : std::span<const Ref<GameItemAbility>>(PlayerAbilityManager::PasiveAbilities());
    const auto empty = std::ranges::find_if(slots, [](const auto& slot) { return !slot; });
    // With the first slot taken and the second empty the distance is 1; with all taken the search
    // ends at the end and slot 0 is used.
    EquipAbility(*ability, empty == slots.end() ? 0 : static_cast<int>(empty - slots.begin()));
}

void StuffManager::EquipAbility(GameItemAbility& abilityItem, int slotIndex) {
    Character::Superpowers::PlayerAbilityManager::AddAbility(abilityItem, slotIndex);
    for (const Ref<GameItemSkin>& skin : abilityItem.RelatedSkins) {
        // Each related skin is put on in full, which pushes out whatever occupied its slots and
        // refreshes the models.
        if (skin) EquipSkin(*skin, false);
    }
}

void StuffManager::UnequipAbility(GameItemAbility& abilityItem, bool withSkin) {
    using Character::Superpowers::PlayerAbilityManager;
    // The ability goes first and its skins after it. A skin is then taken off only if
    // SkinCanBeRemoved agrees, which is asked with this ability as the one leaving.
    PlayerAbilityManager::RemoveAbility(abilityItem);
    if (!withSkin) return;
    for (const Ref<GameItemSkin>& skin : abilityItem.RelatedSkins) {
        if (skin && PlayerAbilityManager::SkinCanBeRemoved(*skin, abilityItem)) UnequipSkin(*skin, false, false);
    }
}

void StuffManager::ProceedPatronContainer(GameItem& item) {
    const auto* ammo = As<GameItemAmmo>(item, "Trying to proceed unknown item as ammo.");
    const Ref<Weapons::AmmoManager> reserves = ammo ? Weapons::AmmoManager::Instance() : nullptr;
    // Ammunition has no place in the loadout, so the reserves are simply told which type to
    // update.
    if (reserves) reserves->UpdateAmmo(ammo->AmmoType);
}

void StuffManager::ProceedSkin(GameItem& item, bool equipOnly) {
    auto* skin = As<GameItemSkin>(item, "Trying to proceed unknown item as skin.");
    if (!skin) return;
    // With equipOnly a worn skin goes through EquipSkin again. That writes the same IDs to its
    // slots but also rebuilds the models, which is how a loaded loadout becomes visible.
    if (AlredyEquiped(*skin) && !equipOnly) {
        UnequipSkin(*skin, true, false);
    } else {
        EquipSkin(*skin, false);
    }
}

// A VIP level only ever rises, and only this way.
void StuffManager::ProceedBonus(GameItem& item) {
    const auto* bonus = As<GameItemBonus>(item, "Trying to proceed unknown item as bonus.");
    if (!bonus) return;
    const Ref<PlayerInfoManager> profile = PlayerInfoManager::Instance();
    switch (bonus->BonusType) {
        case BonusTypes::VIP:
            // A bonus of 2 leaves a player at level 3 unchanged, and an equal level is not written
            // again.
            if (bonus->BonusValue > PlayerInfoManager::VipLevel()) PlayerInfoManager::SetVipLevel(bonus->BonusValue);
            break;
        case BonusTypes::Money:
            profile->ChangeInfoValue(Character::PlayerInfoType::Money, bonus->BonusValue, false);
            break;
        case BonusTypes::EXP:
            // Through the levels, so that the experience can raise the level; a scene without them only counts it.
            if (const Ref<LevelManager> levels = LevelManager::Instance()) {
                levels->AddExperience(bonus->BonusValue, false);
            } else {
                profile->ChangeInfoValue(Character::PlayerInfoType::Experience, bonus->BonusValue, false);
            }
            break;
        case BonusTypes::WeaponSlot:
        case BonusTypes::Gems: break;
    }
}

// Always a toggle, whatever the caller asked.
void StuffManager::ProceedPowerUp(GameItem& item) {
    auto* powerUp = As<GameItemPowerUp>(item, "Trying to proceed unknown item as PowerUp.");
    if (!powerUp) return;
    if (powerUp->isActive) {
        powerUp->Deactivate();
    } else {
        powerUp->Activate();
    }
}

void StuffManager::ProceedPack(GameItem& item) {
    const auto* pack = As<GameItemPack>(item, "Trying to proceed unknown item as ItemPack.");
    const Ref<Shop::ShopManager> shop = pack ? Shop::ShopManager::Instance() : nullptr;
    // The shop hands out the contents, so in a scene without one the pack gives nothing.
    if (!shop) return;
    for (const Ref<GameItem>& packed : pack->PackedItems) {
        if (packed) shop->Give(*packed, false);
    }
}

// ---- Skins

Ref<GameItem> StuffManager::ItemInSkinSlot(SkinSlot slot) {
    return ItemOf(IDInSkinSlot(slot));
}

int StuffManager::IDInSkinSlot(SkinSlot slot) {
    const int* id = Current().Skin.Find(std::string(Shop::Loadout::KeyOf(slot)));
    // Find gives null for a key that is not in the table, so such a slot reads as empty, the same
    // as a stored 0.
    return id ? *id : 0;
}

// Clears the slots the skin needs, then writes its ID into all of them and puts on the accessories
// that belong to clothes. Inner calls pass withoutUpdate as true, so that the models are rebuilt
// once, after the whole change, and not for each piece.
void StuffManager::EquipSkin(GameItemSkin& skin, bool withoutUpdate) {
    for (const SkinSlot slot : skin.OccupiedSlots) {
        const Ref<GameItemSkin> other = ItemInSkinSlot(slot).As<GameItemSkin>();
        // The other skin leaves all its slots, not just the shared one. If it covers body and arms
        // and the new one only the body, the arms end up at 0 rather than showing half of the old
        // skin. The skin itself is passed over, so equipping it again does not remove it first.
        if (other && other != &skin) UnequipSkin(*other, true, true);
        if (!other && IDInSkinSlot(slot) != 0) Current().Skin[std::string(Shop::Loadout::KeyOf(slot))] = 0;
    }
    for (const SkinSlot slot : skin.OccupiedSlots) Current().Skin[std::string(Shop::Loadout::KeyOf(slot))] = skin.ID;
    if (auto* clothes = dynamic_cast<GameItemClothes*>(&skin)) {
        for (const Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories) {
            if (accessory) EquipSkin(*accessory, true);
        }
    }
    if (!withoutUpdate) UpdateBothModels();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(GameItemSkin& skin, bool withAbility, bool withoutUpdate) {
    for (const SkinSlot slot : skin.OccupiedSlots) Current().Skin[std::string(Shop::Loadout::KeyOf(slot))] = 0;
    if (auto* clothes = dynamic_cast<GameItemClothes*>(&skin)) {
        for (const Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories) {
            // Accessories that came with the clothes leave with them; the model update is held
            // back until all their slots are cleared.
            if (accessory) UnequipSkin(*accessory, true, true);
        }
    }
    if (!withoutUpdate) UpdateBothModels();
    // The abilities a skin brings would leave their slots here; there are no ability slots yet.
    (void)withAbility;
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UpdateBothModels() {
    // Passing the helper explicitly makes the ragdoll follow too, as the two update methods would
    // otherwise choose the living model.
    for (const Ref<StuffHelper>& helper : PlayerHelpers()) {
        UpdateAllAccesories(helper.Get());
        UpdateClothes(helper.Get());
    }
}

// Rebuilds the accessories of one model from a loadout. Null arguments mean the player's own model
// and the loadout in use; passing others dresses a different model or shows a loadout without
// making it current.
void StuffManager::UpdateAllAccesories(StuffHelper* customHelper, const Shop::Loadout* customLoadout) {
    const Shop::Loadout& loadout = customLoadout ? *customLoadout : Current();
    std::vector<Ref<StuffHelper>> helpers = PlayerHelpers();
    StuffHelper* helper = customHelper ? customHelper : helpers.empty() ? nullptr : helpers.front().Get();
    if (!helper) return;
    for (const char* key : {"HatID", "MaskID", "GlassID", "LeftBraceletID", "RightBraceletID", "LeftHuckleID",
                            "RightHuckleID", "LeftPalmID", "RightPalmID", "LeftToeID", "RightToeID"}) {
        // SlotOf is dereferenced unchecked, so each name in this list has to be one of the skin
        // keys.
        const Ref<Transform> placeholder = helper->GetPlaceholder(*Shop::Loadout::SlotOf(key));
        if (!placeholder) continue;
        // Old models go before the new one is made, and a slot that is now empty is cleared the
        // same way. Counting down keeps the remaining indices right if a child leaves its parent
        // at once.
        for (int child = placeholder->ChildCount() - 1; child >= 0; --child)
            Destroy(placeholder->Child(child).GetObject());
        const int* id = loadout.Skin.Find(key);
        const Ref<GameItemAccessory> accessory = id ? ItemOf(*id).As<GameItemAccessory>() : nullptr;
        // An accessory over several slots has its ID under each, but its model is built for the
        // first one alone. One that lists hat and then mask appears under the hat placeholder, and
        // the mask's turn is skipped.
        if (!accessory || accessory->OccupiedSlots.empty() ||
            Shop::Loadout::KeyOf(accessory->OccupiedSlots.front()) != key) {
            continue;
        }
        if (!accessory->ModelPrefab) {
            Log::Error("Accesorry model doesn't exist.");
            continue;
        }
        Instantiate(*accessory->ModelPrefab,
                    {.Parent = placeholder, .Position = placeholder->Position(), .Rotation = placeholder->Rotation()});
    }
}

// The last clothes in key order decide the costume. With none worn, the model's default clothes (else its first
// costume) show again, so that clothes taken off do not stay on the body.
void StuffManager::UpdateClothes(StuffHelper* customHelper, const Shop::Loadout* customLoadout) {
    const Shop::Loadout& loadout = customLoadout ? *customLoadout : Current();
    std::vector<Ref<StuffHelper>> helpers = PlayerHelpers();
    StuffHelper* helper = customHelper ? customHelper : helpers.empty() ? nullptr : helpers.front().Get();
    if (!helper) return;
    const Ref<GameItemClothes> fallback = helper->DefaultClotheses.empty() ? nullptr : helper->DefaultClotheses.front();
    int shown = fallback ? fallback->CostumeIndex : 0;
    // In a new table the body comes before the feet, so body clothes with costume 2 and foot
    // clothes with costume 5 show costume 5. Accessories and empty slots do not cast to clothes
    // and leave the choice alone.
    for (const auto& [key, id] : loadout.Skin) {
        if (const Ref<GameItemClothes> clothes = ItemOf(id).As<GameItemClothes>()) shown = clothes->CostumeIndex;
    }
    for (std::size_t index = 0; index < helper->CompleteCostumes.size(); ++index) {
        const Ref<SceneObject>& costume = helper->CompleteCostumes[index];
        // All costumes are set, not just the chosen one, so the previous one is hidden. An index
        // outside the list leaves every costume hidden.
        if (costume) costume->SetActive(static_cast<int>(index) == shown);
    }
}

void StuffManager::CalculateBonusStats(UpgradeList& upgradeValues) {
    // Bonuses are added up from zero each time; without the reset, every refresh would add the
    // worn skins' values again.
    upgradeValues.ResetBonusValues();
    // The IDs are distinct, so a skin worth 5 that covers three slots adds 5 and not 15.
    for (const int id : Current().GetEquipedSkinIDs()) {
        const Ref<GameItemSkin> skin = ItemOf(id).As<GameItemSkin>();
        if (!skin) continue;
        for (const StatAttribute& attribute : skin->StatAttributes) {
            // A stat that the upgrade list does not have is passed over, and several skins raising
            // the same stat add up.
            if (StatsMas* stat = upgradeValues.GetStatMas(attribute.statType)) stat->bonusvalue += attribute.value;
        }
    }
}

}  // namespace Game::Items
