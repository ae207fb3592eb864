#include "engine/render/backend/Pipeline.h"

#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/backend/GlUniforms.h"
#include "engine/render/backend/GpuMesh.h"
#include "engine/render/backend/ShaderSources.h"

namespace Engine {

using namespace Gl;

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

constexpr float smallObjectSize = 2;  ///< Metres: objects whose bounds are smaller are dropped at a distance.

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
        program = std::make_unique<Gl::Program>(key, SkyVertex(), SkyFragment());
    } else if (key == "overlay") {
        program = std::make_unique<Gl::Program>(key, ShaderSources::OverlayVertex(), OverlayFragment());
    } else if (key.starts_with("shadow")) {
        const std::string defines = key.ends_with("skinned") ? Skinned : "";
        program = std::make_unique<Gl::Program>(key, ShadowVertex(defines), ShadowFragment());
    } else {
        const auto has = [&](const char* part) { return key.find(part) != std::string::npos; };
        std::string defines;
        if (key.find("lit:") == 0) defines += Lit;
        if (has(":skinned")) defines += Skinned;
        if (has(":billboard")) defines += Billboard;
        if (has(":ribbon")) defines += Ribbon;
        if (has("+shadows")) defines += Shadowed;
        if (has("+glow")) defines += EmissionMap;
        if (has("+texture")) defines += MainTexture;
        program = std::make_unique<Gl::Program>(key, SceneVertex(defines), SceneFragment(defines));
    }
    return *program;
}

namespace {

/// Which scene program draws the item: 4 for lit, plus 0 to 3 for standard, skinned, billboard and ribbon geometry,
/// plus 8 for a lit surface that takes shadows (when the pass has them and the item reaches into the map), 16 for an
/// emission texture and 32 for a main texture. Each part left out of a program is work its every pixel is spared.
int ProgramIndex(const DrawItem& item, bool shadowsInPass) {
    const bool lit = item.Look->Shade == Shading::Lit && item.Geometry == Geometry::Standard;
    const int kind = item.Geometry == Geometry::Billboard ? 2
                     : item.Geometry == Geometry::Ribbon  ? 3
                     : item.Skin.empty()                  ? 0
                                                          : 1;
    const bool shadowed = lit && shadowsInPass && item.InShadowMap && item.ReceiveShadows && item.Look->ReceivesShadows;
    const bool glow = bool(item.Look->EmissionTexture);
    const bool textured = bool(item.Look->MainTexture);
    return (lit ? 4 : 0) + kind + (shadowed ? 8 : 0) + (glow ? 16 : 0) + (textured ? 32 : 0);
}

/// The order in which groups of opaque draws go: the people last, then what takes shadows (the near part of the
/// view) before what does not, and textured surfaces (the ground and the buildings, which hide the most) before the
/// rest; then by program, so that each program is set up once.
auto GroupRank(const DrawItem& item) {
    const int program = ProgramIndex(item, true);
    return std::tuple(!item.Skin.empty(), (program & 8) == 0, (program & 32) == 0, program);
}

}  // namespace

const Gl::Program& Pipeline::SceneProgram(const DrawItem& item, bool shadows) {
    // Built once: the keys of the scene programs, by shading, geometry, shadows, emission texture and main texture.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (int index = 0; index < 64; ++index) {
            static const char* const kinds[] = {"standard", "skinned", "billboard", "ribbon"};
            all.push_back(std::string(index & 4 ? "lit:" : "unlit:") + kinds[index & 3] +
                          (index & 8 ? "+shadows" : "") + (index & 16 ? "+glow" : "") + (index & 32 ? "+texture" : ""));
        }
        return all;
    }();
    return Get(keys[ProgramIndex(item, shadows)]);
}

