#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {

class HitEntity;

namespace Enemy {
class SmartHumanoidController;
}

/// The trigger through which a combat NPC notices the damageable things around it. A body of several colliders (a
/// capsule, an arm, a head) is one target: it is noticed when the first of them comes in and forgotten only once the
/// last of them has left. The sensors that others carry are no part of their bodies, and are not seen.
class NPCSensor final : public Component {
public:
    bool DebugLog = false;
    Ref<Enemy::SmartHumanoidController> SmartNpcController;

    /// How many colliders of `entity` (taken as the body a body part belongs to) are inside now.
    int CollidersInside(const HitEntity& entity) const;

private:
    struct Inside {
        Ref<Collider> Part;
        Ref<HitEntity> Entity;  ///< What the part stood for when it came in.
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Switched off, it hears no exits: whatever is inside when it comes back enters afresh.
    void OnDisable() override { inside.clear(); }
    bool Listening() const;

    std::vector<Inside> inside;
};

}  // namespace Game
