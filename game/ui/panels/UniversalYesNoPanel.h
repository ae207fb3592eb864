#pragma once

#include <string>

#include "game/Game.h"

namespace Engine {
class CanvasButton;
class Label;
}  // namespace Engine

namespace Game::UI {

/// The one modal question box: a yes/no question with a header and a message, or a message with a single confirm
/// button and a close cross. While it is open the game stands still, unless something else had stopped it already;
/// closing it resumes only what it stopped.
class UniversalYesNoPanel final : public Component {
public:
    using Action = Callback<>;

    Ref<SceneObject> Content;        ///< Shown and hidden as a whole.
    Ref<SceneObject> HeaderContent;  ///< The header's strip.
    Ref<Label> HeaderText;
    Ref<Label> MessageText;
    Ref<CanvasButton> YesButton;
    Ref<CanvasButton> NoButton;
    Ref<SceneObject> watchAdIcon;  ///< The watch-a-video mark on the Yes button.
    Ref<SceneObject> CrossButton;  ///< Closes a message.

    /// The latest to be made; none when the scene has none.
    static Ref<UniversalYesNoPanel> Instance() { return instance; }

    /// The question form. `IsNOtWatchAdPopup` false is a watch-a-video offer, whose buttons trade places.
    void DisplayOffer(const std::string& header, const std::string& message, Action onYesAction, Action onNoAction,
                      bool disableYesBitton, bool IsNOtWatchAdPopup);
    /// A question without header or No action, Yes clickable.
    void DisplayOffer(const std::string& message, Action onYesAction);
    /// The message form: a centred confirm button, shown when `showYes`, and the close cross.
    void DisplayMessage(const std::string& header, const std::string& message, Action onYesAction, bool showYes);

    /// Runs the Yes action, which decides whether the dialog closes.
    void YesClick();
    /// Runs the No action and closes.
    void NoClick();
    void HidePanel();

    bool IsOpen() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetHeader(const std::string& header);
    void Freeze();

    static inline Ref<UniversalYesNoPanel> instance;

    Vec3 YesButtonPos;  ///< The buttons' authored anchored positions, z 0.
    Vec3 NoButtonPos;
    Action currentYesAction;
    Action currentNoAction;
    bool timeWasFrozen = false;  ///< This dialog stopped the game.
};

}  // namespace Game::UI
