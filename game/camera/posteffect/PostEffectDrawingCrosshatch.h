#pragma once

#include <optional>
#include <string>

#include "game/Game.h"

namespace Engine {
class ScreenEffect;
}

namespace Game::PostEffect {

/// Draws the picture of the camera on its object as a crosshatched pencil drawing, through the shader resource
/// "PostEffect/Drawing_Crosshatch", which reads the uniforms "_TimeX", "_Distortion" and "_ScreenResolution".
class PostEffectDrawingCrosshatch final : public Component {
public:
    static constexpr const char* ShaderName = "PostEffect/Drawing_Crosshatch";

    /// The line width that every instance takes; copied from `Width` on the first frame.
    static inline float ChangeWidth = 2;
    /// The shader's text, looked up on the first frame; none without the resource.
    std::optional<std::string> ScShader;
    float timeX = 1;        ///< Seconds of animation, wrapped to 0 past 100.
    Vec4 screenResolution;  ///< Not read.
    float Width = 2;        ///< Line width handed to the shader.

    /// The pass that draws through the shader, made on first use.
    ScreenEffect& Material();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    /// What the image hook does each frame: advances the time and hands the shader its uniforms.
    void RenderImage();

    Ref<ScreenEffect> scMaterial;
};

}  // namespace Game::PostEffect
