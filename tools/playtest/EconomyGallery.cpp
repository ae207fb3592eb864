// Pictures of money and pick-ups in the city, played through the keys and the screen as a player would.
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/economy/pickups/ATMLoot.h"
#include "game/economy/profile/PlayerInfoManager.h"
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
            const Ref<SceneObject> button = FindObject("UI/Canvas/Game/Controls/Character/OnGroundControls/PickUp");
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

/// A police officer's shot: the screen darkens, the message is typed and the camera circles the body.
class Officer final : public Game::HitEntity {};

/// The hero, kept from before his death: his object is off while he lies as a ragdoll.
Ref<Game::Player> theHero;

void KilledByThePolice(Harness::Stage& stage) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    Game::Character::PlayerInfoManager::SetMoney(1500);
    Officer& officer = SceneObject::Create("Officer").Add<Officer>();
    officer.Faction = Game::Factions::Faction::Police;
    theHero = FindInScene<Game::Player>();
    Game::Player& hero = *theHero;
    hero.OnHit(Game::DamageType::Bullet, officer, 10'000, hero.GetTransform().Position(), Vec3(0, 0, 1));
    stage.AdvanceSeconds(1.4);
}

/// Back on his feet at the police station, the fee in the feed and off the cash.
void AwakeAtTheStation(Harness::Stage& stage) {
    (void)stage.AdvanceUntil([] { return !theHero->Dead; }, 10);
    stage.AdvanceSeconds(0.8);
}

/// The cash machine by the hospital under the drill, its bar filling at the top of the screen.
void CashMachineDrilling(Harness::Stage& stage) {
    const Ref<Game::PickUps::ATMLoot> machine = FindInScene<Game::PickUps::ATMLoot>();
    Game::HitEntity& body = *machine->Find<Game::HitEntity>();
    body.OnHit(Game::DamageType::MeleeHit, FindInScene<Game::Player>(), 10,
               machine->GetTransform().Position() + Vec3(0, 1, 0), Vec3(0));
    stage.AdvanceSeconds(3);
}

/// Further along, the machete spins over its glow, and the button offers it.
void MacheteOffered(Harness::Stage& stage) {
    Harness::Fingers fingers(stage);
    const Game::Player& hero = *FindInScene<Game::Player>();
    fingers.PressKey(Key::W);
    (void)stage.AdvanceUntil(
        [&] {
            const Ref<SceneObject> machete = FindObject("WeaponPickup103(Clone)");
            return machete && Distance(machete->GetTransform().Position(), hero.GetTransform().Position()) < 2.2f;
        },
        6);
    fingers.ReleaseKey(Key::W);
    stage.AdvanceSeconds(0.5);
}

const bool death = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"death-screen", KilledByThePolice}, {"death-respawn-at-the-station", AwakeAtTheStation}},
});

const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"pickups-ahead-of-the-start", PickUpsAhead},
                 {"pickup-offered", PickUpOffered},
                 {"pickup-taken", PickUpTaken},
                 {"cash-machine-drilling", CashMachineDrilling},
                 {"pickup-machete-offered", MacheteOffered}},
});

}  // namespace
}  // namespace Playtest
