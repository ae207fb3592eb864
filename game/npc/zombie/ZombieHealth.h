#pragma once

#include "game/Game.h"

namespace Game::Enemy {

/// The health of a zombie. Zombies are no `HitEntity`: they are hurt only through `TakeDamage`, and their deaths reach
/// neither the entity registry nor the experience.
class ZombieHealth final : public Component {
public:
    float maxHealth = 100;
    float currentHealth = 100;
    bool Dead = false;
    Vec3 LastHitDirection;  ///< Of the latest hit that came with a direction.
    Signal<> DiedEvent;

    void TakeDamage(float damage);
    void TakeDamage(float damage, Vec3 direction);
};

}  // namespace Game::Enemy
