/*
 * Draws each widget into the render overlay and tests it against the current touches in the same
 * call. Nothing is remembered between frames: a toggle's state belongs to the caller, and a widget
 * that is not called is neither drawn nor clickable. Callers measure from the top left, while the
 * overlay and the touches measure upwards, so each rectangle passes through ToOverlay first.
 */
#include "game/camera/demo/DemoGui.h"

#include "engine/input/PlatformInput.h"
#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"

namespace Game::DemoGui {

namespace {

constexpr float TextSize = 14;    ///< Pixels to the em.
constexpr float LineHeight = 16;  ///< Pixels between baselines.
constexpr float Padding = 8;

// On a screen 720 pixels high, {10, 10, 150, 34} becomes the corners (10, 676) and (160, 710).
Rect ToOverlay(Vec4 rect) {
    const float height = float(World::Get<RenderSystem>().ScreenSize().Height);
    return {{rect.x, height - rect.y - rect.w}, {rect.x + rect.z, height - rect.y}};
}

bool Clicked(const Rect& area) {
    for (const Touch& touch : PlatformInput::Touches()) {
        // Both ends of the touch must lie inside, so sliding off before lifting cancels the click,
        // and a finger that slides in from elsewhere does not cause one.
        if (touch.Phase == TouchPhase::Ended && area.Contains(touch.Position) && area.Contains(touch.StartPosition)) {
            return true;
        }
    }
    return false;
}

void Label(const Rect& area, std::string_view text, float baselineFromTop) {
    const auto font = Font::Text();
    if (!font) return;
    World::Get<RenderSystem>().Overlay().AddText(*font, text, TextSize,
                                                 {area.Min.x + Padding, area.Max.y - baselineFromTop}, Colors::White);
}

}  // namespace

bool Button(Vec4 rect, std::string_view label) {
    const Rect area = ToOverlay(rect);
    // Affects only the colour. It ignores where the touch began, so a finger sliding in lights the
    // button without being able to click it.
    const bool held = std::ranges::any_of(
        PlatformInput::Touches(), [&](const Touch& touch) { return touch.IsDown() && area.Contains(touch.Position); });
    World::Get<RenderSystem>().Overlay().AddRectangle(
        area, held ? Color(0.95f, 0.55f, 0.2f, 0.9f) : Color(0.12f, 0.16f, 0.22f, 0.8f));
    Label(area, label, area.Size().y / 2 + TextSize / 3);
    return Clicked(area);
}

bool Toggle(Vec4 rect, bool& value, std::string_view label) {
    const Rect area = ToOverlay(rect);
    // Flipped before drawing, so the colour already shows the new state in this frame.
    if (Clicked(area)) value = !value;
    World::Get<RenderSystem>().Overlay().AddRectangle(
        area, value ? Color(0.2f, 0.55f, 0.35f, 0.9f) : Color(0.12f, 0.16f, 0.22f, 0.8f));
    Label(area, label, area.Size().y / 2 + TextSize / 3);
    return value;
}

void Box(Vec4 rect, std::span<const std::string> lines) {
    const Rect area = ToOverlay(rect);
    World::Get<RenderSystem>().Overlay().AddRectangle(area, Color(0.05f, 0.07f, 0.1f, 0.75f));
    float baseline = Padding + TextSize;
    for (const std::string& line : lines) {
        Label(area, line, baseline);
        baseline += LineHeight;
    }
}

void Picture(Vec4 rect, const std::shared_ptr<Engine::Texture>& texture) {
    if (texture) World::Get<RenderSystem>().Overlay().AddRectangle(ToOverlay(rect), Colors::White, texture);
}

void Text(Vec4 rect, std::string_view text, float size) {
    const auto font = Font::Text();
    if (!font) return;
    const Rect area = ToOverlay(rect);
    float baseline = size;
    std::size_t start = 0;
    // For "a\nb" the pieces start at 0 and 2, then start becomes 4, past the size of 3, and the
    // loop ends. The equality lets a trailing newline count as one last empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        World::Get<RenderSystem>().Overlay().AddText(*font, text.substr(start, end - start), size,
                                                     {area.Min.x, area.Max.y - baseline}, Colors::White);
        baseline += size * 1.2f;
        start = end + 1;
    }
}

}  // namespace Game::DemoGui
