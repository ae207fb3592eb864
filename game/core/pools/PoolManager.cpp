#include "game/core/pools/PoolManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/startup/GameManager.h"
#include "game/core/timing/MainThreadDispatcher.h"

namespace Game {
namespace {

constexpr int RefillRequestCount = 3;  ///< Objects asked for when a taking empties a pool.

[[noreturn]] void ThrowNoPool(const std::string& name) {
    throw std::runtime_error("No such pool named " + name);
}

std::vector<std::type_index> InitableClassesOf(const SceneObject& prefab) {
    std::vector<std::type_index> classes;
    for (const auto& component : prefab.Components()) {
        if (!dynamic_cast<const IInitable*>(component.get())) continue;
        const std::type_index type = typeid(*component);
        // Listed once: every component of a listed class is told, so a second entry would tell each one twice.
        if (std::ranges::find(classes, type) == classes.end()) classes.push_back(type);
    }
    return classes;
}

/// Removes the object from the list of those going back when the return ends, however it ends.
class ReturnInProgress {
public:
    ReturnInProgress(std::vector<Ref<SceneObject>>& returning, Ref<SceneObject> object)
        : returning(returning), object(object) {
        returning.push_back(object);
    }
    ReturnInProgress(const ReturnInProgress&) = delete;
    ~ReturnInProgress() { std::erase(returning, object); }

private:
    std::vector<Ref<SceneObject>>& returning;
    Ref<SceneObject> object;
};

}  // namespace

Ref<PoolManager> PoolManager::Find() {
    if (!instance) instance = FindInScene<PoolManager>();
    return instance;
}

PoolManager& PoolManager::Instance() {
    if (!instance) instance = FindInScene<PoolManager>();
    if (!instance) throw std::logic_error("PoolManager is not initialized");
    return *instance;
}

void PoolManager::OnCreate() {
    slowUpdateProc = SlowUpdateProc(SlowUpdateProc::SlowUpdateDelegate(Ref(*this), &PoolManager::DebugReport), 10);
    autoFillUpdateProc = SlowUpdateProc(SlowUpdateProc::SlowUpdateDelegate(Ref(*this), &PoolManager::AutoFill), 0.6f);
}

void PoolManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnPhysicsStep();
    autoFillUpdateProc.ProceedOnPhysicsStep();
}

void PoolManager::InitPoolingPrefab(const SceneObject& prefab, int initialCount) {
    const std::string& name = prefab.Name();
    if (tables->poolConfigsByName.contains(name)) return;
    if (name.find("(Clone)") != std::string::npos) throw std::logic_error("Prefab based objects are only allowed");

    PoolConfig config{
        .Prefab = Ref(prefab), .InitialCount = initialCount, .InitableComponents = InitableClassesOf(prefab)};
    auto& vacant = tables->storage[name];
    PoolConfig& stored = tables->poolConfigsByName.emplace(name, std::move(config)).first->second;
    WrapperOf(stored);
    for (int made = 0; made < initialCount; ++made) MakeObject(vacant, stored);
}

// Made again when something has destroyed it, and with it the vacant objects it held, so that their replacements
// have a place to wait.
Transform& PoolManager::WrapperOf(PoolConfig& config) {
    if (!config.Wrapper) {
        SceneObject& wrapper = SceneObject::Create(config.Prefab->Name() + "_Pool");
        wrapper.GetTransform().SetParent(GetTransform(), Keep::WorldPose);
        config.Wrapper = wrapper;
    }
    return config.Wrapper->GetTransform();
}

// The wrapper sits at the world origin unturned, so the copy's local layout and its world pose agree under it.
void PoolManager::MakeObject(std::vector<Ref<SceneObject>>& vacant, PoolConfig& config) {
    SceneObject& copy = Instantiate(*config.Prefab, {.Parent = WrapperOf(config), .Position = Vec3(0)});
    copy.GetTransform().SetPosition(Vec3(0));
    copy.SetActive(false);
    vacant.push_back(copy);
    ++tables->TotalItemsCount;
}

