#pragma once

namespace Game {

/// The story mode of scripted missions.
class StoryModeController {
public:
    /// Set by the main menu's choice of mode.
    static inline bool isStoryMode = false;
};

}  // namespace Game
