/*
 * Registers and hides itself on its first frame. Assigning a target, or asking again with the last
 * one, activates it, and the arrow is then turned towards the target's current position every
 * frame.
 */
#include "game/ui/hud/ArrowIndicatorToTarget.h"

namespace Game {

void ArrowIndicatorToTarget::OnFirstFrame() {
    instance = this;
    GetObject().SetActive(false);
}

void ArrowIndicatorToTarget::AssigTargetAndIndicate(const Ref<Transform>& newTarget) {
    target = newTarget;
    AssigTargetAndIndicate();
}

void ArrowIndicatorToTarget::AssigTargetAndIndicate() {
    GetObject().SetActive(true);
}

void ArrowIndicatorToTarget::OnAfterFrame() {
    if (target && arrow) arrow->GetTransform().LookAt(target->Position());
}

}  // namespace Game
