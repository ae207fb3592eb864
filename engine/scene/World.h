#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/System.h"

namespace Engine {

struct Runtime;

struct WorldOptions {
    std::uint64_t Seed = 1;
    std::filesystem::path DataFolder;  ///< Where preferences and screenshots are kept.
};

/// One run of the game: its objects, clocks and systems. Only one exists at a time, which is what lets the rest of the
/// engine offer free functions. It knows no window: whoever owns it calls `RunFrame`.
class World {
public:
    explicit World(WorldOptions options = {});
    World(const World&) = delete;

    /// Sends the quit hooks, destroys all objects and then the systems, youngest first.
    ~World();

    /// Throws when there is none.
    static World& Current();

    /// The current world's system of this class, default-constructed on first use. A system that needs another while
    /// it is destroyed asks for that one in its constructor.
    template <std::derived_from<System> T>
    static T& Get() {
        if (T* system = Find<T>()) return *system;
        return Install<T>();
    }

    /// Null if nothing has asked for that system yet.
    template <std::derived_from<System> T>
    static T* Find() {
        return installed<T>;
    }

    /// Makes a system that takes arguments.
    template <std::derived_from<System> T, class... Args>
    static T& Install(Args&&... args) {
        World& world = Current();
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        installed<T> = system.get();
        world.systems.push_back({std::move(system), [] { installed<T> = nullptr; }});
        return *installed<T>;
    }

    const WorldOptions& Options() const { return options; }

    /// Runs a frame that covers `realSeconds`, of which the game catches up on a third of a second at most.
    void RunFrame(double realSeconds);

    /// Tells components and systems that the program went to the background or came back.
    void SetInBackground(bool background);

    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

private:
    friend struct Runtime;

    struct OwnedSystem {
        std::unique_ptr<System> Instance;
        void (*Forget)();
    };

    void RunPhysicsStep();
    void RunPhase(void (System::*phase)());

    template <class T>
    static inline T* installed = nullptr;
    static inline World* current = nullptr;

    WorldOptions options;
    std::unique_ptr<Runtime> runtime;
    std::vector<OwnedSystem> systems;
    bool inBackground = false;
    bool quitRequested = false;
};

}  // namespace Engine
