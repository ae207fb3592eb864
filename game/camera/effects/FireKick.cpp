#include "game/camera/effects/FireKick.h"

#include "game/core/camera/Interpolation.h"

namespace Game {

void FireKick::OnPlay() {
    diff = Vec3(0);
    KickTime = Clamp(KickTime, 0, Length);
}

void FireKick::OnUpdate() {
    float angle = 0;
    if (timeout < KickTime) {
        angle = Interpolation::LerpS2(0.0f, KickAngle, timeout / KickTime);
    } else if (Length > KickTime) {  // A kick as long as the effect has no way back to settle in.
        angle = Interpolation::LerpS(KickAngle, 0.0f, (timeout - KickTime) / (Length - KickTime));
    }
    OffsetRotation(diff, Vec3(-angle, 0, 0));
}

}  // namespace Game
