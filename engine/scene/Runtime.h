#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Clock.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/HookList.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The state of the current world that the scene runtime keeps behind its free functions.
struct Runtime {
    struct TemplateEntry {
        Ref<SceneObject> Root;
        bool Building = false;
    };

    struct Doom {
        Ref<SceneMember> Member;
        double Due;  ///< Game time.
    };

    /// Throws when there is no world.
    static Runtime& Get() { return current ? *current : Fail(); }
    [[noreturn]] static Runtime& Fail();

    HookList& HooksFor(Hook hook) { return hooks[static_cast<int>(hook)]; }

    /// Runs the destructions that are due at the end of this frame, and those that they ask for.
    void DestroyDue();
    void FreeDead();
    /// Destroys every object with its hooks, then frees templates and whatever is left.
    void Clear();

    static inline Runtime* current = nullptr;

    Clock clock;
    std::vector<SceneObject*> roots;  ///< The trees of the scene, oldest first. They own their objects.
    std::map<std::string, TemplateEntry> templates;
    std::array<HookList, 3> hooks{HookList(Hook::PhysicsStep), HookList(Hook::Frame), HookList(Hook::AfterFrame)};
    std::vector<Ref<Component>> firstFrames;      ///< Running components still waiting for their first frame.
    std::vector<Ref<Component>> firstFrameBatch;  ///< Those being served; kept to reuse its memory.
    RoutineScheduler routines{clock};
    DelayedCalls calls;
    std::vector<Doom> doomed;
    std::vector<SceneObject*> deadObjects;  ///< Unlinked trees, freed at the end of the frame.
    std::vector<std::unique_ptr<Component>> deadComponents;
    SceneLoader scenes;
    bool building = false;  ///< While a scene is built, nothing is switched on.
    bool inFrame = false;
};

}  // namespace Engine
