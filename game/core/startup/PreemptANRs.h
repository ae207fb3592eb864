#pragma once

#include "game/Game.h"

namespace Game {

/// Starts the platform's watchdog that reports a main thread that no longer answers, and keeps it for the whole run.
class PreemptANRs final : public Component {
public:
    /// A developer's button: blocks the main thread long enough for the watchdog to report it.
    void OnTestButtonClicked();

private:
    void OnFirstFrame() override;
};

}  // namespace Game
