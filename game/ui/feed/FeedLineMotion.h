#pragma once

#include "game/Game.h"

namespace Game::GlobalComponent {

/// How a line of the message feed moves once shown: it fades in where it appears, and each line shown after it lifts
/// it one step, so the lines on screen stack upwards, newest at the bottom, in a band as tall as that many steps. At
/// the end of its life it fades out. All in game time, as the feed counts.
class FeedLineMotion final : public Component {
public:
    float Step = 42;           ///< Canvas units between two lines; the height of one.
    float RiseSeconds = 0.2f;  ///< To make room for a new line under it.
    float FadeInSeconds = 0.2f;
    float FadeAfter = 2.5f;  ///< Seconds after appearing.
    float FadeSeconds = 0.5f;

    /// Lifts the line one step above where it is going.
    void MakeRoom();

private:
    void OnEnable() override;
    void OnDisable() override;

    float rising = 0;  ///< Units of lift still to come.
};

}  // namespace Game::GlobalComponent
