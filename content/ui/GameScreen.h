#pragma once

#include "content/Content.h"

namespace Game {
class StatBar;
}

namespace Game::GlobalComponent {
class InGameLogManager;
}

namespace Content::Interface {

/// What the hero and the game's services are wired to.
struct GameScreen {
    Ref<SceneObject> Root;  ///< "UI".
    Ref<Game::StatBar> HealthBar;
    Ref<Game::StatBar> StaminaBar;
    Ref<GlobalComponent::InGameLogManager> Feed;
};

/// The interface of a game scene, "UI/Canvas/Game": the control panels under the thumbs, the health and stamina
/// bars at the top left, money, level and standing at the top right, and the message feed on the left.
GameScreen BuildGameScreen();

/// The column of messages at the top of the game screen, below "HUD": warnings and the progress of what the hero is
/// doing stack down it in the order they were added, each as wide as the column, and only those switched on take
/// room. The HUD itself when it has none.
inline constexpr std::string_view MessageLaneName = "Messages";
SceneObject& MessageLane(SceneObject& hud);

}  // namespace Content::Interface
