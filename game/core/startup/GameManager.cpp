#include "game/core/startup/GameManager.h"

#include "engine/core/FramePacing.h"

namespace Game {

Ref<GameManager> GameManager::Instance() {
    if (!instance) instance = FindInScene<GameManager>();
    return instance;
}

// A look-up that ran before this hook may have stored this manager already; it still sets up.
void GameManager::OnCreate() {
    if (instance && instance != this) return;
    instance = this;
    FramePacing::SetTargetFrameRate(60);
}

void GameManager::OnFirstFrame() {
    FramePacing::SetVerticalSync(false);
}

}  // namespace Game
