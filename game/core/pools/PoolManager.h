#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "game/core/pools/IInitable.h"
#include "game/core/pools/PoolEventProcessor.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game {

/// Keeps, for each object template, a pool of ready copies that are switched off, so that what comes and goes in the
/// city is recycled rather than made and destroyed. A pool is named after its template, made on first use, refilled
/// in the background one object at a time, and never shrinks.
///
/// Vacant objects are children of their pool's wrapper object under the manager; taken ones are roots until they
/// come back. Components that implement `IInitable` are told of each taking and return.
class PoolManager final : public Component {
public:
    struct PoolConfig {
        Ref<const SceneObject> Prefab;
        int InitialCount = 2;    ///< Objects made with the pool.
        int MaximumCount = 100;  ///< Most objects of the pool, in use and vacant together.
        /// The template's component classes that implement `IInitable`, each once, in the template's order.
        std::vector<std::type_index> InitableComponents;
        Ref<SceneObject> Wrapper;  ///< Holds the vacant objects; named after the template with "_Pool".
        int ItemsInUse = 0;
    };

    struct PoolFillRequest {
        std::vector<Ref<SceneObject>>* VacantObjects = nullptr;
        PoolConfig* Config = nullptr;
        int ToFillCount = 0;  ///< Objects still wanted.
    };

    using PoolEvent = PoolEventProcessor::PoolEvent;

    bool IsDebug = false;  ///< Keep a table of the objects in use and when they were taken.
    /// The objects in use at the latest debug report.
    std::vector<Ref<SceneObject>> DebugArray;

    /// The manager in the scene. Throws when there is none.
    static PoolManager& Instance();
    /// The same, or none when the scene has none, for what does without pools. Kept once found: things taken and
    /// given back ask at every turn, and a search walks the whole city.
    static Ref<PoolManager> Find();

    /// Makes the template's pool with this many objects, unless a pool of its name exists.
    void InitPoolingPrefab(const SceneObject& prefab, int initialCount);
    void InitPoolingPrefab(const Component& prefab, int initialCount) {
        InitPoolingPrefab(prefab.GetObject(), initialCount);
    }

    /// Takes a copy of the template, making its pool with 2 objects on first use. The copy is switched on, placed and
    /// told `Init`. Throws when the pool cannot give one.
    SceneObject& GetFromPool(const SceneObject& prefab, Vec3 position, Quat rotation);
    SceneObject& GetFromPool(const SceneObject& prefab) { return GetFromPool(prefab, Vec3(0), NoRotation); }

    /// The same, answering the copy's counterpart of a component of the template.
    template <std::derived_from<Component> T>
    T& GetFromPool(const T& prefab, Vec3 position = Vec3(0), Quat rotation = NoRotation) {
        return ComponentOf<T>(GetFromPool(prefab.GetObject(), position, rotation));
    }
    /// The same for a template that carries a `T`.
    template <std::derived_from<Component> T>
    T& GetFromPool(const SceneObject& prefab) {
        return GetFromPool(ComponentOf<T>(prefab));
    }

    /// Takes from the pool of that name, which must exist.
    SceneObject& GetFromPoolNotInitable(const std::string& name, Vec3 position, Quat rotation);
    template <std::derived_from<Component> T>
    T& GetFromPoolNotInitable(const std::string& name, Vec3 position, Quat rotation) {
        return ComponentOf<T>(GetFromPoolNotInitable(name, position, rotation));
    }

    /// Gives a taken object back: before-return callbacks, switched off, `DeInit`, then vacant under its wrapper.
    /// Answers true for an object that is now vacant or on its way back, false for one that no pool holds.
    bool ReturnToPool(const Ref<SceneMember>& pooled);

    /// Gives the object back after that many seconds of game time, unless it has come back before then. Answers
    /// whether it was in use and the wait began.
    bool ReturnToPoolWithDelay(const Ref<SceneMember>& pooled, float seconds);

    /// Registers a callback for the object's return from its current taking. False for an object not in use.
    bool AddBeforeReturnEvent(const Ref<SceneMember>& pooled, PoolEvent callback);

    /// The template of a taken object; none for anything else.
    Ref<const SceneObject> PrefabOf(const Ref<SceneObject>& object) const;

    /// Null when there is no such pool. The pointer lasts as long as the manager.
    const PoolConfig* GetConfig(const SceneObject& prefab) const { return GetConfig(prefab.Name()); }
    const PoolConfig* GetConfig(const std::string& name) const;

    /// Fills `found` from its start with the `T` of each taken object that has one, in taking order; answers how
    /// many it wrote.
    template <class T>
    int GetItemInUse(std::span<Ref<T>> found) const {
        std::size_t written = 0;
        for (const auto& [object, use] : tables->itemsInUse) {
            if (written == found.size()) break;
            if (!object) continue;
            if (Ref<T> match = object->template Find<T>()) found[written++] = match;
        }
        return static_cast<int>(written);
    }

    /// Objects made by all pools so far.
    int TotalItemsCount() const { return tables->TotalItemsCount; }
    /// Objects taken from all pools now.
    int ItemInUseCount() const { return tables->ItemInUseCount; }

private:
    struct InUse {
        PoolConfig* Config = nullptr;
        std::vector<Ref<SceneObject>>* VacantObjects = nullptr;
        std::uint64_t Taking = 0;  ///< Tells this taking from the object's later ones.
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    Transform& WrapperOf(PoolConfig& config);
    void MakeObject(std::vector<Ref<SceneObject>>& vacant, PoolConfig& config);
    int Refill(PoolFillRequest& request);
    void AutoFill();
    void DebugReport();
    SceneObject& Take(std::vector<Ref<SceneObject>>& vacant, PoolConfig& config, Vec3 position, Quat rotation);
    void Give(SceneObject& object, InUse use);
    void CallInitables(SceneObject& object, const PoolConfig& config, void (IInitable::*call)());
    Routine ReturnLater(Ref<SceneObject> object, std::uint64_t taking, float seconds);

    template <class T>
    static T& ComponentOf(const SceneObject& object) {
        const Ref<T> found = object.Find<T>();
        if (!found) throw std::logic_error(object.Name() + " has no " + ClassName(typeid(T)));
        return *found;
    }

    static inline Ref<PoolManager> instance;

    /// What one manager's life has made. A copy of the component starts with empty tables of its own, since the
    /// requests and the records of objects in use point into these maps.
    struct Tables {
        int TotalItemsCount = 0;
        int ItemInUseCount = 0;
        std::uint64_t Takings = 0;  ///< Takings so far, which numbers each one.

        std::map<std::string, std::vector<Ref<SceneObject>>> storage;  ///< The vacant objects of each pool, by name.
        std::map<std::string, PoolConfig> poolConfigsByName;
        /// Each taken object and its pool, in taking order.
        OrderedMap<Ref<SceneObject>, InUse> itemsInUse;
        /// When each taken object was taken, in seconds since the scene was loaded; kept while `IsDebug` is on.
        OrderedMap<Ref<SceneObject>, float> debugItemsInUse;
        std::deque<PoolFillRequest> fillRequests;
        PoolEventProcessor eventProcessor;
        /// Objects in the middle of going back, whose returns from inside their own return are ignored.
        std::vector<Ref<SceneObject>> returning;
    };

    Transient<Tables> tables;
    SlowUpdateProc slowUpdateProc;      ///< The debug report, every 10 s.
    SlowUpdateProc autoFillUpdateProc;  ///< One refill step, every 0.6 s.
};

}  // namespace Game
