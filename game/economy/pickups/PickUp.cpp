#include "game/economy/pickups/PickUp.h"

#include "engine/physics/Collider.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/economy/pickups/PickUpManager.h"

namespace Game::PickUps {

namespace {

void ShowButton(bool shown, bool videoMark) {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->GetWeaponButton) return;
    SceneObject& button = *interactions->GetWeaponButton;
    button.SetActive(shown);
    if (shown && button.GetTransform().ChildCount() > 0) {
        button.GetTransform().Child(0).GetObject().SetActive(videoMark);
    }
}

}  // namespace

void PickUp::OnCreate() {
    slowUpdateProc = SlowUpdateProc({Ref<Tracked>(this), [this] { ReturnIfOutOfSectors(); }}, CheckPeriod);
}

void PickUp::Init() {
    characterSensor = nullptr;
    tempCollider = nullptr;
}

void PickUp::DeInit() {
    Withdraw();
    PickUpManager::OnPickupReturned(*this);
}

void PickUp::OnFrame() {
    if (RotateCenter) RotateCenter->SetRotation(AngleAxis(SpinPerFrame, Axis::Up) * RotateCenter->Rotation());
}

void PickUp::OnPhysicsStep() {
    // A collider switched off leaves the trigger without an exit, as the player's sensor does when he takes a seat:
    // the offer goes with it, and the sensor, switched on again inside, is offered it afresh.
    if (characterSensor && !(tempCollider && tempCollider->IsRunning())) Withdraw();
    slowUpdateProc.ProceedOnPhysicsStep();
}

void PickUp::ReturnIfOutOfSectors() {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    if (!sectors || sectors->IsInActiveSector(GetTransform().Position())) return;
    if (!PoolManager::Instance().ReturnToPool(GetObject())) Destroy(GetObject());
}

// ---- The button

void PickUp::OnTriggerEnter(Collider& other) {
    if (const Ref<CharacterSensor> sensor = other.Find<CharacterSensor>()) Offer(other, *sensor);
}

// A second pick-up takes the button over once the first is gone.
void PickUp::OnTriggerStay(Collider& other) {
    if (PlayerInteractionsManager::weaponPickupTrigger) return;
    if (const Ref<CharacterSensor> sensor = other.Find<CharacterSensor>()) Offer(other, *sensor);
}

void PickUp::OnTriggerExit(Collider& other) {
    if (other.Find<CharacterSensor>()) Withdraw();
}

void PickUp::Offer(Collider& other, CharacterSensor& sensor) {
    PlayerInteractionsManager::weaponPickupTrigger = true;
    characterSensor = sensor;
    tempCollider = other;
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        interactions->pickup = this;
    }
    ShowButton(true, pickOnVideoAd);
}

// Only the pick-up that holds the button lets it go, so leaving one does not hide another's offer.
void PickUp::Withdraw() {
    characterSensor = nullptr;
    tempCollider = nullptr;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->pickup && interactions->pickup != this) return;
    PlayerInteractionsManager::weaponPickupTrigger = false;
    if (interactions) interactions->pickup = nullptr;
    ShowButton(false, false);
}

void PickUp::PickUpThing() {
    if (!characterSensor) return;
    Withdraw();
    TakePickUp();
}

void PickUp::TakePickUp() {
    PickUpManager::Instance().OnTakedPickup(*this);
    if (!PoolManager::Instance().ReturnToPool(GetObject())) Destroy(GetObject());
}

}  // namespace Game::PickUps
