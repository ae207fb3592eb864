#pragma once

#include <gmock/gmock.h>

#include "game/core/pools/PoolManager.h"
#include "tests/support/WorldTest.h"

namespace Game::Testing {

/// A pooled component that notes what happens to it, in order.
class Recorder : public Component, public IInitable {
public:
    std::vector<std::string> Events;
    int Made = 0;           ///< Which copy this is, counting from 1 in order of making.
    bool FailInit = false;  ///< Throws from `Init`.

    static inline int Copies = 0;

    void Init() override {
        Events.push_back("init");
        if (FailInit) throw std::runtime_error("cannot init");
    }
    void DeInit() override { Events.push_back("deinit"); }

private:
    void OnCreate() override { Made = ++Copies; }
    void OnEnable() override { Events.push_back("enable"); }
    void OnDisable() override { Events.push_back("disable"); }
};

/// Another pooled class, to tell pools apart.
class Puff final : public Component, public IInitable {
public:
    int Inits = 0;

    void Init() override { ++Inits; }
    void DeInit() override {}
};

/// A pooled class that no template carries.
class Spare final : public Component, public IInitable {
public:
    int Inits = 0;

    void Init() override { ++Inits; }
    void DeInit() override {}
};

/// A world with a pool manager and two templates.
class Pools : public Harness::WorldTest {
protected:
    Pools()
        : manager(SceneObject::Create("Pools").Add<PoolManager>()),
          spark(Template("Spark", [](SceneObject& root) { root.Add<Recorder>(); })),
          smoke(Template("Smoke", [](SceneObject& root) { root.Add<Puff>(); })) {
        Recorder::Copies = 0;
    }

    /// The vacant objects of a pool, which are its wrapper's children.
    int Vacant(const SceneObject& prefab) const {
        const PoolManager::PoolConfig* config = manager.GetConfig(prefab);
        return config ? config->Wrapper->GetTransform().ChildCount() : 0;
    }

    std::vector<Ref<SceneObject>> Take(const SceneObject& prefab, int count) {
        std::vector<Ref<SceneObject>> taken;
        for (int take = 0; take < count; ++take) taken.emplace_back(manager.GetFromPool(prefab));
        return taken;
    }

    static std::vector<std::string>& EventsOf(const Ref<SceneObject>& object) {
        return object->Find<Recorder>()->Events;
    }

    PoolManager& manager;
    const SceneObject& spark;
    const SceneObject& smoke;
};

}  // namespace Game::Testing
