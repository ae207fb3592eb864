#pragma once

#include "game/Game.h"

namespace Game {

/// The switch for the game's own debug output: every subsystem asks `EnableDebugLogs` before it writes a debug line.
class EnableDisableDebugsLogs final : public Component {
public:
    bool EnableGameDebugLogs = false;  ///< Set on the scene object; off on one made by code.

    /// The stored switch, else the one in the scene, else a new object "EnableDisableDebugsLogs" that carries one.
    static EnableDisableDebugsLogs& Instance();

    static bool EnableDebugLogs() { return Instance().EnableGameDebugLogs; }

private:
    void OnCreate() override { instance = this; }

    static inline Ref<EnableDisableDebugsLogs> instance;
};

}  // namespace Game
