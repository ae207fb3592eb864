/*
 * Moves objects and components through their lives, setting flags before the hooks that depend on
 * them, because a hook may call back into this code. Refresh compares the stored active flags with
 * what they should be, then runs create and enable hooks, or disable hooks. Start queues a new
 * component for RunFirstFrames, which then adds it to the hook lists in Runtime. Destruction
 * marks, disables, runs destroy hooks, untracks, and hands the memory to Runtime.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr Hook listedHooks[] = {Hook::PhysicsStep, Hook::Frame, Hook::AfterFrame};

/// A list of objects for one pass of hooks, whose memory is reused, so that switching things on and off does not
/// allocate. Passes nest when hooks switch other objects, so each takes a list of its own from the pool.
class ScratchList {
public:
    ScratchList() {
        if (!Pool().empty()) {
            list = std::move(Pool().back());
            Pool().pop_back();
        }
    }
    ScratchList(const ScratchList&) = delete;
    ~ScratchList() {
        list.clear();
        Pool().push_back(std::move(list));
    }

    std::vector<Ref<SceneObject>>& operator*() { return list; }

private:
    static std::vector<std::vector<Ref<SceneObject>>>& Pool() {
        static std::vector<std::vector<Ref<SceneObject>>> pool;
        return pool;
    }

    std::vector<Ref<SceneObject>> list;
};

/// Visits the components of each object that is still on (or off), until a hook switches it the other way.
template <class Visit>
void VisitWhile(bool active, const std::vector<Ref<SceneObject>>& objects, const Visit& visit) {
    for (const Ref<SceneObject>& ref : objects) {
        SceneObject* object = ref.Get();
        if (!object || object->IsActive() != active) continue;
        Lifecycle::VisitComponents(*object, [&](Component& component) {
            // Tested for each component too: if the second of three switches the object off during
            // an enable pass, the third is not visited.
            if (object->IsActive() != active) return false;
            visit(component);
            return true;
        });
    }
}

/// Deletes a tree that never made it into the scene, as when a copy fails halfway.
struct FreeTree {
    void operator()(SceneObject* root) const { Lifecycle::Free(root); }
};

}  // namespace

SceneObject* Lifecycle::MakeTemplateRoot(std::string name) {
    SceneObject* root = MakeObject(std::move(name));
    root->templateRoot = true;
    return root;
}

void Lifecycle::Relink(Transform& child, Transform* parent) {
    Unlink(child.GetObject());
    if (parent) {
        child.Link(parent);
    } else {
        AddRoot(child.GetObject());
    }
}

void Lifecycle::AddRoot(SceneObject& root) {
    if (root.templateRoot) return;
    auto& roots = Runtime::Get().roots;
    // The list stays sorted by handle, which the binary search in Unlink needs: a root of serial 5
    // goes between 3 and 8, however late it is added.
    roots.insert(std::ranges::upper_bound(roots, root.Id(), {}, &SceneObject::Id), &root);
}

void Lifecycle::Unlink(SceneObject& object) {
    Transform::Links& links = *object.transform->links;
    if (Transform* parent = std::exchange(links.Parent, nullptr)) {
        std::erase(parent->links->Children, object.transform);
        return;
    }
    auto& roots = Runtime::Get().roots;
    const auto found = std::ranges::lower_bound(roots, object.Id(), {}, &SceneObject::Id);
    // When this object is not listed, as for a template root, the search can land on another root,
    // hence the comparison.
    if (found != roots.end() && *found == &object) roots.erase(found);
}

// Switching on and off -------------------------------------------------------------------------------------------

bool Lifecycle::ShouldBeActive(const SceneObject& object) {
    if (!object.switchedOn || object.dying) return false;
    const Transform* parent = object.transform->links->Parent;
    // This relies on the parent's stored flag, so parents must be brought up to date before their
    // children. The tree below a template root stays off as a whole.
    return parent ? parent->GetObject().active : !object.templateRoot;
}

void Lifecycle::Refresh(SceneObject& top) {
    ScratchList scratch;
    std::vector<Ref<SceneObject>>& changed = *scratch;
    CollectChanges(top, changed);
    if (changed.empty()) return;
    // One test serves the whole list: a change at the top can only carry its descendants the same
    // way, and the top comes first.
    if (changed.front()->active) {
        DeliverCreate(changed);
        DeliverEnable(changed);
    } else {
        DeliverDisable(changed);
    }
}

/// Only an object whose activity changes can change that of its children.
void Lifecycle::CollectChanges(SceneObject& object, std::vector<Ref<SceneObject>>& changed) {
    bool active = ShouldBeActive(object);
    if (active && !object.active && Runtime::Get().building) active = false;
    if (active == object.active) return;
    // The flags of the whole tree change before the first hook runs. If a parent goes off, a child
    // that was already off has no change, so its branch is skipped.
    object.active = active;
    changed.emplace_back(object);
    for (Transform* child : object.transform->Children()) CollectChanges(child->GetObject(), changed);
}

/// Nothing was switched on while the scene was built, so this only ever switches on.
void Lifecycle::CollectActive(SceneObject& object, std::vector<Ref<SceneObject>>& active) {
    object.active = ShouldBeActive(object);
    if (!object.active) return;
    active.emplace_back(object);
    for (Transform* child : object.transform->Children()) CollectActive(child->GetObject(), active);
}

/// Objects made under a kept object wait as well, so the whole scene is walked.
void Lifecycle::ActivateScene() {
    std::vector<Ref<SceneObject>> active;
    // Gathering runs no hooks, so the root list cannot change under the loop. Kept objects that
    // already run are gathered too; the Created and Running tests in the two passes keep their
    // hooks from repeating.
    for (SceneObject* root : Runtime::Get().roots) CollectActive(*root, active);
    DeliverCreate(active);
    DeliverEnable(active);
}

/// Every component of the objects is created before any is enabled, so that enable hooks find their neighbours set up.
void Lifecycle::DeliverCreate(const std::vector<Ref<SceneObject>>& objects) {
    VisitWhile(true, objects, [](Component& component) {
        // The transform is passed over here and stays uncreated, which also keeps it out of
        // DeliverEnable and DeliverDestroy.
        if (component.life->Created || component.life->Dying || IsHookless(component)) return;
        // Set before the hook, so that a nested pass started by the hook does not create the
        // component again.
        component.life->Created = true;
        Guarded(component, [&] { component.OnCreate(); });
    });
}

void Lifecycle::DeliverEnable(const std::vector<Ref<SceneObject>>& objects) {
    VisitWhile(true, objects, [](Component& component) {
        const Component::Life& life = *component.life;
        if (component.enabled && life.Created && !life.Running && !life.Dying) Start(component);
    });
}

/// The routines die even if a hook switches the object on again meanwhile.
void Lifecycle::DeliverDisable(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        for (const auto& component : object->components) ++component->life->RoutineEpoch;
    }
    VisitWhile(false, objects, [](Component& component) {
        if (component.life->Running) Stop(component);
    });
}

void Lifecycle::Attached(Component& component) {
    SceneObject& object = component.GetObject();
    if (!object.active || Runtime::Get().building) return;
    component.life->Created = true;
    Guarded(component, [&] { component.OnCreate(); });
    // Everything is tested afresh, because the create hook may have switched the object off,
    // disabled or destroyed the component, or already started it through SetEnabled.
    if (object.active && component.enabled && !component.life->Running && !component.life->Dying) Start(component);
}

void Lifecycle::SetEnabled(Component& component, bool enable) {
    const Component::Life& life = *component.life;
    if (!life.Created || life.Dying || !component.GetObject().active) return;
    if (enable && !life.Running) Start(component);
    if (!enable && life.Running) Stop(component);
}

void Lifecycle::Start(Component& component) {
    Component::Life& life = *component.life;
    // Set first, so that an enable hook which disables its own component gets a matching Stop; the
    // test after the hook then returns without queueing it.
    life.Running = true;
    Guarded(component, [&] { component.OnEnable(); });
    if (!life.Running) return;
    if (life.HadFirstFrame) {
        List(component);
    } else {
        Runtime::Get().firstFrames.emplace_back(component);
    }
}

/// The component leaves the hook lists before its disable hook, so nothing reaches it from then on.
void Lifecycle::Stop(Component& component) {
    component.life->Running = false;
    Unlist(component);
    Guarded(component, [&] { component.OnDisable(); });
}

void Lifecycle::List(Component& component) {
    for (Hook hook : listedHooks) Runtime::Get().HooksFor(hook).Add(component);
}

void Lifecycle::Unlist(Component& component) {
    if (component.life->Listed == 0) return;
    for (Hook hook : listedHooks) Runtime::Get().HooksFor(hook).Remove(component);
}

/// In order of priority and then age. Those that start running meanwhile are served in a further round.
void Lifecycle::RunFirstFrames() {
    Runtime& runtime = Runtime::Get();
    auto& batch = runtime.firstFrameBatch;
    while (!runtime.firstFrames.empty()) {
        // The batch is empty here, so the swap leaves firstFrames empty for components that the
        // hooks start, and both lists keep their memory.
        batch.swap(runtime.firstFrames);
        // None references must go before the sort, which follows the refs to read priorities and
        // would throw on them.
        std::erase_if(batch, [](const Ref<Component>& ref) {
            const Component* component = ref.Get();
            return !component || !component->life->Running || component->life->HadFirstFrame;
        });
        // Priorities 0, -5 and 0 with serials 7, 12 and 9 give the order 12, 7, 9.
        std::ranges::sort(batch, [](const Ref<Component>& a, const Ref<Component>& b) {
            return std::pair(a->Priority(), a.Id()) < std::pair(b->Priority(), b.Id());
        });
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            // An earlier hook may have stopped or destroyed this one. A component stopped and
            // restarted before its first frame is in the batch twice, and HadFirstFrame skips the
            // second entry.
            if (!component || !component->life->Running || component->life->HadFirstFrame) continue;
            component->life->HadFirstFrame = true;
            Guarded(*component, [&] { component->OnFirstFrame(); });
            // It joins the lists only now, so no hook served from them comes before the first
            // frame hook.
            if (component->life->Running) List(*component);
        }
        batch.clear();
    }
}

// Copies ---------------------------------------------------------------------------------------------------------

SceneObject& Lifecycle::Copy(const SceneObject& original) {
    Detail::CopyTable table;
    // Handles for the whole tree are reserved before any copy is made, so a ref in the first child
    // to the second already gets the handle that the second copy will claim.
    Enlist(original, table);
    return *CopyTree(original);
}

/// Handles are reserved in the order the copies are made, so that components stay in order of age.
void Lifecycle::Enlist(const SceneObject& original, Detail::CopyTable& table) {
    table.Enlist(original.Id());
    for (const auto& component : original.components) table.Enlist(component->Id());
    for (const Transform* child : original.transform->Children()) Enlist(child->GetObject(), table);
}

SceneObject* Lifecycle::CopyTree(const SceneObject& original) {
    std::unique_ptr<SceneObject, FreeTree> copy(new SceneObject(original));
    for (const Transform* child : original.transform->Children()) {
        SceneObject* childCopy = CopyTree(child->GetObject());
        childCopy->transform->Link(copy->transform);
    }
    return copy.release();
}

void Lifecycle::Place(SceneObject& copy, const Placement& placement) {
    Transform& transform = *copy.transform;
    Relink(transform, placement.Parent.Get());
    if (placement.Position) transform.SetPosition(*placement.Position);
    if (placement.Rotation) transform.SetRotation(*placement.Rotation);
}

// Destruction ----------------------------------------------------------------------------------------------------

void Lifecycle::DestroyNow(SceneMember& doomed) {
    if (auto* object = dynamic_cast<SceneObject*>(&doomed)) {
        DestroyTrees({Ref<SceneObject>(object)});
    } else {
        DestroyComponent(static_cast<Component&>(doomed));
    }
}

void Lifecycle::DestroyTrees(const std::vector<Ref<SceneObject>>& trees) {
    std::vector<Ref<SceneObject>> doomed;
    for (const Ref<SceneObject>& tree : trees) {
        SceneObject* object = tree.Get();
        // A repeated entry is skipped, and so is a tree inside one that is already marked.
        if (!object || object->dying) continue;
        MarkDying(*object);
        doomed.push_back(tree);
    }
    for (const Ref<SceneObject>& tree : doomed) Refresh(*tree);
    // A destroy hook may add components or children to a dying tree; they are served before anything is untracked.
    for (bool delivered = true; delivered;) {
        delivered = false;
        // The call stands left of the ||, so it runs even when an earlier tree has already
        // reported a hook. The loop ends after a round that runs none.
        for (const Ref<SceneObject>& tree : doomed) delivered = DeliverDestroy(*tree) || delivered;
    }
    std::vector<SceneObject*> dead;
    for (const Ref<SceneObject>& tree : doomed) dead.push_back(tree.Get());
    for (SceneObject* object : dead) {
        UntrackTree(*object);
        Unlink(*object);
        // Parked rather than deleted, as this may run inside a hook of the very object.
        Runtime::Get().deadObjects.push_back(object);
    }
}

void Lifecycle::MarkDying(SceneObject& object) {
    object.dying = true;
    for (const auto& component : object.components) component->life->Dying = true;
    for (Transform* child : object.transform->Children()) MarkDying(child->GetObject());
}

bool Lifecycle::DeliverDestroy(SceneObject& object) {
    bool delivered = false;
    VisitComponents(object, [&](Component& component) {
        if (component.life->Created) {
            // Cleared before the hook, so later rounds pass this component by. One that was never
            // created gets no destroy hook.
            component.life->Created = false;
            delivered = true;
            Guarded(component, [&] { component.OnDestroy(); });
        }
        return true;
    });
    // A copy, since a destroy hook may relink children and so edit the list.
    const std::vector<Transform*> children = object.transform->Children();
    for (Transform* child : children) delivered = DeliverDestroy(child->GetObject()) || delivered;
    return delivered;
}

void Lifecycle::UntrackTree(SceneObject& object) {
    object.dying = true;
    for (const auto& component : object.components) {
        component->life->Dying = true;
        component->Untrack();
    }
    object.Untrack();
    for (Transform* child : object.transform->Children()) UntrackTree(child->GetObject());
}

void Lifecycle::DestroyComponent(Component& component) {
    SceneObject& object = component.GetObject();
    if (IsHookless(component)) {
        Log::Error("{}: a transform can only be destroyed with its object", object.Path());
        return;
    }
    Component::Life& life = *component.life;
    if (life.Dying) return;
    // Set before any hook, so that a hook which destroys the same component again returns at the
    // test above.
    life.Dying = true;
    ++life.RoutineEpoch;
    if (life.Running) Stop(component);
    if (life.Created) {
        life.Created = false;
        Guarded(component, [&] { component.OnDestroy(); });
    }
    component.Untrack();
    auto& components = object.components;
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    if (found == components.end()) return;
    // Ownership moves to Runtime, so that the component is not deleted here under a hook of its
    // own that is still running.
    Runtime::Get().deadComponents.push_back(std::move(*found));
    components.erase(found);
}

void Lifecycle::Free(SceneObject* root) {
    // Children go first, since the transform that lists them goes with the root. The parent's list
    // is not touched, so the tree must be unlinked beforehand.
    for (Transform* child : root->transform->Children()) Free(&child->GetObject());
    delete root;
}

}  // namespace Engine
