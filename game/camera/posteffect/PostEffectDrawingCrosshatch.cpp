/*
 * Looks up the shader text once, copies the shared line width into the instance each frame and
 * refreshes the pass's parameters. The pass is made when first needed and destroyed on disable, so
 * the next enabled frame that has a shader builds a new one.
 */
#include "game/camera/posteffect/PostEffectDrawingCrosshatch.h"

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenEffect.h"

namespace Game::PostEffect {

ScreenEffect& PostEffectDrawingCrosshatch::Material() {
    if (!scMaterial) {
        ScreenEffect& pass = GetObject().Add<ScreenEffect>();
        pass.Shader = ScShader.value_or("");
        scMaterial = pass;
    }
    return *scMaterial;
}

void PostEffectDrawingCrosshatch::OnFirstFrame() {
    // ChangeWidth is shared, so the last instance to start sets the width for all of them.
    ChangeWidth = Width;
    ScShader = Resources::LoadText(ShaderName);
}

void PostEffectDrawingCrosshatch::OnFrame() {
    Width = ChangeWidth;
    RenderImage();
}

void PostEffectDrawingCrosshatch::RenderImage() {
    // Without the shader the picture goes through unchanged: no pass at all.
    if (!ScShader) return;
    timeX += Time::Delta();
    if (timeX > 100) timeX = 0;
    const Ref<Camera> camera = Find<Camera>();
    // Without a camera on this object the screen's size is used.
    const PixelSize size = camera ? camera->OutputSize() : World::Get<RenderSystem>().ScreenSize();
    ScreenEffect& pass = Material();
    pass.Parameters["_TimeX"] = Vec4(timeX);
    pass.Parameters["_Distortion"] = Vec4(Width);
    pass.Parameters["_ScreenResolution"] = Vec4(static_cast<float>(size.Width), static_cast<float>(size.Height), 0, 0);
}

void PostEffectDrawingCrosshatch::OnDisable() {
    if (scMaterial) DestroyNow(scMaterial);
    scMaterial = {};
}

}  // namespace Game::PostEffect
