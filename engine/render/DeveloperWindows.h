#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/EventListener.h"
#include "engine/platform/Window.h"
#include "engine/scene/System.h"

namespace Engine {

/// Immediate-mode windows for developers: cheats, benchmarks, tuning. Each registered window is a function that
/// calls the `Dev` widgets below every frame while the windows are shown. They are drawn over everything, the
/// overlay included, on the screen and in pictures alike.
class DeveloperWindows final : public System, public EventListener {
public:
    /// Off until a developer switches them on (the F1 key toggles them).
    bool Shown = false;

    DeveloperWindows();
    ~DeveloperWindows() override;

    /// A window of this title; a second one of the same title replaces the first.
    void Add(std::string title, std::function<void()> draw);
    void Remove(std::string_view title);

    /// Called by the renderer after the overlay.
    void Render(unsigned framebuffer, PixelSize size);

private:
    struct Entry {
        std::string Title;
        std::function<void()> Draw;
    };

    void OnPlatformEvent(const SDL_Event& event) override;
    bool Start();

    std::vector<Entry> windows;
    bool started = false;
};

/// The widgets of developer windows. They act only inside a registered window's function.
namespace Dev {
void Text(std::string_view text);
bool Button(const std::string& label);
bool Checkbox(const std::string& label, bool& value);
bool Slider(const std::string& label, float& value, float min, float max);
bool SliderInt(const std::string& label, int& value, int min, int max);
bool InputText(const std::string& label, std::string& value);
/// Continues the line, at `offsetFromStart` pixels from the window's left edge when it is above 0.
void SameLine(float offsetFromStart = 0);
void Separator();

/// Widgets made while it lives tell their labels apart from the same labels under another scope.
class IdScope {
public:
    explicit IdScope(const std::string& name);
    ~IdScope();
    IdScope(const IdScope&) = delete;
    IdScope& operator=(const IdScope&) = delete;
};
}  // namespace Dev

}  // namespace Engine
