#pragma once

#include <functional>

#include "game/Game.h"

namespace Game {

/// Covers a change of the view with a short waiting panel: the panel shows for 10 frames, and the change itself is
/// made after the second frame, once the panel is on the screen.
class WaitingPanelController final : public Component {
public:
    static constexpr int ShownFrames = 10;

    Ref<SceneObject> PanelWaiting;

    /// The registered controller, else the first in the scene; none when the scene has none.
    static Ref<WaitingPanelController> Instance();

    void StartWaiting(std::function<void()> callback);

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnAfterFrame() override;

    Routine RunAfterTwoFrames(std::function<void()> callback);

    int timer = 0;  ///< The frame number at which the panel hides; 0 while idle.

    static inline Ref<WaitingPanelController> instance;
};

}  // namespace Game
