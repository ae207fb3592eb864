/*
 * Runs the timing shared by the camera effects and applies their rotation to the rendering camera.
 * Play resets the clock, and each PostUpdate advances it, works out the fade state and then calls
 * the derived class's OnUpdate. That update reads the fade through Envelope or Eased and can move
 * the camera with OffsetRotation.
 */
#include "game/camera/effects/CameraEffect.h"

#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/core/camera/Interpolation.h"

namespace Game {

void CameraEffect::Play() {
    timeout = 0;
    playing = true;
    Restart();
}

void CameraEffect::Restart() {
    // Done on every start and every loop, so a Length shortened in between still bounds both
    // fades.
    FadeIn = Clamp(FadeIn, 0, Length);
    FadeOut = Clamp(FadeOut, 0, Length);
    OnPlay();
}

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::Init() {
    playing = false;
    // Forgets the old camera so that the next line looks it up afresh.
    renderCamera = nullptr;
    RenderCamera();
}

void CameraEffect::Delete() {
    if (const Ref<EffectManager> manager = EffectManager::Instance()) manager->Delete(*this);
}

void CameraEffect::OnFirstFrame() {
    // Effects placed in the scene set themselves up; those made by the manager already are.
    if (renderCamera) return;
    const Ref<EffectManager> manager = EffectManager::Instance();
    if (!manager) return;
    manager->Register(*this);
    Init();
}

Camera* CameraEffect::RenderCamera() {
    if (!renderCamera) {
        // A failed lookup leaves the reference null, so the next call tries again.
        if (const Ref<CameraManager> manager = CameraManager::Instance()) renderCamera = manager->GetRenderCamera();
    }
    return renderCamera.Get();
}

void CameraEffect::PostUpdate() {
    timeout += Time::Delta();
    timeoutNormalized = Clamp01(timeout / Length);
    fadeState = FadeState::Full;
    if (FadeIn > 0) {
        if (timeout < FadeIn) {
            fadeInNormalized = timeout / FadeIn;
            fadeState = FadeState::FadeIn;
        } else {
            fadeInNormalized = 1;
        }
    }
    if (FadeOut > 0) {
        // Tested after the fade-in, so the fade-out wins where the two overlap. With Length 1 and
        // FadeOut 0.5, a timeout of 0.75 gives 0.5.
        if (timeout > Length - FadeOut) {
            fadeOutNormalized = (timeout - (Length - FadeOut)) / FadeOut;
            fadeState = FadeState::FadeOut;
        } else {
            fadeOutNormalized = 0;
        }
    }
    if (timeout > Length) {
        if (Loop) {
            timeout = 0;
            Restart();
        } else {
            playing = false;
            OnStop();
        }
    }
    // Runs on the ending frame too, after OnStop. With a fade-out its clamped value is then 1,
    // which lets the effect take its last offset back to zero.
    OnUpdate();
}

float CameraEffect::Envelope(float amplitude) const {
    return Eased(amplitude, amplitude, amplitude);
}

float CameraEffect::Eased(float rising, float falling, float full) const {
    // On the frame that ends the effect the fade runs past 1; the curves must not carry it back up from there.
    switch (fadeState) {
        case FadeState::FadeIn: return Interpolation::LerpS3(0.0f, rising, Clamp01(1 - fadeInNormalized));
        case FadeState::Full: return full;
        case FadeState::FadeOut: return Interpolation::LerpS2(falling, 0.0f, Clamp01(fadeOutNormalized));
    }
    return full;
}

void CameraEffect::OffsetRotation(Vec3& diff, Vec3 offset) {
    Camera* camera = RenderCamera();
    if (!camera) return;
    Transform& pose = camera->GetTransform();
    // If 3 degrees were added last time and 2 are wanted now, an angle of 13 becomes 12. The
    // caller must keep `diff` between frames for this to work.
    pose.SetEulerAngles(pose.EulerAngles() - diff + offset);
    diff = offset;
}

}  // namespace Game
