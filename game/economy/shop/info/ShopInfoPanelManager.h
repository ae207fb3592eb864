#pragma once

#include <vector>

#include "game/Game.h"
#include "game/economy/items/ItemsTypes.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopCategory;
class ShopInfoPanel;
class ShopItem;

/// Chooses the information panel for the selected item's kind, and covers an item whose level or VIP requirement is
/// not met with the blocked overlay.
class ShopInfoPanelManager final : public Component {
public:
    Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    std::vector<Ref<ShopInfoPanel>> InfoPanelsPrefabs;
    Color ReqSatisfiedColor = Colors::White;
    Color ReqNotSatisfiedColor = Colors::Red;
    Ref<SceneObject> BlockedItemPanel;
    Ref<Image> VIPImage;
    Ref<Label> LvlText;
    Ref<ShopCategory> currentItemCategory;  ///< The VIP category and item to jump to.
    Ref<ShopItem> currentShopItem;

    /// The stored manager, else the one in the scene.
    static Ref<ShopInfoPanelManager> Instance();

    /// Once: shows the default panel.
    void Init();
    void ShowItemInfo(Items::GameItem& item, bool bought);
    Ref<ShopInfoPanel> GetPanelByType(Items::ItemsTypes type) const;
    void ShowBlockedItemPanel(const Items::GameItem& item, bool bought);
    void JumpToVIP();
    void FixPanelRect();

    Ref<ShopInfoPanel> CurrentPanel() const { return currInfoPanel; }

private:
    void OnDestroy() override;

    static inline Ref<ShopInfoPanelManager> instance;
    Ref<SceneObject> currPanelGO;
    Ref<ShopInfoPanel> currInfoPanel;
    bool inited = false;
};

}  // namespace Game::Shop
