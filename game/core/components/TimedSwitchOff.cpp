/*
 * Switches objects off after a delay by a routine on real time, a countdown of frame times or a
 * delayed call, each begun when the object is enabled.
 */
#include "game/core/components/TimedSwitchOff.h"

#include "engine/scene/Time.h"

namespace Game {

void ObjectGetFalseWithTime::OnEnable() {
    if (disabledTime > 0) StartRoutine(SwitchOffLater());
}

Routine ObjectGetFalseWithTime::SwitchOffLater() {
    co_await RealSeconds(disabledTime);
    GetObject().SetActive(false);
}

void TurnOffIn10sec::OnEnable() {
    timer = timeDelay;
    isTimerOn = true;
}

void TurnOffIn10sec::OnFrame() {
    if (!isTimerOn) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    isTimerOn = false;
    timer = timeDelay;
    GetObject().SetActive(false);
}

void BackToParent::SetParent() {
    GetTransform().SetParent(parentTran);
    // Set after the change of parent, because a local position is measured from the parent the
    // object has by then.
    GetTransform().SetLocalPosition(Vec3(0));
}

void DisableWithTime::OnEnable() {
    CallAfter("Disable", time, [this] {
        if (const Ref<BackToParent> back = Find<BackToParent>()) back->SetParent();
        GetObject().SetActive(false);
    });
}

}  // namespace Game
