#pragma once

#include "game/Game.h"

namespace Game::GlobalComponent {

/// How a line of the message feed moves once shown: it drifts up from where it appeared, making room for the next
/// line, and fades out at the end of its life. All in game time, as the feed counts.
class FeedLineMotion final : public Component {
public:
    float RiseSpeed = 96;    ///< Canvas units a second.
    float FadeAfter = 2.5f;  ///< Seconds after appearing.
    float FadeSeconds = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::GlobalComponent
