#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "game/Game.h"
#include "game/economy/items/ItemsTypes.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {}  // namespace Game::Shop

namespace Game {
class DialogSlotHelper;
}

namespace Game::Shop {

/// A dialog of the shop that asks which slot an item goes into. Its kinds decide which slots take the item, what
/// picture each slot shows, and what picking or buying a slot does.
class ShopDialogPanel : public Component {
public:
    std::vector<Items::ItemsTypes> DialogPanelTypes;   ///< The kinds of item it serves.
    std::vector<Ref<DialogSlotHelper>> DialogHelpers;  ///< Its slot buttons, in order.

    virtual void ProceedSlot(DialogSlotHelper& /*slot*/) {}
    virtual void BuySlot(DialogSlotHelper& /*slot*/) {}
    virtual bool CheckAvailable(DialogSlotHelper& /*slot*/, Items::GameItem* /*item*/) { return true; }
    virtual bool CheckHighlighted(DialogSlotHelper& /*slot*/, Items::GameItem* /*item*/) { return false; }
    virtual std::shared_ptr<const Sprite> GetImage(DialogSlotHelper& /*slot*/) { return nullptr; }

    /// Refreshes every slot button; a given item becomes the one the dialog is about.
    void UpdatePanel(Items::GameItem* item);
    void UpdatePanel() { UpdatePanel(nullptr); }
    /// Closes the dialog through the shop.
    void Deinit();

    Ref<Items::GameItem> CurrentItem() const { return currItem; }

protected:
    Ref<Items::GameItem> currItem;
};

}  // namespace Game::Shop
