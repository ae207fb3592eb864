/*
 * Adds up the signed distance ridden along the forward axis and derives every angle afresh from
 * that one total, so wheels, crank and pedals cannot drift apart.
 */
#include "game/npc/controllers/RideWheels.h"

#include <cmath>
#include <numbers>

namespace Game::Enemy {

namespace {
/// A step longer than this is a jump to a new place, not riding.
constexpr float LongestStep = 2;
}  // namespace

void RideWheels::OnFrame() {
    const Transform& self = GetTransform();
    const Vec3 at = self.Position();
    if (started) {
        const Vec3 step = at - lastPosition;
        if (Length(step) < LongestStep) ridden += Dot(step, self.Forward());
    }
    started = true;
    lastPosition = at;
    constexpr float Degrees = 180 / std::numbers::pi_v<float>;
    for (const Wheel& wheel : Wheels) {
        if (wheel.Hub && wheel.Radius > 0) {
            // Distance over radius is the roll in radians: 0.1 m on a 0.2 m wheel is 0.5 radian,
            // about 28.6 degrees; riding backwards turns it the other way.
            wheel.Hub->SetLocalRotation(AngleAxis(std::fmod(ridden / wheel.Radius * Degrees, 360.0f), Axis::Right));
        }
    }
    if (!Crank || MetresPerCrankTurn <= 0) return;
    const float crank = std::fmod(ridden / MetresPerCrankTurn, 1.0f) * 360;
    Crank->SetLocalRotation(AngleAxis(crank, Axis::Right));
    for (const Ref<Transform>& pedal : Pedals) {
        if (pedal) pedal->SetLocalRotation(AngleAxis(-crank, Axis::Right));
    }
}

}  // namespace Game::Enemy
