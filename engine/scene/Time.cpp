/*
 * Advances the real, game and step clocks of the world and answers the free time functions from
 * them. `BeginFrame` moves real and game time once, then `BeginStep` is called until the steps
 * have caught up. Both work in double; the free functions narrow to float.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void Clock::BeginFrame(double realSeconds) {
    realDelta = std::isfinite(realSeconds) ? std::max(realSeconds, 0.0) : 0.0;
    realNow += realDelta;
    // The cap comes before the scale: with a cap of a third of a second, a 2 s frame at scale 0.5
    // adds about 0.167 s of game time but 2 s of real time.
    gameDelta = std::min(realDelta, LongestFrame) * scale;
    gameNow += gameDelta;
    ++frames;
}

bool Clock::BeginStep() {
    if (!HasReached(gameNow, stepNow + Time::PhysicsStep)) return false;
    stepNow += Time::PhysicsStep;
    ++steps;
    inStep = true;
    return true;
}

namespace Time {

namespace {
const Clock& Clocks() {
    return Runtime::Get().clock;
}
}  // namespace

float Delta() {
    return Clocks().inStep ? PhysicsStep : static_cast<float>(Clocks().gameDelta);
}
float Now() {
    return static_cast<float>(Clocks().GameNow());
}
float SinceSceneLoad() {
    return static_cast<float>(Clocks().GameNow() - Clocks().sceneStart);
}
float RealDelta() {
    return static_cast<float>(Clocks().realDelta);
}
float RealNow() {
    return static_cast<float>(Clocks().realNow);
}
float Scale() {
    return Clocks().scale;
}

void SetScale(float scale) {
    // Negated so that NaN, which fails `>=`, is refused as well.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Error("The time scale cannot be {}; it stays at {}", scale, Scale());
        return;
    }
    Runtime::Get().clock.scale = scale;
}

int FrameCount() {
    return Clocks().frames;
}
int StepCount() {
    return Clocks().steps;
}
bool InPhysicsStep() {
    return Clocks().inStep;
}

float StepFraction() {
    // 0.05 s of game time holds two steps of 0.02 s; the 0.01 s left over gives 0.5.
    const double fraction = (Clocks().gameNow - Clocks().stepNow) / PhysicsStep;
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

}  // namespace Time
}  // namespace Engine
