#pragma once

#include "game/Game.h"

namespace Game::Traffic {

/// A metro station that the player can ride from.
class Metro final : public Component {};

/// The metro network: the station the player stands at, and whether the player rides.
class MetroManager final : public Component {
public:
    Ref<Metro> CurrentMetro;
    bool InMetro = false;

    static bool InstanceExists() { return bool(Instance()); }
    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<MetroManager> Instance() {
        if (!instance) instance = FindInScene<MetroManager>();
        return instance;
    }

private:
    void OnCreate() override { instance = this; }

    static inline Ref<MetroManager> instance;
};

}  // namespace Game::Traffic
