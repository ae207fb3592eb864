#pragma once

#include "game/Game.h"

namespace Engine {
class Graphic;
}

namespace Game::GlobalComponent {

class InGameLogManager;

/// A shade behind the message feed that fades in while lines are shown and out when none are, so that light lines
/// read over a bright sky and an empty feed leaves the view clear. It fades in real time.
class FeedBackdrop final : public Component {
public:
    Ref<Graphic> Backdrop;
    Ref<InGameLogManager> Feed;
    float FadeSpeed = 4;  ///< Alpha a second.

private:
    void OnFrame() override;
};

}  // namespace Game::GlobalComponent
