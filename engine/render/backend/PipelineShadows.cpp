// The shadow map: fitted around the near part of each camera's view, drawn from the sun's casters.

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/backend/GlUniforms.h"
#include "engine/render/backend/GpuMesh.h"
#include "engine/render/backend/Pipeline.h"

namespace Engine {

using namespace Gl;

namespace {

constexpr float shadowCasterReach = 150;  ///< Metres towards the sun within which casters are drawn.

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

/// Whether a caster can shadow any of the view: only what lies up the sunlight from the shadowed slice of the view
/// can. The map's square is fitted round a sphere about that slice, for steady edges, and so takes in much that
/// lies beside and behind it.
bool ShadesTheView(const Bounds& world, const Pipeline::ShadowFit& fit) {
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p((corner & 1) ? world.Max.x : world.Min.x, (corner & 2) ? world.Max.y : world.Min.y,
                     (corner & 4) ? world.Max.z : world.Min.z);
        seen.Include(Vec3(fit.LightView * Vec4(p, 1)));
    }
    const Bounds& receivers = fit.Receivers;
    return seen.Min.x <= receivers.Max.x && seen.Max.x >= receivers.Min.x && seen.Min.y <= receivers.Max.y &&
           seen.Max.y >= receivers.Min.y && seen.Min.z <= receivers.Max.z;
}

}  // namespace

bool Pipeline::ShadowFit::Reaches(const Bounds& world) const {
    // The lit shader looks the map up from a point moved 4 cm along the normal, so the bounds grow by a little more.
    const Bounds grown = world.Grown(0.05f);
    Bounds clip;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p((corner & 1) ? grown.Max.x : grown.Min.x, (corner & 2) ? grown.Max.y : grown.Min.y,
                     (corner & 4) ? grown.Max.z : grown.Min.z);
        clip.Include(Vec3(LightMatrix * Vec4(p, 1)));
    }
    // The same edges at which the shader gives up the map and takes the full sun.
    return clip.Min.x < 1 && clip.Max.x > -1 && clip.Min.y < 1 && clip.Max.y > -1 && clip.Min.z < 1;
}

bool Pipeline::FitShadow(const Camera& camera, const SceneInputs& scene, ShadowFit& fit) const {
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
    fit.LightMatrix = projection * lightView;
    fit.LightView = lightView;
    fit.Receivers = {};
    for (const Vec3& corner : corners) fit.Receivers.Include(Vec3(lightView * Vec4(corner, 1)));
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

void Pipeline::DrawShadowMap(const SceneInputs& scene, const ShadowFit& fit, Vec3 eye, FrameStats& stats) {
    EnsureShadowMap(scene.Quality->ShadowMapSize);
    const Mat4& lightMatrix = fit.LightMatrix;
    casters.clear();
    const Frustum frustum = Frustum::FromMatrix(lightMatrix);
    for (const Renderer* renderer : *scene.Renderers) {
        if (!renderer->CastShadows || !scene.Sun->CullingMask.Contains(renderer->GetObject().Layer())) continue;
        if (!renderer->InReachOf(eye) || !frustum.Intersects(renderer->WorldBounds())) continue;
        if (!ShadesTheView(renderer->WorldBounds(), fit)) continue;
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
        // Blended surfaces, by mode or by alpha alone, cast none: a faded-out one would leave a solid shadow.
        if (item.Look->IsBlended()) continue;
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

}  // namespace Engine
