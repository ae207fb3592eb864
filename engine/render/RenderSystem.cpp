#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DeveloperWindows.h"
#include "engine/render/Light.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/backend/Gl.h"
#include "engine/render/backend/Pipeline.h"

namespace Engine {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::ranges::find(list, &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace

RenderSystem::RenderSystem() : quality(&Quality::Preset(8)), overlay(std::make_unique<Engine::Overlay>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetQuality(int index) {
    quality = &Quality::Preset(index);
}

PixelSize RenderSystem::ScreenSize() const {
    if (pictureSize) return *pictureSize;
    // An off-screen window outlives the world that opened it: its size says nothing about this world's screen.
    if (const Window* window = Window::Current(); window && !window->IsOffscreen()) return window->DrawableSize();
    return assumedScreen;
}

Overlay& RenderSystem::Overlay() {
    return *overlay;
}

void RenderSystem::Add(Camera& camera) {
    AddOnce(cameras, camera);
}

void RenderSystem::Remove(Camera& camera) {
    RemoveFrom(cameras, camera);
}

void RenderSystem::Add(Light& light) {
    AddOnce(lights, light);
}
void RenderSystem::Remove(Light& light) {
    RemoveFrom(lights, light);
}

void RenderSystem::Add(Renderer& renderer) {
    AddOnce(renderers, renderer);
    if (renderer.IsDynamic()) AddOnce(dynamicRenderers, renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    RemoveFrom(renderers, renderer);
    if (renderer.IsDynamic()) RemoveFrom(dynamicRenderers, renderer);
}

const std::vector<Camera*>& RenderSystem::Cameras() const {
    // Sorted on every call, since a depth can change at any time without the camera telling; equal depths keep the
    // order in which the cameras began to run.
    orderedCameras = cameras;
    std::ranges::stable_sort(orderedCameras, [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    return orderedCameras;
}

Light* RenderSystem::Sun() const {
    Light* brightest = nullptr;
    for (Light* light : lights) {
        if (!brightest || light->Intensity > brightest->Intensity) brightest = light;
    }
    return brightest;
}

void RenderSystem::BeginFrame() {
    overlay->Clear();
}

void RenderSystem::PrepareToDraw() {
    for (Renderer* renderer : dynamicRenderers) Guarded(*renderer, [&] { renderer->Advance(); });
}

void RenderSystem::Draw() {
    Window* window = Window::Current();
    const bool onScreen = window && !window->IsOffscreen();
    if (onScreen) DrawOutput(0, window->DrawableSize());
    if (screenshot) TakeScreenshot(onScreen);
    if (onScreen) window->Present();
}

void RenderSystem::TakeScreenshot(bool onScreen) {
    const Screenshot request = std::move(*screenshot);
    screenshot.reset();
    try {
        const PixelSize size = ScreenSize();
        if (onScreen && request.Scale <= 1) {
            // What the window shows, without drawing again.
            std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.Width) * size.Height * 4);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, size.Width, size.Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            WritePng(request.Path, size.Width, size.Height, rgba);
        } else {
            const int scale = std::max(request.Scale, 1);
            DrawToPng(request.Path, size.Width * scale, size.Height * scale);
        }
    } catch (const std::exception& failure) {
        Log::Error("No screenshot: {}", failure.what());
    }
}

Pipeline& RenderSystem::EnsurePipeline() {
    if (!pipeline || pipeline->Generation() != Window::ContextGeneration()) pipeline = std::make_unique<Pipeline>();
    return *pipeline;
}

void RenderSystem::DrawOutput(unsigned framebuffer, PixelSize size) {
    Pipeline& passes = EnsurePipeline();
    // A renderer that fails (a font that cannot be read, say) is logged and drawn as it last was.
    for (Renderer* renderer : dynamicRenderers) Guarded(*renderer, [&] { renderer->Rebuild(); });
    stats = {};
    // A copy, which asking for the cameras while drawing cannot disturb.
    drawingOrder = Cameras();
    CollectScreenEffects();
    // At full resolution and without effects the screen cameras draw straight into the output, saving a copy of
    // every pixel.
    const bool direct = effects.empty() && quality->ResolutionScale >= 1;
    const SceneInputs scene{&renderers, Sun(), &Environment, quality};
    bool drewScreen = false;
    for (const Camera* camera : drawingOrder) {
        if (camera->Target) {
            const Texture& target = *camera->Target;
            passes.DrawCamera(*camera, scene, target.GpuFramebuffer(), {target.Width(), target.Height()}, stats);
        } else if (direct) {
            passes.DrawCamera(*camera, scene, framebuffer, size, stats);
            drewScreen = true;
        } else {
            const Texture& target = passes.SceneTarget(size, quality->ResolutionScale);
            passes.DrawCamera(*camera, scene, target.GpuFramebuffer(), {target.Width(), target.Height()}, stats);
            drewScreen = true;
        }
    }
    if (drewScreen && !direct) {
        passes.Finish(effects, framebuffer, size);
    } else if (!drewScreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.Width, size.Height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    passes.DrawOverlay(*overlay, framebuffer, size);
    if (auto* developerWindows = World::Find<DeveloperWindows>()) developerWindows->Render(framebuffer, size);
}

void RenderSystem::CollectScreenEffects() {
    effects.clear();
    for (const Camera* camera : drawingOrder) {
        if (camera->Target) continue;
        for (const auto& component : camera->GetObject().Components()) {
            const auto* effect = dynamic_cast<const ScreenEffect*>(component.get());
            if (effect && effect->IsRunning()) effects.push_back(effect);
        }
    }
}

std::vector<std::uint8_t> RenderSystem::DrawToPixels(int width, int height) {
    Window& window = Window::OpenOrReuseOffscreen();
    // Without a real screen, the latest picture's size is the screen's, so that cameras answer for that picture
    // after it is drawn too.
    if (window.IsOffscreen()) {
        window.Resize(width, height);
        assumedScreen = PixelSize{width, height};
    }
    // Kept for the next picture of the same size, as the gallery draws many.
    if (!pictureTarget || pictureTarget->Width() != width || pictureTarget->Height() != height) {
        pictureTarget = Texture::RenderTarget(width, height);
    }
    const Texture* output = pictureTarget.get();
    pictureSize = PixelSize{width, height};
    try {
        if (pictureRefill) pictureRefill();
        DrawOutput(output->GpuFramebuffer(), *pictureSize);
    } catch (...) {
        pictureSize.reset();
        throw;
    }
    pictureSize.reset();
    return output->ReadPixels();
}

void RenderSystem::DrawToPng(const std::filesystem::path& path, int width, int height) {
    WritePng(path, width, height, DrawToPixels(width, height));
}

void RenderSystem::RequestScreenshot(std::filesystem::path path, int scale) {
    screenshot = Screenshot{std::move(path), scale};
}

}  // namespace Engine