SceneObject& PoolManager::GetFromPool(const SceneObject& prefab, Vec3 position, Quat rotation) {
    InitPoolingPrefab(prefab, 2);
    return GetFromPoolNotInitable(prefab.Name(), position, rotation);
}

SceneObject& PoolManager::GetFromPoolNotInitable(const std::string& name, Vec3 position, Quat rotation) {
    const auto vacant = tables->storage.find(name);
    const auto config = tables->poolConfigsByName.find(name);
    if (vacant == tables->storage.end() || config == tables->poolConfigsByName.end()) ThrowNoPool(name);
    return Take(vacant->second, config->second, position, rotation);
}

SceneObject& PoolManager::Take(std::vector<Ref<SceneObject>>& vacant, PoolConfig& config, Vec3 position,
                               Quat rotation) {
    // A vacant object destroyed by someone else is dropped here; the refill below makes its replacement.
    std::erase_if(vacant, [](const Ref<SceneObject>& object) { return !object; });
    if (vacant.empty()) {
        PoolFillRequest once{.VacantObjects = &vacant, .Config = &config, .ToFillCount = 1};
        Refill(once);
    }
    if (vacant.empty()) ThrowNoPool(config.Prefab->Name());

    SceneObject& object = *vacant.back();
    object.GetTransform().SetParent(nullptr, Keep::WorldPose);
    object.GetTransform().SetPose(position, rotation);
    tables->itemsInUse[Ref(object)] = {.Config = &config, .VacantObjects = &vacant, .Taking = ++tables->Takings};
    if (IsDebug) tables->debugItemsInUse[Ref(object)] = Time::SinceSceneLoad();
    vacant.pop_back();
    if (vacant.empty()) {
        tables->fillRequests.push_back(
            {.VacantObjects = &vacant, .Config = &config, .ToFillCount = RefillRequestCount});
    }

    ++config.ItemsInUse;
    object.SetActive(true);
    CallInitables(object, config, &IInitable::Init);
    ++tables->ItemInUseCount;
    return object;
}

bool PoolManager::ReturnToPool(const Ref<SceneMember>& pooled) {
    if (!pooled) return false;
    SceneObject& object = pooled->GetObject();
    if (std::ranges::find(tables->returning, Ref(object)) != tables->returning.end()) return true;
    const InUse* use = tables->itemsInUse.Find(Ref(object));
    if (!use) return object.GetTransform().IsWithin(GetTransform());
    Give(object, *use);
    return true;
}

void PoolManager::Give(SceneObject& object, InUse use) {
    const ReturnInProgress guard(tables->returning, Ref(object));
    PoolConfig& config = *use.Config;
    std::vector<Ref<SceneObject>>& vacant = *use.VacantObjects;

    tables->eventProcessor.InvokeBeforeReturnToPoolEvents(object);
    object.SetActive(false);
    --config.ItemsInUse;
    CallInitables(object, config, &IInitable::DeInit);

    tables->itemsInUse.erase(Ref(object));
    tables->debugItemsInUse.erase(Ref(object));
    vacant.push_back(object);
    object.GetTransform().SetParent(WrapperOf(config), Keep::WorldPose);
    object.GetTransform().SetPosition(Vec3(0));
    --tables->ItemInUseCount;
}

// Each call is guarded like an engine hook, so one failing component neither stops the others nor leaves the pool's
// counts half updated.
void PoolManager::CallInitables(SceneObject& object, const PoolConfig& config, void (IInitable::*call)()) {
    for (const std::type_index& type : config.InitableComponents) {
        // By index: a component may add components to its object while it is told.
        for (std::size_t index = 0; index < object.Components().size(); ++index) {
            Component& component = *object.Components()[index];
            if (std::type_index(typeid(component)) != type) continue;
            auto& initable = dynamic_cast<IInitable&>(component);
            Guarded(component, [&] { (initable.*call)(); });
        }
    }
}

