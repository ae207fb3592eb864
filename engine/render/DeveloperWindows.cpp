/*
 * Hosts ImGui windows on the engine's window and draws them into whichever framebuffer the
 * renderer passes. `Add` stores a draw function, and `Render` calls the stored ones between
 * ImGui's new frame and its draw. ImGui itself is set up by `Start`, once a platform window
 * exists, and the `started` flag guards both setup and teardown. The `Dev` functions forward to
 * ImGui's current window, so they belong inside those draw functions.
 */
#include "engine/render/DeveloperWindows.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

DeveloperWindows::DeveloperWindows() {
    // The renderer must outlive these windows, since it calls them.
    World::Get<RenderSystem>();
}

DeveloperWindows::~DeveloperWindows() {
    if (!started) return;
    // The window holds a plain pointer to this listener, so it must be dropped here; the window
    // may already be closed.
    if (Window* window = Window::Current()) window->RemoveListener(*this);
    // Both back ends keep their data in the ImGui context, so they shut down before it is
    // destroyed.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DeveloperWindows::Add(std::string title, std::function<void()> draw) {
    Remove(title);
    windows.push_back({std::move(title), std::move(draw)});
    // Starting here registers the listener, without which F1 is not heard. With no window open yet
    // this does nothing, and `Render` tries again once `Shown` is set.
    Start();
}

void DeveloperWindows::Remove(std::string_view title) {
    std::erase_if(windows, [&](const Entry& entry) { return entry.Title == title; });
}

bool DeveloperWindows::Start() {
    if (started) return true;
    Window* window = Window::Current();
    if (!window) return false;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // Nothing is written beside the program.
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window->NativeWindow()), window->NativeContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
    window->AddListener(*this);
    started = true;
    return true;
}

void DeveloperWindows::OnPlatformEvent(const SDL_Event& event) {
    // Repeats are ignored, so holding F1 toggles once.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) Shown = !Shown;
    if (Shown) ImGui_ImplSDL2_ProcessEvent(&event);
}

void DeveloperWindows::Render(unsigned framebuffer, PixelSize size) {
    if (!Shown || windows.empty() || !Start()) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // A picture may be larger or smaller than the window.
    ImGui::GetIO().DisplaySize = ImVec2(float(size.Width), float(size.Height));
    // This and the size above must come after the SDL back end's new frame, which sets both from
    // the window, and before ImGui's, which reads them.
    ImGui::GetIO().DisplayFramebufferScale = ImVec2(1, 1);
    ImGui::NewFrame();
    // A copy, so that a window may add or remove windows.
    const std::vector<Entry> current = windows;
    for (const Entry& entry : current) {
        if (ImGui::Begin(entry.Title.c_str())) entry.Draw();
        // ImGui wants `End` after every `Begin`, even when that returns false for a collapsed
        // window.
        ImGui::End();
    }
    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.Width, size.Height);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The back end was built for desktop OpenGL and asks for state that ES lacks; those errors are its own.
    while (glGetError() != GL_NO_ERROR) {
    }
}

namespace Dev {
void Text(std::string_view text) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}
bool Button(const std::string& label) {
    return ImGui::Button(label.c_str());
}
bool Checkbox(const std::string& label, bool& value) {
    return ImGui::Checkbox(label.c_str(), &value);
}
bool Slider(const std::string& label, float& value, float min, float max) {
    return ImGui::SliderFloat(label.c_str(), &value, min, max);
}
bool SliderInt(const std::string& label, int& value, int min, int max) {
    return ImGui::SliderInt(label.c_str(), &value, min, max);
}
bool InputText(const std::string& label, std::string& value) {
    return ImGui::InputText(label.c_str(), &value);
}
void SameLine(float offsetFromStart) {
    ImGui::SameLine(offsetFromStart);
}
void Separator() {
    ImGui::Separator();
}
// Each push is matched by the pop in the destructor, so scopes nest and unwind in order, even on
// an early return.
IdScope::IdScope(const std::string& name) {
    ImGui::PushID(name.c_str());
}
IdScope::~IdScope() {
    ImGui::PopID();
}
}  // namespace Dev

}  // namespace Engine
