// The gameplay screen with the car radio on.
#include "game/core/sound/radio/RadioManager.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

void SwitchTheRadioOn(Harness::Stage& stage) {
    if (const Engine::Ref<Game::RadioManager> radio = Game::RadioManager::Instance()) radio->EnableRadio();
    stage.AdvanceFrames(2);
}

const bool added = AddToGallery({"GamePlay", {{"radio-panel", SwitchTheRadioOn}}});

}  // namespace
}  // namespace Playtest
