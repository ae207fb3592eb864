#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {

/// Names the template that a holder of `PrefabsSetuper` gets instead of the default one.
class PrefabOverride final : public Component {
public:
    Ref<const SceneObject> Prefab;
};

/// Places a copy of a template on each of a set of holders, for a level designer dressing a street; the copies can be
/// taken away again.
class PrefabsSetuper final : public Component {
public:
    Ref<const SceneObject> Prefab;  ///< The default template.
    std::vector<Ref<Transform>> Holders;
    bool holdersEnabled = true;
    std::vector<Ref<SceneObject>> lastCreated;

    void SetMeUp();
    void DeleteLastCreated();
    void DeleteAllCreatedPrefabs();
    void ActivateHolder();
};

}  // namespace Game
