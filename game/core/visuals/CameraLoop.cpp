/*
 * Runs two clocks by turns: a leg's timer advances once the rest is over, and the end of a leg
 * starts the next rest.
 */
#include "game/core/visuals/CameraLoop.h"

namespace Game {

void CameraLoop::OnFirstFrame() {
    goingToEndPoint = true;
    timer = 0;
}

void CameraLoop::OnFrame() {
    if (target) GetTransform().LookAt(target->Position());
    waitTime += Time::Delta();
    if (waitTime < RestTime || !startPoint || !endPoint) return;
    timer += Time::Delta();
    const Vec3 from = goingToEndPoint ? startPoint->Position() : endPoint->Position();
    const Vec3 to = goingToEndPoint ? endPoint->Position() : startPoint->Position();
    // At speed 0.5, one second into the leg gives 0.5, halfway; the clamp stops an overshoot on
    // the last frame.
    GetTransform().SetPosition(Lerp(from, to, Clamp01(timer * speed)));
    // A speed of 0 never ends a leg rather than dividing by it.
    if (speed > 0 && timer >= 1 / speed) {
        goingToEndPoint = !goingToEndPoint;
        waitTime = 0;
        timer = 0;
    }
}

}  // namespace Game
