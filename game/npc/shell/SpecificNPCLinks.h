#pragma once

#include <vector>

#include "game/Game.h"
#include "game/npc/combat/ActionType.h"

namespace Engine {
class Collider;
}

namespace Game::Enemy {

/// What the shell and the combat controller need to know of one NPC model: its main bones, its colliders, the
/// weapons it carries and how it fights.
class SpecificNPCLinks final : public Component {
public:
    Ref<Transform> Hips, Head, LeftHand, RightHand;
    std::vector<Ref<Collider>> ModelColliders;
    Ref<const SceneObject> UsingWeapons;  ///< Template of the weapon set this model holds; none for the unarmed.
    ActionType SmartActionType = ActionType::Neutral;
    float SmartSprintTime = 2;  ///< Seconds of the first sprint when fleeing.
};

}  // namespace Game::Enemy
