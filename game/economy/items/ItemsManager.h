#pragma once

#include <map>

#include "game/economy/items/GameItem.h"

namespace Game::Items {

/// The catalogue: every item below this object, by ID.
class ItemsManager final : public Component {
public:
    bool ShowDebug = false;
    std::map<int, Ref<GameItem>> Items;

    /// The manager set when it woke, else the one in the scene; none when the scene has none.
    static Ref<ItemsManager> Instance();

    /// Once: collects the items below in hierarchy order and initialises each.
    void Init();
    /// None for an ID that no item has.
    Ref<GameItem> GetItem(int id) const;
    /// A clashing ID is replaced once by one made for this run; a second clash leaves the item out.
    bool AddItem(GameItem& item);
    void GenerateID(GameItem& item) const;

private:
    void OnCreate() override { instance = this; }
    void AssembleGameitems();

    static inline Ref<ItemsManager> instance;
    bool inited = false;
};

}  // namespace Game::Items
