#pragma once

#include <mutex>

#include "engine/core/Text.h"
#include "game/Game.h"

namespace Game {

/// A base for components of which one lives at a time and survives scene loads. The first one wins; later ones
/// remove their objects. `Instance` finds one in the scene or makes one, and answers none once the one in use was
/// destroyed, which happens as the program ends.
///
/// A class that overrides `OnCreate` or `OnDestroy` calls this class's version first.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (applicationIsQuitting) return nullptr;
        const std::lock_guard hold(lock);
        if (!instance) instance = FindInScene<T>();
        if (!instance) instance = Make();
        return instance;
    }

    static bool InstanceExists() { return bool(instance); }

protected:
    void OnCreate() override {
        if (instance && instance != this) {
            Destroy(GetObject());
            return;
        }
        instance = static_cast<T*>(this);
        GetObject().KeepAcrossScenes();
    }

    // Only the one in use ends the singleton: a duplicate that removes itself leaves the instance alone.
    void OnDestroy() override {
        if (instance != this) return;
        StopRoutines();
        applicationIsQuitting = true;
    }

private:
    static Ref<T> Make() {
        SceneObject& holder = SceneObject::Create("(singleton) " + ClassName(typeid(T)));
        holder.KeepAcrossScenes();
        return holder.Add<T>();
    }

    static inline Ref<T> instance;
    static inline std::recursive_mutex lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace Game
