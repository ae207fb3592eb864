#pragma once

#include "game/Game.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game {
class CharacterSensor;
}

namespace Game::PickUps {

/// A small thing in the world that the player walks into and takes with the pick-up button. Its trigger offers the
/// button while the player's sensor is inside; taking it applies the kind's effect, tells the manager and gives the
/// object back to its pool. It spins for show, and goes back to its pool once its sector is switched off.
class PickUp : public Component, public IInitable {
public:
    static constexpr float CheckPeriod = 2;   ///< Seconds of game time between checks of the sector.
    static constexpr float SpinPerFrame = 1;  ///< Degrees about world up.

    bool pickOnVideoAd = false;  ///< Taking it needs a rewarded video.
    Ref<Transform> RotateCenter;

    /// The pick-up button's action: takes the pick-up for the player whose sensor is inside.
    void PickUpThing();

    void Init() override;
    void DeInit() override;

protected:
    PickUp() = default;
    PickUp(const PickUp&) = default;

    /// The kind's effect; the base tells the manager and gives the object back.
    virtual void TakePickUp();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Offer(Collider& other, CharacterSensor& sensor);
    void Withdraw();
    void ReturnIfOutOfSectors();

    SlowUpdateProc slowUpdateProc;
    Ref<CharacterSensor> characterSensor;  ///< The player's sensor inside the trigger.
    Ref<Collider> tempCollider;            ///< The collider that entered.
};

}  // namespace Game::PickUps
