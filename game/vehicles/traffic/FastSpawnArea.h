#pragma once

#include "game/Game.h"

namespace Game {

/// A trigger volume where transforming cars come quickly: while the player stays in one, the traffic manager lets
/// the next transformer follow after a second.
class FastSpawnArea final : public Component {
public:
    static constexpr float dt =
        1;  ///< Seconds after the player's last moment in an area that he still counts as in it.

    bool DebugLog = false;

    static bool PlayerInArea();
    /// Forgets the player's last visit, as a new scene does.
    static void Reset() { lastTimeTriggerStay = 0; }

private:
    void OnTriggerStay(Collider& other) override;

    static inline float lastTimeTriggerStay = 0;  ///< Game time; 0 until the player first enters an area.
};

}  // namespace Game
