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
    if (const Window* window = Window::Current()) return window->DrawableSize();
    return assumedScreen;
}

Overlay& RenderSystem::Overlay() {
    return *overlay;
}

void RenderSystem::Add(Camera& camera) {
    AddOnce(cameras, camera);
    camerasSorted = false;
}

void RenderSystem::Remove(Camera& camera) {
    RemoveFrom(cameras, camera);
    camerasSorted = false;
}

void RenderSystem::Add(Light& light) {
    AddOnce(lights, light);
}
void RenderSystem::Remove(Light& light) {
    RemoveFrom(lights, light);
}

void RenderSystem::Add(Renderer& renderer) {
    AddOnce(renderers, renderer);
}
void RenderSystem::Remove(Renderer& renderer) {
    RemoveFrom(renderers, renderer);
}

const std::vector<Camera*>& RenderSystem::Cameras() const {
    if (!camerasSorted) {
        orderedCameras = cameras;
        // Equal depths keep the order in which the cameras began to run.
        std::ranges::stable_sort(orderedCameras, [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
        camerasSorted = true;
    }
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
    // Depth can change at any time without the camera telling.
    camerasSorted = false;
    for (Renderer* renderer : renderers) {
        if (renderer->Prepares()) renderer->Prepare();
    }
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
    stats = {};
    const SceneInputs scene{&renderers, Sun(), &Environment, quality};
    effects.clear();
    bool drewScreen = false;
    Texture* sceneTarget = nullptr;
    for (const Camera* camera : Cameras()) {
        if (camera->Target) {
            const Texture& target = *camera->Target;
            passes.DrawCamera(*camera, scene, target.GpuFramebuffer(), {target.Width(), target.Height()}, stats);
            continue;
        }
        if (!sceneTarget) sceneTarget = &passes.SceneTarget(size, quality->ResolutionScale);
        passes.DrawCamera(*camera, scene, sceneTarget->GpuFramebuffer(), {sceneTarget->Width(), sceneTarget->Height()},
                          stats);
        for (const auto& component : camera->GetObject().Components()) {
            const auto* effect = dynamic_cast<const ScreenEffect*>(component.get());
            if (effect && effect->IsRunning()) effects.push_back(effect);
        }
        drewScreen = true;
    }
    if (drewScreen) {
        passes.Finish(effects, framebuffer, size);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.Width, size.Height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    passes.DrawOverlay(*overlay, framebuffer, size);
    if (auto* developerWindows = World::Find<DeveloperWindows>()) developerWindows->Render(framebuffer, size);
}

std::vector<std::uint8_t> RenderSystem::DrawToPixels(int width, int height) {
    Window& window = Window::OpenOrReuseOffscreen();
    // An off-screen window takes the size of the latest picture, so that cameras answer for that picture after it
    // is drawn too.
    if (window.IsOffscreen()) window.Resize(width, height);
    const auto output = Texture::RenderTarget(width, height);
    pictureSize = PixelSize{width, height};
    try {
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
