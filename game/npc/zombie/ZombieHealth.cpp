/*
 * Subtracts damage until health runs out, then sets the dead flag before raising the event, so a
 * handler that deals more damage returns at once.
 */
#include "game/npc/zombie/ZombieHealth.h"

namespace Game::Enemy {

void ZombieHealth::TakeDamage(float damage) {
    if (Dead) return;
    currentHealth -= damage;
    if (currentHealth > 0) return;
    currentHealth = 0;
    Dead = true;
    DiedEvent.Raise();
}

void ZombieHealth::TakeDamage(float damage, Vec3 direction) {
    LastHitDirection = direction;
    TakeDamage(damage);
}

}  // namespace Game::Enemy
