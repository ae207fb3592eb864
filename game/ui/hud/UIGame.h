#pragma once

#include "game/Game.h"

namespace Game::UI {

/// The game screen: the panels that the rules open.
class UIGame final : public Component {
public:
    Ref<SceneObject> FreeGoldPanel;  ///< The rewarded free offer.

    /// The stored screen, else the one in the scene; none when there is none.
    static Ref<UIGame> Instance() {
        if (!instance) instance = FindInScene<UIGame>();
        return instance;
    }

private:
    void OnCreate() override { instance = this; }

    static inline Ref<UIGame> instance;
};

}  // namespace Game::UI
