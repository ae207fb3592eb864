/*
 * Turns the camera each frame by shared noise scaled by the envelope.
 */
#include "game/camera/effects/Shakes.h"

#include "game/camera/effects/Noise.h"

namespace Game {

void NoiseShake::OnUpdate() {
    size = Envelope(Size);
    OffsetRotation(diff, SmoothRandom::GetVector3(Speed) * size);
}

}  // namespace Game
