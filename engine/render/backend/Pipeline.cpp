#include "engine/render/backend/Pipeline.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/backend/GpuMesh.h"
#include "engine/render/backend/ShaderSources.h"

namespace Engine {

/// What every draw of one camera pass shares.
struct Pipeline::Pass {
    Mat4 View, Projection, LightMatrix;
    Vec3 CameraPosition;
    const Light* Sun = nullptr;
    const Engine::Environment* Environment = nullptr;
    bool Shadows = false;
    Vec2 ShadowTexel;
};

namespace {

void Uniform(const Gl::Program& program, const char* name, const Mat4& value) {
    glUniformMatrix4fv(program.Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void Uniform(const Gl::Program& program, const char* name, Vec2 value) {
    glUniform2f(program.Location(name), value.x, value.y);
}
void Uniform(const Gl::Program& program, const char* name, Vec3 value) {
    glUniform3f(program.Location(name), value.x, value.y, value.z);
}
void Uniform(const Gl::Program& program, const char* name, Vec4 value) {
    glUniform4f(program.Location(name), value.x, value.y, value.z, value.w);
}
void Uniform(const Gl::Program& program, const char* name, float value) {
    glUniform1f(program.Location(name), value);
}
void Uniform(const Gl::Program& program, const char* name, Color value) {
    Uniform(program, name, Vec4(value.R, value.G, value.B, value.A));
}
void UniformRgb(const Gl::Program& program, const char* name, Color value, float scale = 1) {
    Uniform(program, name, Vec3(value.R, value.G, value.B) * scale);
}
void Sampler(const Gl::Program& program, const char* name, int unit) {
    glUniform1i(program.Location(name), unit);
}

void BindTexture(int unit, GLuint name) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

/// Uploading binds the texture to the active unit, so the unit is chosen first.
void BindTexture(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.GpuTexture());
}

/// The eight corners of the part of a camera's view from `nearDistance` to `farDistance` metres ahead.
std::array<Vec3, 8> SliceCorners(const Camera& camera, float nearDistance, float farDistance) {
    std::array<Vec3, 8> corners;
    int i = 0;
    for (float z : {nearDistance, farDistance}) {
        for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            corners[i++] = camera.ViewportToWorldPoint(Vec3(corner, z));
        }
    }
    return corners;
}

constexpr float smallObjectSize = 2;      ///< Metres: objects whose bounds are smaller are dropped at a distance.
constexpr float shadowCasterReach = 150;  ///< Metres towards the sun within which casters are drawn.

}  // namespace

Pipeline::Pipeline() : generation(Window::ContextGeneration()) {
    white = Texture::Solid(Colors::White);
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    emptyArray.Take(array);
    overlayMesh = std::make_unique<Mesh>();
    // Faces are wound clockwise as seen from the front, and left-handed views keep that on the screen.
    glFrontFace(GL_CW);
}

Pipeline::~Pipeline() {
    if (emptyArray.IsLive()) glDeleteVertexArrays(1, &emptyArray.Id);
    if (shadowTexture.IsLive()) glDeleteTextures(1, &shadowTexture.Id);
    if (shadowFramebuffer.IsLive()) glDeleteFramebuffers(1, &shadowFramebuffer.Id);
}

const Gl::Program& Pipeline::Get(const std::string& key) {
    auto& program = programs[key];
    if (program) return *program;
    using namespace ShaderSources;
    if (key == "screen") {
        program = std::make_unique<Gl::Program>(key, FullScreenVertex(), ScreenFragment({}));
    } else if (key == "sky") {
        program = std::make_unique<Gl::Program>(key, FullScreenVertex(), SkyFragment());
    } else if (key == "overlay") {
        program = std::make_unique<Gl::Program>(key, ShaderSources::OverlayVertex(), OverlayFragment());
    } else if (key.starts_with("shadow")) {
        const std::string defines = key.ends_with("skinned") ? Skinned : "";
        program = std::make_unique<Gl::Program>(key, ShadowVertex(defines), ShadowFragment());
    } else {
        std::string defines;
        if (key.find("lit:") == 0) defines += Lit;
        if (key.ends_with("skinned")) defines += Skinned;
        if (key.ends_with("billboard")) defines += Billboard;
        if (key.ends_with("ribbon")) defines += Ribbon;
        program = std::make_unique<Gl::Program>(key, SceneVertex(defines), SceneFragment(defines));
    }
    return *program;
}

const Gl::Program& Pipeline::ScreenProgram(const ScreenEffect* effect) {
    if (!effect || effect->Shader.empty()) return Get("screen");
    // Parameters are declared for the effect's code, so they are part of its program.
    std::string source;
    for (const auto& entry : effect->Parameters) source += fmt::format("uniform vec4 {};\n", entry.first);
    source += effect->Shader;
    auto& program = programs["screen:" + source];
    if (!program) {
        program = std::make_unique<Gl::Program>("screen effect", ShaderSources::FullScreenVertex(),
                                                ShaderSources::ScreenFragment(source));
    }
    return *program;
}

const Gl::Program& Pipeline::SceneProgram(const DrawItem& item) {
    // Built once: the keys of the eight scene programs, by shading and geometry.
    static const std::string keys[2][4] = {{"unlit:standard", "unlit:skinned", "unlit:billboard", "unlit:ribbon"},
                                           {"lit:standard", "lit:skinned", "lit:billboard", "lit:ribbon"}};
    const bool lit = item.Look->Shade == Shading::Lit && item.Geometry == Geometry::Standard;
    const int kind = item.Geometry == Geometry::Billboard ? 2
                     : item.Geometry == Geometry::Ribbon  ? 3
                     : item.Skin.empty()                  ? 0
                                                          : 1;
    return Get(keys[lit ? 1 : 0][kind]);
}

void Pipeline::DrawCamera(const Camera& camera, const SceneInputs& scene, unsigned framebuffer, PixelSize size,
                          FrameStats& stats) {
    ++stats.Cameras;
    GatherVisible(camera, scene, stats);

    Pass pass;
    pass.View = camera.ViewMatrix();
    pass.Projection = camera.ProjectionMatrix();
    pass.CameraPosition = camera.GetTransform().Position();
    pass.Sun = scene.Sun;
    pass.Environment = scene.Environment;
    pass.Shadows = FitShadow(camera, scene, pass.LightMatrix);
    if (pass.Shadows) {
        DrawShadowMap(scene, pass.LightMatrix, stats);
        pass.ShadowTexel = Vec2(1.0f / float(shadowSize));
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.Width, size.Height);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    if (camera.Clear == ClearMode::SolidColor) {
        glClearColor(camera.ClearColor.R, camera.ClearColor.G, camera.ClearColor.B, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    DrawList(opaque, pass, false, stats);
    // The sky fills only what opaque things left empty, so a city skyline costs no sky pixels.
    if (camera.Clear == ClearMode::Sky) DrawSky(camera, *scene.Environment);
    DrawList(blended, pass, true, stats);
    Gl::Check("camera pass");
}

void Pipeline::GatherVisible(const Camera& camera, const SceneInputs& scene, FrameStats& stats) {
    opaque.clear();
    blended.clear();
    const Frustum frustum = camera.ViewFrustum();
    const Vec3 eye = camera.GetTransform().Position();
    const float smallDistance = scene.Quality->SmallObjectDistance;
    for (const Renderer* renderer : *scene.Renderers) {
        const Bounds& bounds = renderer->WorldBounds();
        const Vec3 size = bounds.Size();
        const bool small = std::max({size.x, size.y, size.z}) < smallObjectSize;
        if (!camera.CullingMask.Contains(renderer->GetObject().Layer()) || !frustum.Intersects(bounds) ||
            (small && smallDistance > 0 && Distance(bounds.Center(), eye) > smallDistance)) {
            ++stats.Culled;
            continue;
        }
        const std::size_t first = opaque.size();
        renderer->Gather(opaque);
        for (std::size_t i = first; i < opaque.size(); ++i) opaque[i].SortDistance = Distance(bounds.Center(), eye);
    }
    // Blended draws move to their own list, farthest first; opaque ones group by program, material and mesh.
    for (const DrawItem& item : opaque) {
        if (item.Look->IsBlended()) blended.push_back(item);
    }
    std::erase_if(opaque, [](const DrawItem& item) { return item.Look->IsBlended(); });
    std::ranges::sort(opaque, [](const DrawItem& a, const DrawItem& b) {
        const bool aSkinned = !a.Skin.empty(), bSkinned = !b.Skin.empty();
        if (aSkinned != bSkinned) return bSkinned;
        if (a.Look != b.Look) return a.Look < b.Look;
        return a.Shape < b.Shape;
    });
    std::ranges::stable_sort(blended,
                             [](const DrawItem& a, const DrawItem& b) { return a.SortDistance > b.SortDistance; });
}

bool Pipeline::FitShadow(const Camera& camera, const SceneInputs& scene, Mat4& lightMatrix) const {
    const QualityPreset& quality = *scene.Quality;
    if (!scene.Sun || scene.Sun->Shadows == ShadowKind::None || !quality.Shadows || quality.ShadowDistance <= 0) {
        return false;
    }
    const float reach = std::min(quality.ShadowDistance, camera.FarClip);
    const auto corners = SliceCorners(camera, camera.NearClip, std::max(reach, camera.NearClip + 0.1f));
    Vec3 centre(0);
    for (const Vec3& corner : corners) centre += corner / 8.0f;
    float radius = 0;
    for (const Vec3& corner : corners) radius = std::max(radius, Distance(corner, centre));
    // A sphere keeps the map's size steady as the camera turns; whole texels keep its edges from crawling.
    radius = std::ceil(radius);
    const Vec3 direction = scene.Sun->Direction();
    // A sun straight overhead has no up of its own to turn by.
    const Vec3 up = std::abs(direction.y) > 0.99f ? Axis::Forward : Axis::Up;
    const Mat4 lightView = glm::inverse(glm::mat4_cast(LookRotation(direction, up)));
    Vec3 local = lightView * Vec4(centre, 1);
    const float texel = 2 * radius / float(quality.ShadowMapSize);
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const Mat4 projection = glm::orthoLH_NO(local.x - radius, local.x + radius, local.y - radius, local.y + radius,
                                            local.z - radius - shadowCasterReach, local.z + radius);
    lightMatrix = projection * lightView;
    return true;
}

void Pipeline::EnsureShadowMap(int size) {
    if (shadowTexture.IsLive() && shadowSize == size) return;
    if (!shadowTexture.IsLive()) {
        GLuint name = 0;
        glGenTextures(1, &name);
        shadowTexture.Take(name);
        glGenFramebuffers(1, &name);
        shadowFramebuffer.Take(name);
    }
    glBindTexture(GL_TEXTURE_2D, shadowTexture.Id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.Id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture.Id, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    shadowSize = size;
}

void Pipeline::DrawShadowMap(const SceneInputs& scene, const Mat4& lightMatrix, FrameStats& stats) {
    EnsureShadowMap(scene.Quality->ShadowMapSize);
    casters.clear();
    const Frustum frustum = Frustum::FromMatrix(lightMatrix);
    for (const Renderer* renderer : *scene.Renderers) {
        if (!renderer->CastShadows || !scene.Sun->CullingMask.Contains(renderer->GetObject().Layer())) continue;
        if (!frustum.Intersects(renderer->WorldBounds())) continue;
        renderer->Gather(casters);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.Id);
    glViewport(0, 0, shadowSize, shadowSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    const Gl::Program* current = nullptr;
    for (const DrawItem& item : casters) {
        if (!item.CastShadows || !item.Look->CastsShadows || item.Geometry != Geometry::Standard) continue;
        if (item.Look->Blend != BlendMode::Opaque) continue;
        const Gl::Program& program = Get(item.Skin.empty() ? "shadow" : "shadow:skinned");
        if (&program != current) {
            program.Use();
            Uniform(program, "uLightMatrix", lightMatrix);
            current = &program;
        }
        Uniform(program, "uModel", item.Model);
        if (!item.Skin.empty()) {
            glUniformMatrix4fv(program.Location("uBones"), static_cast<GLsizei>(item.Skin.size()), GL_FALSE,
                               glm::value_ptr(item.Skin[0]));
        }
        item.Shape->Gpu(item.Dynamic).Draw();
        ++stats.ShadowCasters;
        stats.Triangles += item.Shape->TriangleCount();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    Gl::Check("shadow pass");
}

void Pipeline::DrawSky(const Camera& camera, const Engine::Environment& environment) {
    const Gl::Program& program = Get("sky");
    program.Use();
    Uniform(program, "uClipToWorld", glm::inverse(camera.WorldToClip()));
    UniformRgb(program, "uZenith", environment.SkyZenith);
    UniformRgb(program, "uHorizon", environment.SkyHorizon);
    UniformRgb(program, "uGround", environment.SkyGround);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyArray.Id);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void Pipeline::SetPassUniforms(const Gl::Program& program, const Pass& pass) {
    const Engine::Environment& environment = *pass.Environment;
    Uniform(program, "uView", pass.View);
    Uniform(program, "uProjection", pass.Projection);
    Uniform(program, "uViewProjection", pass.Projection * pass.View);
    Uniform(program, "uLightMatrix", pass.LightMatrix);
    Uniform(program, "uCameraPosition", pass.CameraPosition);
    Uniform(program, "uToSun", pass.Sun ? -pass.Sun->Direction() : Axis::Up);
    UniformRgb(program, "uSunColor", pass.Sun ? pass.Sun->Color : Colors::Black, pass.Sun ? pass.Sun->Intensity : 0);
    Uniform(program, "uShadowStrength", pass.Sun ? pass.Sun->ShadowStrength : 0.0f);
    Uniform(program, "uShadowsOn", pass.Shadows ? 1.0f : 0.0f);
    Uniform(program, "uShadowTexel", pass.ShadowTexel);
    UniformRgb(program, "uAmbientSky", environment.AmbientSky, environment.AmbientIntensity);
    UniformRgb(program, "uAmbientGround", environment.AmbientGround, environment.AmbientIntensity);
    Uniform(program, "uFog", Vec4(environment.FogStart, environment.FogEnd, environment.FogEnabled ? 1 : 0, 0));
    UniformRgb(program, "uFogColor", environment.FogColor);
    Sampler(program, "uMainTexture", 0);
    Sampler(program, "uEmissionTexture", 1);
    Sampler(program, "uShadowMap", 2);
    BindTexture(2, pass.Shadows ? shadowTexture.Id : 0);
}

void Pipeline::SetMaterial(const Gl::Program& program, const Material& material) {
    Uniform(program, "uBaseColor", material.BaseColor);
    Uniform(program, "uTextureTransform", Vec4(material.TextureScale, material.TextureOffset));
    UniformRgb(program, "uEmission", material.Emission);
    BindTexture(0, material.MainTexture ? *material.MainTexture : *white);
    BindTexture(1, material.EmissionTexture ? *material.EmissionTexture : *white);
    if (material.DoubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
}

void Pipeline::DrawList(std::vector<DrawItem>& items, const Pass& pass, bool blend, FrameStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(blend ? GL_FALSE : GL_TRUE);
    const Gl::Program* current = nullptr;
    const Material* look = nullptr;
    BlendMode blending = BlendMode::Opaque;
    glDisable(GL_BLEND);
    for (const DrawItem& item : items) {
        const Gl::Program& program = SceneProgram(item);
        if (&program != current) {
            program.Use();
            SetPassUniforms(program, pass);
            current = &program;
            look = nullptr;
        }
        if (item.Look != look) {
            SetMaterial(program, *item.Look);
            look = item.Look;
        }
        if (blend && item.Look->Blend != blending) {
            glEnable(GL_BLEND);
            if (item.Look->Blend == BlendMode::Additive) {
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            } else {
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
            blending = item.Look->Blend;
        }
        if (blend && blending == BlendMode::Opaque) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            blending = BlendMode::Transparent;
        }
        const bool sunLights = pass.Sun && pass.Sun->CullingMask.Contains(item.Layer);
        if (!sunLights || !item.ReceiveShadows || !item.Look->ReceivesShadows) {
            UniformRgb(program, "uSunColor", sunLights ? pass.Sun->Color : Colors::Black,
                       sunLights ? pass.Sun->Intensity : 0);
            Uniform(program, "uShadowsOn", 0.0f);
        }
        Uniform(program, "uModel", item.Model);
        if (!item.Skin.empty()) {
            glUniformMatrix4fv(program.Location("uBones"), static_cast<GLsizei>(item.Skin.size()), GL_FALSE,
                               glm::value_ptr(item.Skin[0]));
        }
        item.Shape->Gpu(item.Dynamic).Draw();
        if (!sunLights || !item.ReceiveShadows || !item.Look->ReceivesShadows) {
            UniformRgb(program, "uSunColor", pass.Sun ? pass.Sun->Color : Colors::Black,
                       pass.Sun ? pass.Sun->Intensity : 0);
            Uniform(program, "uShadowsOn", pass.Shadows ? 1.0f : 0.0f);
        }
        ++stats.Drawn;
        stats.Triangles += item.Shape->TriangleCount();
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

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
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    const Gl::Program& program = Get("overlay");
    program.Use();
    Uniform(program, "uScreen", Vec2(float(size.Width), float(size.Height)));
    Sampler(program, "uTexture", 0);
    for (const Overlay::Batch& batch : overlay.Batches()) {
        const int x0 = Clamp(FloorToInt(batch.Clip.Min.x), 0, size.Width);
        const int y0 = Clamp(FloorToInt(batch.Clip.Min.y), 0, size.Height);
        const int x1 = Clamp(CeilToInt(batch.Clip.Max.x), 0, size.Width);
        const int y1 = Clamp(CeilToInt(batch.Clip.Max.y), 0, size.Height);
        if (x1 <= x0 || y1 <= y0) continue;
        glScissor(x0, y0, x1 - x0, y1 - y0);
        Uniform(program, "uAlpha", batch.Alpha);
        BindTexture(0, batch.Picture ? *batch.Picture : *white);
        gpu.DrawRange(static_cast<GLsizei>(batch.FirstIndex), static_cast<GLsizei>(batch.IndexCount));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    Gl::Check("overlay");
}

}  // namespace Engine
