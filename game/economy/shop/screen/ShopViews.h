#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "game/Game.h"

namespace Engine {
class CanvasButton;
class CanvasRect;
class Image;
class Label;
}  // namespace Engine

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// A view of one catalogue entry on the shop screen: its back plate and its icon.
class ShopElement : public Component {
public:
    Ref<Items::GameItem> GameItem;
    Ref<Image> Back;
    Ref<Image> Icon;
    Ref<Label> Caption;  ///< The item's shop name, under its picture.

    virtual void OnClick() {}
    /// The icon shows the item's shop picture, and the caption its name.
    virtual void SetUP();

protected:
    ShopElement() = default;
    ShopElement(const ShopElement&) = default;
};

/// A category tab, with the list of the items under its heading.
class ShopCategory final : public ShopElement {
public:
    Ref<SceneObject> Container;        ///< The category's list, shown while the category is the active one.
    Ref<CanvasRect> ContainerContent;  ///< Where the list's item views lie.
    Ref<SceneObject> StorePanel;

    /// Also hides the list.
    void SetUP() override;
    /// Makes this the shop's category.
    void OnClick() override;
    void openStorePanel();
};

/// An item view in a category's list.
class ShopItem final : public ShopElement {
public:
    Ref<Image> SaleImage;                       ///< The sale badge.
    Ref<Label> SaleText;                        ///< The discount on the badge.
    std::shared_ptr<const Sprite> rectangleBG;  ///< The button's own sprite, as it woke.
    std::shared_ptr<const Sprite> suitSprite;
    Ref<CanvasButton> shopItem;
    Ref<SceneObject> EquipButton;  ///< The equipped mark.

    static Ref<ShopItem> Instance() { return instance; }

    /// Shows the sale badge while the item is on sale today.
    void CheckSale();
    void OnClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    static inline Ref<ShopItem> instance;
};

/// One highlighted image among others, for a category tab's lit state.
class ShopCatagoriesSelected final : public Component {
public:
    std::vector<Ref<SceneObject>> OtherImages;
    Ref<SceneObject> CurrentImage;

    void SelectImage();
};

}  // namespace Game::Shop
