#pragma once

#include "game/Game.h"

namespace Game::Items {

class GameItem;
class GameItemBonus;
class GameItemPack;

/// Turns a request to equip an owned item into what its kind needs: ammunition reloads its reserve, a bonus is
/// applied, a pack gives its contents.
class StuffManager final : public Component {
public:
    /// The manager of the scene; an empty one is made when there is none.
    static StuffManager& Instance();

    void Init();
    /// `equipOnly` makes sure the item is equipped, as loading and gifts do; otherwise the request toggles it. No
    /// item does nothing.
    void EquipItem(GameItem* item, bool equipOnly);
    /// Whether a gift of the item is equipped at once.
    static bool CanEquipInstantly(const GameItem& item, bool onBuy);

private:
    void OnCreate() override { instance = this; }

    void ProceedPatronContainer(GameItem& item);
    void ProceedBonus(GameItem& item);
    void ProceedPack(GameItem& item);

    static inline Ref<StuffManager> instance;
};

}  // namespace Game::Items
