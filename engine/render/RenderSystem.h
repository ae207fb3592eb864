#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"

namespace Engine {

class Camera;
class Light;
class Overlay;
class Renderer;
class Pipeline;
class ScreenEffect;

/// What the latest drawing cost.
struct FrameStats {
    int Cameras = 0;
    int Drawn = 0;          ///< Renderer draws in the camera passes, after culling.
    int Culled = 0;         ///< Renderers left out by frustum, layer or distance.
    int ShadowCasters = 0;  ///< Draws in the shadow pass.
    int Triangles = 0;      ///< In all passes.
};

/// Draws every running camera once a frame into the open window, or into a picture on request. Without a window it
/// draws nothing, and everything else (cameras, frustums, particles) still works.
class RenderSystem final : public System {
public:
    Engine::Environment Environment;

    RenderSystem();
    ~RenderSystem() override;

    /// The quality level in use (see `Quality::Preset`); level 8 until set.
    const QualityPreset& Quality() const { return *quality; }
    void SetQuality(int index);

    /// The size of the picture that screen cameras draw into: that of a picture being drawn, else the window's, else
    /// (with no window or an off-screen one) the assumed size, which a picture drawn off-screen sets to its own.
    PixelSize ScreenSize() const;
    /// What cameras and the interface assume with no window at all.
    static PixelSize FallbackScreenSize() { return {1280, 720}; }
    /// Sets the screen assumed without a real window, as tests of other screen shapes do; `FallbackScreenSize` until
    /// set.
    void AssumeScreenSize(PixelSize size) { assumedScreen = size; }

    /// Draws the running cameras into a picture of this size as the screen would show them, overlay included, and
    /// returns its RGBA pixels, rows from the bottom up. Opens an off-screen window when none is open; throws
    /// `PlatformUnavailable` when not even that can be had. Particles and trails show as the latest frame left them.
    std::vector<std::uint8_t> DrawToPixels(int width, int height);
    void DrawToPng(const std::filesystem::path& path, int width, int height);

    /// Writes the next frame to a PNG file once it is drawn, at `scale` times the screen's size; without a window
    /// it is drawn off-screen for the purpose. A failure is logged.
    void RequestScreenshot(std::filesystem::path path, int scale = 1);

    const FrameStats& LastFrame() const { return stats; }

    /// The 2D layer drawn over the scene, for the interface canvas.
    Engine::Overlay& Overlay();
    /// Called before a picture is drawn, with `ScreenSize` already the picture's, so that the interface can lay
    /// itself out and fill the overlay again for a picture of another size than the frame's.
    void OnPictureSize(std::function<void()> refill) { pictureRefill = std::move(refill); }

    // For cameras, lights and renderers as they start and stop running.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// Running cameras in drawing order.
    const std::vector<Camera*>& Cameras() const;
    const std::vector<Renderer*>& Renderers() const { return renderers; }
    /// The brightest running light; null without one.
    Light* Sun() const;

private:
    void BeginFrame() override;
    void PrepareToDraw() override;
    void Draw() override;

    void DrawOutput(unsigned framebuffer, PixelSize size);
    void TakeScreenshot(bool onScreen);
    void CollectScreenEffects();
    Pipeline& EnsurePipeline();

    std::vector<Camera*> cameras;
    mutable std::vector<Camera*> orderedCameras;
    std::vector<Camera*> drawingOrder;
    std::vector<Light*> lights;
    std::vector<Renderer*> renderers;
    std::vector<Renderer*> dynamicRenderers;  ///< Those of `renderers` that advance or rebuild.
    const QualityPreset* quality;
    std::unique_ptr<Engine::Overlay> overlay;
    std::unique_ptr<Pipeline> pipeline;
    std::vector<const ScreenEffect*> effects;  ///< Of the screen cameras, kept between frames.
    std::optional<PixelSize> pictureSize;      ///< Set while drawing into a picture.
    std::shared_ptr<Texture> pictureTarget;    ///< Kept between pictures of the same size.
    PixelSize assumedScreen = FallbackScreenSize();
    std::function<void()> pictureRefill;
    struct Screenshot {
        std::filesystem::path Path;
        int Scale = 1;
    };
    std::optional<Screenshot> screenshot;
    FrameStats stats;
};

}  // namespace Engine
