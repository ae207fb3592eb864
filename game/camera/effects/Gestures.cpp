/*
 * Each frame the gesture picks a swing size and a camera position from the fade state, hands the
 * size times a sine of the time to the subclass's Swing, then writes the position. OnPlay has to
 * run first: it records the position to hold and clears diff.
 */
#include "game/camera/effects/Gestures.h"

#include "engine/render/Camera.h"
#include "game/core/camera/Interpolation.h"

namespace Game {

void Gesture::OnPlay() {
    diff = Vec3(0);
    const Camera* camera = RenderCamera();
    origPos = camera ? camera->GetTransform().Position() : Vec3(0);
}

void Gesture::OnUpdate() {
    Camera* camera = RenderCamera();
    if (!camera) return;
    Transform& pose = camera->GetTransform();
    switch (fadeState) {
        case FadeState::FadeIn:
            size = Interpolation::LerpS3(0.0f, Angle, 1 - fadeInNormalized);
            currPos = origPos;
            break;
        case FadeState::Full:
            size = Angle;
            currPos = origPos;
            break;
        case FadeState::FadeOut:
            size = Interpolation::LerpS2(Angle, 0.0f, fadeOutNormalized);
            currPos = Interpolation::LerpS2(origPos, pose.Position(), fadeOutNormalized);
            break;
    }
    Swing(size * std::sin(timeout * Speed));
    pose.SetPosition(currPos);
}

void Yes::Swing(float offset) {
    OffsetRotation(diff, Vec3(offset, 0, 0));
}

void No::Swing(float offset) {
    Camera* camera = RenderCamera();
    if (!camera) return;
    Transform& pose = camera->GetTransform();
    // Adds just the change since last frame, so other turns of the yaw survive: with diff.y at 3
    // and an offset of 5, the yaw gains 2.
    pose.SetLocalEulerAngles(pose.LocalEulerAngles() + Vec3(0, offset - diff.y, 0));
    diff = Vec3(0, offset, 0);
}

}  // namespace Game
