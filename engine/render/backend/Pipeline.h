#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/Gl.h"

namespace Engine {

class Camera;
class Light;
class Overlay;
class Renderer;
class ScreenEffect;

/// What one frame's passes draw.
struct SceneInputs {
    const std::vector<Renderer*>* Renderers = nullptr;
    const Light* Sun = nullptr;
    const Engine::Environment* Environment = nullptr;
    const QualityPreset* Quality = nullptr;
};

/// The renderer's passes and their GPU objects: shadow map, sky, opaque and blended geometry, screen effects and
/// the overlay. It lives as long as one graphics context.
class Pipeline {
public:
    Pipeline();
    Pipeline(const Pipeline&) = delete;
    ~Pipeline();

    unsigned Generation() const { return generation; }

    /// Draws a camera into a framebuffer of the given size.
    void DrawCamera(const Camera& camera, const SceneInputs& scene, unsigned framebuffer, PixelSize size,
                    FrameStats& stats);

    /// The picture that screen cameras draw into at the quality's resolution.
    Texture& SceneTarget(PixelSize outputSize, float resolutionScale);
    /// Runs the effects over the scene picture and copies the result into the output.
    void Finish(const std::vector<const ScreenEffect*>& effects, unsigned framebuffer, PixelSize size);
    void DrawOverlay(const Overlay& overlay, unsigned framebuffer, PixelSize size);

    /// Where the shadow map is drawn from, and the part of the view that it must shade.
    struct ShadowFit {
        Mat4 LightMatrix{1};  ///< World to the map's clip space.
        Mat4 LightView{1};    ///< World to the light's view space, whose +z runs along the sunlight.
        Bounds Receivers;     ///< The shadowed slice of the camera's view, in the light's view space.

        /// Whether any point of `world` can look up the map: what lies wholly beside it, or beyond its far side,
        /// takes the full sun whatever the map holds.
        bool Reaches(const Bounds& world) const;
    };

private:
    struct Pass;

    /// The scene program for the item, in a pass that has shadows or not.
    const Gl::Program& SceneProgram(const DrawItem& item, bool shadows);
    const Gl::Program& Get(const std::string& key);
    const Gl::Program& ScreenProgram(const ScreenEffect* effect);

    /// `shadow` is the pass's shadow map, or null in a pass without shadows.
    void GatherVisible(const Camera& camera, const SceneInputs& scene, const ShadowFit* shadow, FrameStats& stats);
    bool FitShadow(const Camera& camera, const SceneInputs& scene, ShadowFit& fit) const;
    void DrawShadowMap(const SceneInputs& scene, const ShadowFit& fit, Vec3 eye, FrameStats& stats);
    void DrawSky(const Camera& camera, const Engine::Environment& environment);
    void DrawList(std::vector<DrawItem>& items, const Pass& pass, bool blended, FrameStats& stats);
    void SetPassUniforms(const Gl::Program& program, const Pass& pass);
    void SetMaterial(const Gl::Program& program, const Material& material);
    void EnsureShadowMap(int size);
    void Blit(const Texture& source, unsigned framebuffer, PixelSize size, const ScreenEffect* effect);

    unsigned generation;
    std::map<std::string, std::unique_ptr<Gl::Program>> programs;
    std::set<std::string> brokenEffects;  ///< Effect programs that failed to build, not to be tried each frame.
    std::shared_ptr<Texture> white;
    Gl::Name emptyArray;  ///< Full-screen triangles need a bound vertex array but no buffers.
    Gl::Name shadowTexture, shadowFramebuffer;
    int shadowSize = 0;
    std::shared_ptr<Texture> sceneTarget, effectTarget;
    std::unique_ptr<Mesh> overlayMesh;
    std::vector<DrawItem> opaque, blended, casters;  ///< Kept between frames so that drawing allocates nothing.
};

}  // namespace Engine