void Pipeline::DrawCamera(const Camera& camera, const SceneInputs& scene, unsigned framebuffer, PixelSize size,
                          FrameStats& stats) {
    ++stats.Cameras;
    ShadowFit shadow;
    const bool shadows = FitShadow(camera, scene, shadow);
    GatherVisible(camera, scene, shadows ? &shadow : nullptr, stats);

    Pass pass;
    pass.View = camera.ViewMatrix();
    pass.Projection = camera.ProjectionMatrix();
    pass.CameraPosition = camera.GetTransform().Position();
    pass.Sun = scene.Sun;
    pass.Environment = scene.Environment;
    pass.Shadows = shadows;
    pass.LightMatrix = shadow.LightMatrix;
    if (pass.Shadows) {
        DrawShadowMap(scene, shadow, pass.CameraPosition, stats);
        pass.ShadowTexel = Vec2(1.0f / float(shadowSize));
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.Width, size.Height);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    if (camera.Clear == ClearMode::SolidColor) {
        // A picture drawn into a target keeps the colour's alpha, so that what it shows can stand on anything; the
        // screen is always opaque.
        const float alpha = camera.Target ? camera.ClearColor.A : 1;
        glClearColor(camera.ClearColor.R, camera.ClearColor.G, camera.ClearColor.B, alpha);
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

void Pipeline::GatherVisible(const Camera& camera, const SceneInputs& scene, const ShadowFit* shadow,
                             FrameStats& stats) {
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
            (small && smallDistance > 0 && Distance(bounds.Center(), eye) > smallDistance) ||
            !renderer->InReachOf(eye)) {
            ++stats.Culled;
            continue;
        }
        const std::size_t first = opaque.size();
        renderer->Gather(opaque);
        if (opaque.size() == first) continue;
        const float distance = Distance(bounds.Center(), eye);
        // A surface wholly outside the shadow map takes the program without shadows, which spares its every pixel
        // the map's four taps.
        const bool inShadowMap = shadow && shadow->Reaches(bounds);
        for (std::size_t i = first; i < opaque.size(); ++i) {
            opaque[i].SortDistance = distance;
            opaque[i].InShadowMap = inShadowMap;
        }
    }
    // Blended draws move to their own list, farthest first; opaque ones group by program, material and mesh.
    for (const DrawItem& item : opaque) {
        if (item.Look->IsBlended()) blended.push_back(item);
    }
    std::erase_if(opaque, [](const DrawItem& item) { return item.Look->IsBlended(); });
    // An additive surface of black without emission adds nothing, as a light that is off does: it costs no pixels.
    std::erase_if(blended, [](const DrawItem& item) {
        const Material& look = *item.Look;
        const bool dark = look.BaseColor.R <= 0 && look.BaseColor.G <= 0 && look.BaseColor.B <= 0;
        const bool glowless = look.Emission.R <= 0 && look.Emission.G <= 0 && look.Emission.B <= 0;
        return look.Blend == BlendMode::Additive && dark && glowless;
    });
    // Opaque draws go nearest first within each program: a software rasteriser skips the shading of every block of
    // pixels that the depth test has already rejected, so what lies behind a near wall costs little. Programs stay
    // grouped, as each switch uploads the pass's uniforms again.
    std::ranges::sort(opaque, [](const DrawItem& a, const DrawItem& b) {
        const auto aGroup = GroupRank(a), bGroup = GroupRank(b);
        if (aGroup != bGroup) return aGroup < bGroup;
        if (a.SortDistance != b.SortDistance) return a.SortDistance < b.SortDistance;
        if (a.Look != b.Look) return a.Look < b.Look;
        return a.Shape < b.Shape;
    });
    std::ranges::stable_sort(blended,
                             [](const DrawItem& a, const DrawItem& b) { return a.SortDistance > b.SortDistance; });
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
        const bool sunLights = pass.Sun && pass.Sun->CullingMask.Contains(item.Layer);
        const Gl::Program& program = SceneProgram(item, pass.Shadows && sunLights);
        if (&program != current) {
            program.Use();
            SetPassUniforms(program, pass);
            current = &program;
            look = nullptr;
        }
        if (item.Look != look) {
            SetMaterial(program, *item.Look);
            // Light that is added fades out into the fog; mixed towards the fog's colour it would add that colour.
            UniformRgb(program, "uFogColor",
                       item.Look->Blend == BlendMode::Additive ? Colors::Black : pass.Environment->FogColor);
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

}  // namespace Engine
