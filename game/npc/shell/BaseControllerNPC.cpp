#include "game/npc/shell/BaseControllerNPC.h"

#include "engine/animation/Animator.h"
#include "game/npc/shell/BaseNPC.h"

namespace Game::Enemy {

void BaseControllerNPC::Init(BaseNPC& controlledNPC) {
    CurrentControlledNpc = controlledNPC;
    isInited = true;
    if (AnimatorWithController && controlledNPC.NPCAnimator) {
        replacedGraph = controlledNPC.NPCAnimator->Graph();
        controlledNPC.NPCAnimator->SetGraph(AnimatorWithController->Graph());
    }
}

void BaseControllerNPC::DeInit() {
    // The graph is this controller's only while it is attached: the next controller gets the NPC's own back.
    if (replacedGraph && CurrentControlledNpc && CurrentControlledNpc->NPCAnimator) {
        CurrentControlledNpc->NPCAnimator->SetGraph(std::move(replacedGraph));
    }
    replacedGraph = nullptr;
    CurrentControlledNpc = nullptr;
    isInited = false;
}

}  // namespace Game::Enemy
