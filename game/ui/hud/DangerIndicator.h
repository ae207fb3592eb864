#pragma once

#include <string>

#include "game/Game.h"

namespace Game::UI {

/// The blinking warning panel of the game screen, with one message at a time.
class DangerIndicator final : public Component {
public:
    Ref<SceneObject> Panel;  ///< Switched on while a warning shows.

    /// The stored indicator, else the one in the scene; none when there is none.
    static Ref<DangerIndicator> Instance() {
        if (!instance) instance = FindInScene<DangerIndicator>();
        return instance;
    }

    /// Shows the message, unless a warning already shows.
    void Activate(std::string text) {
        if (shown) return;
        shown = true;
        message = std::move(text);
        if (Panel) Panel->SetActive(true);
    }
    void Deactivate() {
        if (!shown) return;
        shown = false;
        if (Panel) Panel->SetActive(false);
    }

    bool IsShown() const { return shown; }
    const std::string& Message() const { return message; }

private:
    void OnCreate() override { instance = this; }

    static inline Ref<DangerIndicator> instance;

    bool shown = false;
    std::string message;
};

}  // namespace Game::UI
