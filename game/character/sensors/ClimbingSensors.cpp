/*
 * Turns two forward rays into answers about a wall ahead and its upper edge, bridging short gaps
 * with state kept between checks; jumping off silences both answers for disableTime.
 */
#include "game/character/sensors/ClimbingSensors.h"

#include "engine/physics/Physics.h"

namespace Game {

void ClimbingSensors::CheckWall(bool& hasWall, bool& shouldClimbToTop) {
    if (Time::Now() - lastCheckTime > MemoryTime) prevHasWall = false;
    if (disabled) {
        hasWall = shouldClimbToTop = false;
        prevHasWall = false;
        return;
    }
    const bool top = Probe(TopPoint);
    const bool bottom = Probe(BottomPoint);
    shouldClimbToTop = bottom && !top;
    hasWall = top && bottom;
    if (!hasWall && prevHasWall) {
        // Counting from 0 with a limit of 10, ten misses still report a wall and the eleventh
        // reports none.
        if (timer < maxNoWallTick) {
            ++timer;
            hasWall = true;
        } else {
            timer = 0;
        }
    }
    prevHasWall = hasWall;
    lastCheckTime = Time::Now();
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallAfter("EnableSensors", disableTime, [this] { EnableSensors(); });
}

bool ClimbingSensors::Probe(const Ref<Transform>& from) const {
    const Transform& body = playerTransform ? *playerTransform : GetTransform();
    return Physics::Raycast(from->Position(), body.Forward(), RaycastLength, HookLayerMask).has_value();
}

}  // namespace Game
