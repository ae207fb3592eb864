/*
 * Turns the stick into the world-space vector `move` and plays the sound that goes with it. While
 * MoveToCar is set the steering is handed over to the walk to the vehicle; otherwise the camera
 * gives the directions. The sound step either leaves the shared source to the ordinary footsteps
 * or borrows it for flight, and FlyingSound records that it must be given back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/save/BaseProfile.h"

namespace Game {

void Player::MoveToCarFunction(Vec2 moveInput) {
    if (MoveToCar) {
        WalkToCar(moveInput);
        return;
    }
    Vec3 forward = cam ? cam->Forward() : GetTransform().Forward();
    const Vec3 right = cam ? cam->Right() : GetTransform().Right();
    // Outside flight the view's pitch is dropped and the length restored to one, so looking down
    // does not shorten the stride; in flight the pitch stays, and pushing forward climbs or dives
    // along the view.
    if (defMoveState != MoveState::Fly) forward = Normalized(Flat(forward));
    move = moveInput.y * forward + moveInput.x * right;
    MoveToCarTimer = 0;
    if (agent) agent->SetEnabled(false);
}

// In flight the body's own source plays a wind loop whose pitch and volume grow with speed and height.
void Player::Footsteps() {
    if (defMoveState != MoveState::Fly || !AudioSource || !animController) {
        // The flag limits this reset to the first pass after flight; without it every later pass
        // would stop the source again.
        if (FlyingSound && AudioSource) {
            AudioSource->Stop();
            AudioSource->SetPitch(1);
            AudioSource->SetVolume(BaseProfile::SoundVolume());
            FlyingSound = false;
        }
        Human::Footsteps();
        return;
    }
    const float pace =
        std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    const float height = GetTransform().Position().y / animController->MaxHigh;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> original = players ? players->DefaulPlayer() : nullptr;
    const std::vector<AudioClip>& sounds = original ? original->FlySounds : FlySounds;
    if (!AudioSource->IsPlaying() && !sounds.empty()) {
        AudioSource->SetClip(Random().Pick(sounds));
        AudioSource->Play();
        FlyingSound = true;
    }
    // At pace 0.5 and half of MaxHigh the pitch is 0.5 + 0.75 * 0.25 = 0.6875, and the volume 0.75
    // of the player's setting.
    AudioSource->SetPitch(pace + 0.75f * Square(height));
    AudioSource->SetVolume((pace + Square(height)) * BaseProfile::SoundVolume());
}

}  // namespace Game
