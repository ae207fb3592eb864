#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class ScrollView;
}

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopCategory;
class ShopItem;

/// The tutorial's pointers on the shop screen, for a task that asks the player to buy an item: the category strip
/// keeps only the target's category (and money's), and a moving highlight leads from the category to the item and
/// then to the buy button.
class UIHighlightsManager final : public Component {
public:
    std::vector<Ref<SceneObject>> m_ShopButtons;
    Ref<ScrollView> scrollSnap;  ///< The category strip.
    Ref<SceneObject> m_ExitShopButton;
    Ref<SceneObject> m_BuyShopButton;
    Ref<SceneObject> m_DinamicHighLights;

    static Ref<UIHighlightsManager> Instance() { return instance; }
    static bool InstanceExist() { return static_cast<bool>(instance); }

    /// Leads to this item; none shows every category again.
    void SetTargetItem(Items::GameItem* gameItem);
    void ActivateShopButtonsHighlights(bool value);
    void ActivateExitShopButtonsHighlights(bool value);
    void ActivateBuyShopButtonsHighlights(bool value);
    void ActivateDinamicHighLight(bool value);
    void SetPositionDinamicHighLight(Vec3 pos);

    Ref<ShopCategory> TargetCategory() const { return m_TargetShopCategory; }
    Ref<ShopItem> TargetItem() const { return m_TargetShopItem; }

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnFrame() override;
    /// Where the highlight goes this frame; false when it should not show.
    bool Lead();

    static inline Ref<UIHighlightsManager> instance;
    Ref<ShopCategory> m_TargetShopCategory;
    Ref<ShopItem> m_TargetShopItem;
};

}  // namespace Game::Shop
