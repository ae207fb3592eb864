/*
 * Plays and stops a list of particle systems in answer to game events. The base class starts from
 * a stopped state, then lets a subclass join its events through SetTriggerEvent; on destruction it
 * stops the particles and calls UnsetTriggerEvent to leave them. The flying variant listens to the
 * player's animator and to the player, looking both up through PlayerManager each time.
 */
#include "game/weapons/effects/TriggerableVFX.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"

namespace Game::Weapons {

void TriggerableVFX::OnFirstFrame() {
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    if (ShowDebug && GameManager::ShowDebugs) Log::Info("{}: particles on", GetObject().Name());
    for (const Ref<ParticleSystem>& particles : ParticleSystems) {
        if (particles) particles->Play();
    }
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug && GameManager::ShowDebugs) Log::Info("{}: particles off", GetObject().Name());
    for (const Ref<ParticleSystem>& particles : ParticleSystems) {
        if (particles) particles->Stop();
    }
}

namespace {

// Gives none without a manager; callers then skip the player's part and carry on.
Ref<Player> DefaultPlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->DefaulPlayer() : nullptr;
}

Ref<AnimationController> DefaultAnimator() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->AnimationController : nullptr;
}

}  // namespace

// Replaces the base version without calling it, so nothing is stopped here. A flight already under
// way has sent its start event before this object listens, hence the direct check.
void VFXTriggerableOnFly::OnFirstFrame() {
    if (const Ref<Player> player = DefaultPlayer(); player && player->IsFlying()) StartVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    if (const Ref<AnimationController> animator = DefaultAnimator()) {
        animator->StartSuperFlyEvent.Add(this, &TriggerableVFX::StartVFX);
        animator->StopSuperFlyEvent.Add(this, &TriggerableVFX::StopVFX);
    }
    if (const Ref<Player> player = DefaultPlayer()) {
        player->PlayerDisableEvent.Add(this, &TriggerableVFX::StopVFX);
        // Enabling stops the particles as well: a player switched on again shows none until the
        // next StartSuperFlyEvent.
        player->PlayerEnableEvent.Add(this, &TriggerableVFX::StopVFX);
    }
}

// Must mirror SetTriggerEvent pair for pair, or a handler added there would stay subscribed after
// this object is gone.
void VFXTriggerableOnFly::UnsetTriggerEvent() {
    if (const Ref<AnimationController> animator = DefaultAnimator()) {
        animator->StartSuperFlyEvent.Remove(this, &TriggerableVFX::StartVFX);
        animator->StopSuperFlyEvent.Remove(this, &TriggerableVFX::StopVFX);
    }
    if (const Ref<Player> player = DefaultPlayer()) {
        player->PlayerDisableEvent.Remove(this, &TriggerableVFX::StopVFX);
        player->PlayerEnableEvent.Remove(this, &TriggerableVFX::StopVFX);
    }
}

}  // namespace Game::Weapons
