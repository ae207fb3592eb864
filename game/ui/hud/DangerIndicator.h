#pragma once

#include <string>

#include "game/Game.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game::UI {

/// The blinking warning panel of the game screen, with one message at a time: its image pulses between two alphas
/// while it shows.
class DangerIndicator final : public Component {
public:
    Ref<SceneObject> Panel;  ///< Carries the pulsing image; switched on while a warning shows.
    Ref<Label> Text;
    float Duration = 1;  ///< Real seconds of one fade, up or down.
    float MaxAlpha = 1;
    float MinAlpha = 0;
    bool IsActive = false;

    /// The stored indicator, else the one in the scene; none when there is none.
    static Ref<DangerIndicator> Instance() {
        if (!instance) instance = FindInScene<DangerIndicator>();
        return instance;
    }

    /// Shows the message, unless a warning already shows.
    void Activate(std::string text);
    void Deactivate();

    bool IsShown() const { return IsActive; }
    const std::string& Message() const { return message; }

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<DangerIndicator> instance;

    Ref<Image> panelImage;
    bool increase = true;  ///< The alpha is rising.
    std::string message;
};

}  // namespace Game::UI
