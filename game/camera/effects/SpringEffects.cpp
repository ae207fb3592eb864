/*
 * Moves the camera along one direction per effect, driven by a spring. OnPlay loads the spring
 * from the component's fields; each update then steps it and passes Move an offset made from its
 * distance and Weight. The step comes first because Weight reads the displacement it leaves.
 */
#include "game/camera/effects/SpringEffects.h"

#include "engine/render/Camera.h"
#include "game/camera/effects/Noise.h"
#include "game/core/camera/Interpolation.h"

namespace Game {

float SpringEffect::Weight() const {
    const float displacement = spring.distance;
    switch (fadeState) {
        case FadeState::FadeIn: return Interpolation::LerpS3(0.0f, displacement, 1 - fadeInNormalized);
        case FadeState::Full: return 1;
        case FadeState::FadeOut: return Interpolation::LerpS2(displacement, 0.0f, fadeOutNormalized);
    }
    return 1;
}

void ExplosionCFX::OnPlay() {
    // The base call reloads the spring; without it a replay would go on from the state the last
    // play left.
    SpringEffect::OnPlay();
    const Camera* camera = RenderCamera();
    // The direction is fixed at the start, so later camera movement does not bend the push.
    v0 = camera ? Normalized(position - camera->GetTransform().Position()) : Vec3(0);
    diff = Vec3(0);
}

void ExplosionCFX::OnUpdate() {
    spring.Calculate(Time::Delta());
    const float weight = Weight();
    size = Envelope(Size);
    OffsetRotation(diff, SmoothRandom::GetVector3(Speed) * size);
    if (Camera* camera = RenderCamera()) camera->GetTransform().Move(v0 * spring.distance * weight);
}

void Fall::OnPlay() {
    SpringEffect::OnPlay();
    frameCounter = ForceFrames;
}

void Fall::OnUpdate() {
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    spring.Calculate(Time::Delta());
    const float weight = Weight();
    // The limit grows linearly with the impact: 5 m/s allows 1 m, 10 m/s or more allows 2 m, and
    // zero or less allows no dip.
    DistanceMax = ImpactVelocity > 0 ? 2 * std::min(ImpactVelocity / 10, 1.0f) : 0;
    // However the spring rings, the dip never goes past what this landing allows.
    const float dip = Clamp(std::min(spring.distance, DistanceMax) * weight, -DistanceMax, DistanceMax);
    if (Camera* camera = RenderCamera()) camera->GetTransform().Move(Axis::Down * dip);
}

void Stomp::OnUpdate() {
    spring.Calculate(Time::Delta());
    if (Camera* camera = RenderCamera()) camera->GetTransform().Move(Axis::Up * spring.distance * Weight());
}

}  // namespace Game
