#pragma once

#include <gmock/gmock.h>

#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/GameItemSkins.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/weapons/ammo/AmmoManager.h"
#include "tests/support/WorldTest.h"

namespace Game {

/// A catalogue, a shop and the profile, with no player: items are added under the catalogue, then `Open` starts the
/// shop over them as the gameplay scene does.
class EconomyBench : public Harness::WorldTest {
protected:
    EconomyBench() {
        catalogue.SetActive(false);
        reserves.Add<Weapons::AmmoManager>();
        Character::PlayerInfoManager::Instance();
        AdvanceFrames(1);
    }

    template <class Kind>
    Kind& Item(int id, int price = 100, std::function<void(Kind&)> setUp = nullptr) {
        Kind& item = catalogue.AddChild("Item" + std::to_string(id)).Add<Kind>();
        item.ID = id;
        item.ShopVariables.price = price;
        item.ShopVariables.Name = "Item " + std::to_string(id);
        if (setUp) setUp(item);
        return item;
    }

    Shop::ShopManager& Open() {
        catalogue.SetActive(true);
        return shopObject.Add<Shop::ShopManager>();
    }

    static Items::ItemsManager& Catalogue() { return *Items::ItemsManager::Instance(); }

    SceneObject& reserves = SceneObject::Create("AmmoManager");
    SceneObject& catalogue = []() -> SceneObject& {
        SceneObject& root = SceneObject::Create("Items");
        root.Add<Items::ItemsManager>();
        return root;
    }();
    SceneObject& shopObject = SceneObject::Create("Shop");
};

}  // namespace Game
