/*
 * Fills each holder with an instance of a prefab, and can remove the last batch, empty the holders
 * or switch them on and off.
 */
#include "game/core/debug/tools/PrefabsSetuper.h"

#include "game/core/utils/ExtensionMethods.h"

namespace Game {

void PrefabsSetuper::SetMeUp() {
    // Forgets the previous batch without destroying it, so `DeleteLastCreated()` reaches only the
    // newest one.
    lastCreated.clear();
    for (const Ref<Transform>& holder : Holders) {
        if (!holder) continue;
        Ref<const SceneObject> prefab = Prefab;
        // A holder's own override wins over the common prefab, but only when it names one.
        if (const Ref<PrefabOverride> own = holder->Find<PrefabOverride>(); own && own->Prefab) prefab = own->Prefab;
        if (!prefab) continue;
        lastCreated.push_back(
            Instantiate(*prefab, {.Parent = holder, .Position = holder->Position(), .Rotation = holder->Rotation()}));
    }
}

void PrefabsSetuper::DeleteLastCreated() {
    for (const Ref<SceneObject>& created : lastCreated)
        if (created) DestroyNow(created);
    lastCreated.clear();
}

void PrefabsSetuper::DeleteAllCreatedPrefabs() {
    lastCreated.clear();
    for (const Ref<Transform>& holder : Holders)
        if (holder) ExtensionMethods::DestroyChildrens(*holder);
}

void PrefabsSetuper::ActivateHolder() {
    // One flag drives all holders, so those in mixed states end up alike.
    holdersEnabled = !holdersEnabled;
    for (const Ref<Transform>& holder : Holders)
        if (holder) holder->GetObject().SetActive(holdersEnabled);
}

}  // namespace Game
