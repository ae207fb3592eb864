/*
 * Gives the scene a water look while the camera is under the reported surface and restores it
 * afterwards. Each frame compares the camera's height with `depth` and calls Enable or Disable,
 * which act only on a change of state. Enable saves the fog distances that Disable puts back, so
 * the two must alternate.
 */
#include "game/camera/events/UnderwaterEffect.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenEffect.h"
#include "game/camera/CameraManager.h"
#include "game/core/quality/QualityManager.h"

namespace Game {

namespace {

/// The camera must be this far below the surface, in metres, for the water to fill the view.
constexpr float SurfaceMargin = 0.1f;
// Low enough to stand for no water: a camera at ordinary heights never passes the test against it.
constexpr float NoSurface = -1000;

Environment& SceneEnvironment() {
    return World::Get<RenderSystem>().Environment;
}

}  // namespace

void UnderwaterEffect::OnCreate() {
    instance = this;
    noramalColor = SceneEnvironment().FogColor;
}

void UnderwaterEffect::OnFirstFrame() {
    FindCamera();
}

Camera* UnderwaterEffect::FindCamera() {
    if (!gameCamera) {
        if (const Ref<CameraManager> manager = CameraManager::Instance()) gameCamera = manager->GetRenderCamera();
    }
    return gameCamera.Get();
}

void UnderwaterEffect::OnFrame() {
    Camera* camera = gameCamera.Get();
    // With the surface at 5, a camera at 4.8 is under (4.9 <= 5), while one at 4.95 is not (5.05 >
    // 5).
    if (camera && camera->GetTransform().Position().y + SurfaceMargin <= depth) {
        Enable();
    } else {
        Disable();
        // Once the camera is found above the surface, only a new report can take it under again.
        depth = NoSurface;
    }
}

void UnderwaterEffect::Enable() {
    // Without this return, a second frame under water would save the water's own fog distances as
    // the surface ones.
    if (effectEnabled) return;
    Environment& environment = SceneEnvironment();
    surfaceFogStart = environment.FogStart;
    surfaceFogEnd = environment.FogEnd;
    environment.FogEnd = FogStartDistance;
    // With the default distance of 30, fog starts at 7.5 and is full at 30.
    environment.FogStart = FogStartDistance * 0.25f;
    environment.FogColor = FogColor;
    if (Camera* camera = FindCamera()) {
        camera->Clear = ClearMode::SolidColor;
        camera->ClearColor = FogColor;
    }
    if (Distortion) Distortion->SetEnabled(true);
    effectEnabled = true;
}

void UnderwaterEffect::Disable() {
    if (!effectEnabled) return;
    Environment& environment = SceneEnvironment();
    environment.FogColor = noramalColor;
    environment.FogStart = surfaceFogStart;
    environment.FogEnd = surfaceFogEnd;
    if (QualityManager::QualityLevel() == QualityManager::LowQualityLevelIndex) environment.FogEnabled = false;
    if (Camera* camera = gameCamera.Get()) camera->Clear = ClearMode::Sky;
    if (Distortion) Distortion->SetEnabled(false);
    effectEnabled = false;
}

}  // namespace Game
