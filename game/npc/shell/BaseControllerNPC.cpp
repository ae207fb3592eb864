#include "game/npc/shell/BaseControllerNPC.h"

#include "engine/animation/Animator.h"
#include "game/npc/shell/BaseNPC.h"

namespace Game::Enemy {

void BaseControllerNPC::Init(BaseNPC& controlledNPC) {
    CurrentControlledNpc = controlledNPC;
    isInited = true;
    if (AnimatorWithController && controlledNPC.NPCAnimator) {
        controlledNPC.NPCAnimator->SetGraph(AnimatorWithController->Graph());
    }
}

void BaseControllerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    isInited = false;
}

}  // namespace Game::Enemy
