#pragma once

#include <memory>

#include "game/Game.h"

namespace Engine {
class Animator;
class AnimatorGraph;
}  // namespace Engine

namespace Game::Enemy {

class BaseNPC;

/// A pooled behaviour that an NPC shell takes, carries as its child and swaps at run time.
class BaseControllerNPC : public Component {
public:
    /// Its graph replaces the NPC's own while this controller is attached; none keeps the NPC's.
    Ref<Animator> AnimatorWithController;
    int behaiviour = 0;                      ///< Style index; the pedestrian reads it as a `HumanoidBehaiviour`.
    Ref<SceneObject> behvObject;             ///< Board or bicycle carried by the controller.
    Ref<const SceneObject> dummyPropObject;  ///< Loose copy of `behvObject`, left behind on removal.
    Ref<BaseNPC> CurrentControlledNpc;

    bool IsInited() const { return isInited; }

    virtual void Init(BaseNPC& controlledNPC);
    virtual void DeInit();

protected:
    BaseControllerNPC() = default;
    BaseControllerNPC(const BaseControllerNPC&) = default;

    bool isInited = false;

private:
    /// The NPC's own graph, put back when a controller that replaced it lets go.
    std::shared_ptr<const AnimatorGraph> replacedGraph;
};

}  // namespace Game::Enemy
