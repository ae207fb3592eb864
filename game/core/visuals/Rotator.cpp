/*
 * Adds the curve's present value, scaled, to the yaw and holds the other two angles at zero.
 */
#include "game/core/visuals/Rotator.h"

namespace Game {

void Rotator::OnFrame() {
    time += Time::Delta();
    const float turn = curve.At(time) * speed;
    GetTransform().SetEulerAngles({0, GetTransform().EulerAngles().y + turn, 0});
}

}  // namespace Game
