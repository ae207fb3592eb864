// What follows the camera passes: the scene picture's effects and copy to the output, and the overlay.

#include "engine/core/Log.h"
#include "engine/render/Overlay.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/backend/GlUniforms.h"
#include "engine/render/backend/GpuMesh.h"
#include "engine/render/backend/Pipeline.h"
#include "engine/render/backend/ShaderSources.h"

namespace Engine {

using namespace Gl;

// Post-processing ends in an output framebuffer, and the overlay is then blended over a
// framebuffer of its caller's choice. SceneTarget must have run before Finish, which reads the
// picture it made and passes it through Blit once per effect, or once plainly when there are none.
// Blit takes its program from here, where the key is the effect's whole generated source, so
// effects with the same text share one program and edited text builds a new one. DrawOverlay needs
// none of those pictures: it refills one reused mesh and draws it in clipped batches.
const Gl::Program& Pipeline::ScreenProgram(const ScreenEffect* effect) {
    if (!effect || effect->Shader.empty()) return Get("screen");
    // Parameters are declared for the effect's code, so they are part of its program.
    std::string source;
    // A parameter named uAmount becomes the line "uniform vec4 uAmount;", placed ahead of the
    // effect's code that reads it.
    for (const auto& entry : effect->Parameters) source += fmt::format("uniform vec4 {};\n", entry.first);
    source += effect->Shader;
    const std::string key = "screen:" + source;
    if (brokenEffects.contains(key)) return Get("screen");
    auto& program = programs[key];
    if (!program) {
        try {
            program = std::make_unique<Gl::Program>("screen effect", ShaderSources::FullScreenVertex(),
                                                    ShaderSources::ScreenFragment(source));
        } catch (const std::exception& failure) {
            // A faulty effect shows the picture as it is, and says why once.
            Log::Error("{}: {}", effect->Path(), failure.what());
            // The lookup above already inserted a null entry, which goes here; `program` dangles
            // from then on, so the fallback is fetched by its own key.
            programs.erase(key);
            brokenEffects.insert(key);
            return Get("screen");
        }
    }
    return *program;
}

// Half scale of a 1920 by 1080 output gives 960 by 540, and neither side falls below one pixel.
// Both pictures are replaced together because Finish swaps them and needs equal sizes. That swap
// also means a reference from an earlier call may since name the spare picture.
Texture& Pipeline::SceneTarget(PixelSize outputSize, float resolutionScale) {
    const int width = std::max(1, RoundToInt(float(outputSize.Width) * resolutionScale));
    const int height = std::max(1, RoundToInt(float(outputSize.Height) * resolutionScale));
    if (!sceneTarget || sceneTarget->Width() != width || sceneTarget->Height() != height) {
        sceneTarget = Texture::RenderTarget(width, height);
        effectTarget = Texture::RenderTarget(width, height);
    }
    return *sceneTarget;
}

void Pipeline::Blit(const Texture& source, unsigned framebuffer, PixelSize size, const ScreenEffect* effect) {
    const Gl::Program& program = ScreenProgram(effect);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.Width, size.Height);
    program.Use();
    Sampler(program, "uSource", 0);
    BindTexture(0, source);
    Uniform(program, "uTint", effect ? effect->Tint : Colors::White);
    Uniform(program, "uOverlay", effect ? effect->Overlay : Colors::Clear);
    // This is the size of the picture being read, which differs from the output's when the scene
    // is scaled.
    Uniform(program, "uResolution", Vec4(float(source.Width()), float(source.Height()), 0, 0));
    Uniform(program, "uTime", Time::RealNow());
    if (effect) {
        for (const auto& [name, value] : effect->Parameters) {
            glUniform4f(program.LocationOf(name), value.x, value.y, value.z, value.w);
        }
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(emptyArray.Id);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// With three effects, the first two go through the spare picture and the third writes the output,
// so no draw samples the texture it renders to. Writing i + 1 < size() keeps an empty list from
// wrapping below zero.
void Pipeline::Finish(const std::vector<const ScreenEffect*>& effects, unsigned framebuffer, PixelSize size) {
    // All but the last effect draw into the spare picture and swap; the last one draws into the output.
    for (std::size_t i = 0; i + 1 < effects.size(); ++i) {
        Blit(*sceneTarget, effectTarget->GpuFramebuffer(), {effectTarget->Width(), effectTarget->Height()}, effects[i]);
        std::swap(sceneTarget, effectTarget);
    }
    Blit(*sceneTarget, framebuffer, size, effects.empty() ? nullptr : effects.back());
    Gl::Check("screen effects");
}

void Pipeline::DrawOverlay(const Overlay& overlay, unsigned framebuffer, PixelSize size) {
    if (overlay.IsEmpty()) return;
    Mesh& mesh = *overlayMesh;
    mesh.Positions.clear();
    mesh.Uvs.clear();
    mesh.Colors.clear();
    for (const OverlayVertex& vertex : overlay.Vertices()) {
        mesh.Positions.emplace_back(vertex.Position, 0);
        mesh.Uvs.push_back(vertex.Uv);
        mesh.Colors.push_back(vertex.Tint);
    }
    mesh.Indices.assign(overlay.Indices().begin(), overlay.Indices().end());
    mesh.MarkChanged();
    const Mesh::GpuData& gpu = mesh.Gpu(true);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.Width, size.Height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    const Gl::Program& program = Get("overlay");
    program.Use();
    Uniform(program, "uScreen", Vec2(float(size.Width), float(size.Height)));
    Sampler(program, "uTexture", 0);
    for (const Overlay::Batch& batch : overlay.Batches()) {
        // Rounding outwards keeps partly covered pixels: 10.4 to 20.2 becomes 10 to 21, a width of
        // 11.
        const int x0 = Clamp(FloorToInt(batch.Clip.Min.x), 0, size.Width);
        const int y0 = Clamp(FloorToInt(batch.Clip.Min.y), 0, size.Height);
        const int x1 = Clamp(CeilToInt(batch.Clip.Max.x), 0, size.Width);
        const int y1 = Clamp(CeilToInt(batch.Clip.Max.y), 0, size.Height);
        // Empty or inverted rectangles stop here, as glScissor rejects negative sizes.
        if (x1 <= x0 || y1 <= y0) continue;
        glScissor(x0, y0, x1 - x0, y1 - y0);
        Uniform(program, "uAlpha", batch.Alpha);
        const OverlayShine& shine = batch.Shine;
        Uniform(program, "uShineArea", Vec4(shine.Area.Min, shine.Area.Max));
        Uniform(program, "uShine", Vec3(shine.Location, shine.Width, shine.Emission));
        BindTexture(0, batch.Picture ? *batch.Picture : *white);
        gpu.DrawRange(static_cast<GLsizei>(batch.FirstIndex), static_cast<GLsizei>(batch.IndexCount));
    }
    // A scissor left on would also clip later clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    Gl::Check("overlay");
}

}  // namespace Engine
