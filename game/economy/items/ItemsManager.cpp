/*
 * Builds the catalogue that other code looks items up in by ID. Init runs once, gathers the items
 * below this object and passes each through AddItem, which settles its ID before the item's own
 * Init runs. GetItem then answers from that map, so before Init it finds nothing that AddItem has
 * not put there.
 */
#include "game/economy/items/ItemsManager.h"

#include "engine/core/Log.h"

namespace Game::Items {

Ref<ItemsManager> ItemsManager::Instance() {
    if (!instance) instance = FindInScene<ItemsManager>();
    return instance;
}

void ItemsManager::Init() {
    if (inited) return;
    inited = true;
    instance = this;
    AssembleGameitems();
}

void ItemsManager::AssembleGameitems() {
    Items.clear();
    for (const Ref<GameItem>& item : FindAllInChildren<GameItem>()) {
        // The ID has to be final before the item's Init, since a power-up builds the keys of its
        // stored times from it.
        AddItem(*item);
        item->Init();
    }
}

Ref<GameItem> ItemsManager::GetItem(int id) const {
    if (ShowDebug) {
        for (const auto& [key, item] : Items) {
            Log::Info("{} {} {}", key, item ? item->ShopVariables.Name : "", item ? "" : "empty");
        }
    }
    const auto found = Items.find(id);
    return found == Items.end() ? nullptr : found->second;
}

bool ItemsManager::AddItem(GameItem& item) {
    if (Items.contains(item.ID)) {
        if (ShowDebug) {
            Log::Warning("{} - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.", item.ShopVariables.Name);
        }
        // An object with serial 12 gets ID -12, so the item that came first keeps the contested
        // ID.
        GenerateID(item);
        if (Items.contains(item.ID)) {
            if (ShowDebug) Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", item.ShopVariables.Name);
            return false;
        }
    }
    Items[item.ID] = item;
    if (ShowDebug) Log::Info("{} Added item name : {}", item.ID, item.GetObject().Name());
    return true;
}

// The object's serial is unique while the scene runs; negative, so it never meets an authored ID.
void ItemsManager::GenerateID(GameItem& item) const {
    item.ID = -static_cast<int>(item.GetObject().Id().Serial);
}

}  // namespace Game::Items
