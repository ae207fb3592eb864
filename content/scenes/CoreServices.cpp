/*
 * Gives each manager a scene object of its own, save that the waiting panel's controller shares
 * the quality manager's, then adds sounds, music and pause screen. GamePlay's Build calls it
 * before StashCity, which reaches the stash manager through its Instance().
 */
#include "content/scenes/CoreServices.h"

#include "content/panels/PausePanel.h"
#include "content/sounds/Music.h"
#include "content/sounds/OneShotSounds.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/quality/WaitingPanelController.h"
#include "game/core/sectors/StashManager.h"
#include "game/core/startup/GameManager.h"

namespace Content::Scenes {

void AddCoreServices() {
    SceneObject::Create("GameManager").Add<GameManager>();
    SceneObject::Create("PoolManager").Add<PoolManager>();
    SceneObject::Create("StashManager").Add<StashManager>();
    SceneObject& quality = SceneObject::Create("QualityManager");
    quality.Add<QualityManager>();
    quality.Add<WaitingPanelController>();
    Sounds::AddPointSounds();
    Music::AddMusicPlayer();
    Panels::AddPauseScreen();
}

}  // namespace Content::Scenes