bool PoolManager::ReturnToPoolWithDelay(const Ref<SceneMember>& pooled, float seconds) {
    if (!pooled) return false;
    const Ref<SceneObject> object = pooled->GetObject();
    const InUse* use = tables->itemsInUse.Find(object);
    if (!use) return false;
    const RoutineId routine = StartRoutine(ReturnLater(object, use->Taking, seconds));
    return IsRoutineRunning(routine);
}

// The return belongs to the taking it was asked for: an object that came back and was taken again meanwhile stays.
Routine PoolManager::ReturnLater(Ref<SceneObject> object, std::uint64_t taking, float seconds) {
    co_await MainThreadDispatcher::GetWaitForSeconds(seconds);
    const InUse* use = tables->itemsInUse.Find(object);
    if (use && use->Taking == taking) ReturnToPool(object);
}

bool PoolManager::AddBeforeReturnEvent(const Ref<SceneMember>& pooled, PoolEvent callback) {
    if (!pooled) return false;
    const Ref<SceneObject> object = pooled->GetObject();
    if (!tables->itemsInUse.contains(object)) return false;
    // The callbacks of a return under way have been taken already; a new one would be dropped unheard.
    if (std::ranges::find(tables->returning, object) != tables->returning.end()) return false;
    tables->eventProcessor.AddBeforeReturnToPoolEvent(object, std::move(callback));
    return true;
}

Ref<const SceneObject> PoolManager::PrefabOf(const Ref<SceneObject>& object) const {
    const InUse* use = tables->itemsInUse.Find(object);
    return use ? use->Config->Prefab : nullptr;
}

const PoolManager::PoolConfig* PoolManager::GetConfig(const std::string& name) const {
    const auto found = tables->poolConfigsByName.find(name);
    return found == tables->poolConfigsByName.end() ? nullptr : &found->second;
}

int PoolManager::Refill(PoolFillRequest& request) {
    PoolConfig& config = *request.Config;
    std::vector<Ref<SceneObject>>& vacant = *request.VacantObjects;
    std::erase_if(vacant, [](const Ref<SceneObject>& object) { return !object; });
    const int inUse = config.ItemsInUse;
    if (inUse >= config.MaximumCount) {
        Log::Warning("PoolManager: pool, named {} exceed maximum object count {}", config.Prefab->Name(),
                     config.MaximumCount);
        return 0;
    }
    if (inUse + static_cast<int>(vacant.size()) >= config.MaximumCount) return 0;
    // Requests queue up behind each other while a burst of takings empties a pool again and again; by the time one is
    // served, the objects given back may have stocked the pool well beyond its use, and more would only sit idle.
    if (static_cast<int>(vacant.size()) > inUse + RefillRequestCount) return 0;
    MakeObject(vacant, config);
    return 1;
}

// A request that a full pool cannot serve is dropped, and the next one is tried, so that one pool at its limit does not
// hold up the others. Still, at most one object is made in a tick.
void PoolManager::AutoFill() {
    while (!tables->fillRequests.empty()) {
        PoolFillRequest& request = tables->fillRequests.front();
        const int made = Refill(request);
        request.ToFillCount -= made;
        if (made == 0 || request.ToFillCount <= 0) tables->fillRequests.pop_front();
        if (made > 0) return;
    }
}

void PoolManager::DebugReport() {
    if (!IsDebug) return;
    DebugArray.clear();
    std::string report;
    for (const auto& [object, takenAt] : tables->debugItemsInUse) {
        DebugArray.push_back(object);
        if (object) report += fmt::format("{} {} (SceneObject)\n", takenAt, object->Name());
    }
    if (GameManager::ShowDebugs && EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("{}", report);
}

}  // namespace Game
