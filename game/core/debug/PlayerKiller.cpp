/*
 * Kills the player through the target that `PlayerManager` reports, asked for anew on each kill
 * because it can change during play. The build kind decides the button alone; the key is polled
 * every frame.
 */
#include "game/core/debug/PlayerKiller.h"

#include "engine/core/BuildKind.h"
#include "engine/input/PlatformInput.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/PlayerManager.h"

namespace Game {

void PlayerKiller::OnCreate() {
    if (KillButton) KillButton->SetActive(BuildKind::IsDevelopment());
}

void PlayerKiller::OnFrame() {
    if (PlatformInput::KeyWentDown(KillKey)) KillPlayer();
}

void PlayerKiller::KillPlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    if (const Ref<HitEntity> target = players->PlayerAsTarget()) target->Die();
}

}  // namespace Game
