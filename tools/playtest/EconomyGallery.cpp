// Pictures of money and pick-ups in the city, played through the keys and the screen as a player would.
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

/// The trail of cash, the first-aid kit and the energy can ahead of the start, seen past the hero's shoulder.
void PickUpsAhead(Harness::Stage& stage) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    stage.AdvanceSeconds(0.5);
}

/// Standing in the first cash: the pick-up button is offered.
void PickUpOffered(Harness::Stage& stage) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    (void)stage.AdvanceUntil(
        [] {
            const Ref<SceneObject> button = FindObject("UI/Canvas/Game/HUD/PickUp");
            return button && button->IsSwitchedOn();
        },
        4);
    fingers.ReleaseKey(Key::W);
    stage.AdvanceSeconds(0.4);
}

/// Just after the tap: the feed tells the cash, and the badge has counted it.
void PickUpTaken(Harness::Stage& stage) {
    PickUpOffered(stage);
    Harness::Fingers fingers(stage);
    // The button's centre, 760 and 420 canvas units from the bottom right, on a canvas 1080 units high.
    fingers.Tap({1280 - 760 * 720 / 1080.0f, 420 * 720 / 1080.0f});
    stage.AdvanceSeconds(0.6);
}

const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"pickups-ahead-of-the-start", PickUpsAhead},
                 {"pickup-offered", PickUpOffered},
                 {"pickup-taken", PickUpTaken}},
});

}  // namespace
}  // namespace Playtest
