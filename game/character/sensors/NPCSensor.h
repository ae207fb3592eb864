#pragma once

#include "game/Game.h"

namespace Game {

namespace Enemy {
class SmartHumanoidController;
}

/// The trigger through which a combat NPC notices the damageable things around it.
class NPCSensor final : public Component {
public:
    bool DebugLog = false;
    Ref<Enemy::SmartHumanoidController> SmartNpcController;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Listening() const;
};

}  // namespace Game
