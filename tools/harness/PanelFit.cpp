#include "tools/harness/PanelFit.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Slider.h"

namespace Harness {
namespace {

/// Half a canvas unit or so of rounding in either direction is not a fault.
constexpr float Slack = 1.5f;

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (Ref<Transform> up = object.GetTransform().Parent(); up; up = up->Parent()) {
        path = up->GetObject().Name() + "/" + path;
    }
    return path;
}

/// The screen rectangle the element shows in, cut to its masks; none when they hide it.
std::optional<Rect> Visible(const SceneObject& object, const CanvasRect& rect) {
    Rect shown = rect.ScreenRect();
    for (Ref<Transform> up = object.GetTransform().Parent(); up; up = up->Parent()) {
        const CanvasRect* outer = CanvasRect::Of(up->GetObject());
        if (!outer || !outer->GetMask()) continue;
        const Rect window = outer->ScreenRect();
        shown = {glm::max(shown.Min, window.Min), glm::min(shown.Max, window.Max)};
    }
    if (shown.Min.x >= shown.Max.x - Slack || shown.Min.y >= shown.Max.y - Slack) return std::nullopt;
    return shown;
}

/// Whether the element is cut by a mask: its text is then meant to scroll, not to fit.
bool Clipped(const CanvasRect& rect, const Rect& shown) {
    const Rect whole = rect.ScreenRect();
    return shown.Size().x < whole.Size().x - Slack || shown.Size().y < whole.Size().y - Slack;
}

Rect ScreenOf(const SceneObject& root) {
    for (Ref<Transform> up = root.GetTransform(); up; up = up->Parent()) {
        if (const CanvasRect* rect = CanvasRect::Of(up->GetObject()); rect && rect->GetCanvas()) {
            return rect->ScreenRect();
        }
    }
    // A root above its canvas, such as the object that holds a screen's canvas.
    if (const Ref<Canvas> below = root.FindInChildren<Canvas>())
        return CanvasRect::Of(below->GetObject())->ScreenRect();
    throw std::invalid_argument(root.Name() + " is not on a canvas");
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
           inner.Max.x <= outer.Max.x + Slack && inner.Max.y <= outer.Max.y + Slack;
}

bool IsAncestor(const SceneObject& ancestor, const SceneObject& object) {
    for (Ref<Transform> up = object.GetTransform().Parent(); up; up = up->Parent()) {
        if (&up->GetObject() == &ancestor) return true;
    }
    return false;
}

/// What a finger works: buttons and toggles even while they are off, sliders only while they take a finger, as a
/// slider that cannot be dragged is a gauge.
Ref<Selectable> IsControl(const SceneObject& object) {
    const Ref<Selectable> control = object.Find<Selectable>();
    if (control && object.Find<Slider>() && !control->Interactable()) return nullptr;
    return control;
}

struct Control {
    const SceneObject* Object;
    Rect Shown;
};

void CheckText(Label& label, const CanvasRect& rect, const Rect& shown, std::vector<std::string>& faults) {
    if (label.Text().empty() || label.BestFit || Clipped(rect, shown)) return;
    const Vec2 needed = label.PreferredSize();
    const Vec2 room = rect.Size();
    const bool tooWide = !label.Wrap && needed.x > room.x + Slack;
    const bool tooTall = label.Overflow == VerticalOverflow::Truncate && needed.y > room.y + Slack;
    if (tooWide || tooTall) {
        faults.push_back(fmt::format("text cut off: {} \"{}\" needs {:.0f} x {:.0f}, has {:.0f} x {:.0f}",
                                     PathOf(label.GetObject()), label.Text(), needed.x, needed.y, room.x, room.y));
    }
}

/// Where the text of a label shows on the screen: the size it needs, at the size best fit chose, placed in its box as
/// its alignment says.
Rect TextArea(Label& label, const CanvasRect& rect) {
    const Rect box = rect.ScreenRect();
    const Vec2 units = rect.Size();
    const Vec2 scale(units.x > 0 ? box.Size().x / units.x : 1, units.y > 0 ? box.Size().y / units.y : 1);
    const float shrink = label.FontSize > 0 ? label.ShownSize() / label.FontSize : 1;
    const Vec2 size = glm::min(label.PreferredSize() * shrink * scale, box.Size());
    const int align = static_cast<int>(label.Alignment);
    // 0, 1, 2 from the left and from the top.
    const Vec2 fraction(float(align % 3) / 2, 1 - float(align / 3) / 2);
    const Vec2 min = box.Min + (box.Size() - size) * fraction;
    return {min, min + size};
}

bool Contains(const Rect& outer, const Rect& inner) {
    return Inside(inner, outer);
}

struct Text {
    const SceneObject* Object;
    Rect Area;
};

/// What is drawn and seen: a graphic with some colour, that does not cover the whole screen as a veil or shade does.
bool IsPlate(const CanvasRect& rect, const Rect& shown, const Rect& screen) {
    const Graphic* graphic = rect.GetGraphic();
    return graphic && graphic->Color().A > 0.05f && !Inside(screen, shown);
}

}  // namespace

std::vector<std::string> LayoutFaults(const SceneObject& root) {
    std::vector<std::string> faults;
    std::vector<Control> controls;
    std::vector<Text> texts;
    std::vector<Control> plates;
    const Rect screen = ScreenOf(root);
    const_cast<SceneObject&>(root).SearchTree(Inactive::Skip, [&](const SceneObject& object) {
        const CanvasRect* rect = CanvasRect::Of(object);
        if (!rect || !object.IsActive()) return false;
        const std::optional<Rect> shown = Visible(object, *rect);
        if (!shown) return false;
        // A veil over the whole screen that takes touches hides every control drawn before it from the fingers.
        if (const Graphic* graphic = rect->GetGraphic();
            graphic && graphic->AcceptsPointers && Inside(screen, *shown)) {
            controls.clear();
            texts.clear();
            plates.clear();
        }
        const Ref<Label> label = object.Find<Label>();
        const Ref<Selectable> control = IsControl(object);
        if ((label && !label->Text().empty()) || control) {
            if (!Inside(*shown, screen)) faults.push_back("off the screen: " + PathOf(object));
        }
        if (label) CheckText(*label, *rect, *shown, faults);
        if (control) controls.push_back({&object, *shown});
        if (label && !label->Text().empty() && !Clipped(*rect, *shown))
            texts.push_back({&object, TextArea(*label, *rect)});
        if (IsPlate(*rect, *shown, screen) && !label) plates.push_back({&object, *shown});
        return false;
    });
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            if (IsAncestor(*a.Object, *b.Object) || IsAncestor(*b.Object, *a.Object)) continue;
            if (a.Shown.Grown(-Slack).Overlaps(b.Shown.Grown(-Slack))) {
                faults.push_back("controls overlap: " + PathOf(*a.Object) + " and " + PathOf(*b.Object));
            }
        }
    }
    // A text runs under or over what is not its own: another text, or another text's plate (a badge, a card, a
    // pill) that it does not lie wholly on. Plates that carry no text, such as a crosshair that follows a target
    // about the screen, are not laid out against the texts.
    std::erase_if(plates, [&](const Control& plate) {
        return std::ranges::none_of(texts, [&](const Text& text) { return IsAncestor(*plate.Object, *text.Object); });
    });
    const auto related = [](const SceneObject& a, const SceneObject& b) {
        return &a == &b || IsAncestor(a, b) || IsAncestor(b, a);
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& text = texts[i];
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Text& other = texts[j];
            if (!related(*text.Object, *other.Object) && text.Area.Grown(-Slack).Overlaps(other.Area.Grown(-Slack))) {
                faults.push_back("texts overlap: " + PathOf(*text.Object) + " and " + PathOf(*other.Object));
            }
        }
        for (const Control& control : controls) {
            const Graphic* graphic = CanvasRect::Of(*control.Object)->GetGraphic();
            // A touch area that shows nothing, such as the look pad, lies under the texts by design.
            if (!graphic || graphic->Color().A <= 0.05f || related(*text.Object, *control.Object)) continue;
            if (text.Area.Grown(-Slack).Overlaps(control.Shown.Grown(-Slack))) {
                faults.push_back("text runs under or over a control: " + PathOf(*text.Object) + " and " +
                                 PathOf(*control.Object));
            }
        }
        for (const Control& plate : plates) {
            if (related(*text.Object, *plate.Object) || Contains(plate.Shown, text.Area)) continue;
            if (text.Area.Grown(-Slack).Overlaps(plate.Shown.Grown(-Slack))) {
                faults.push_back("text runs under or over another element: " + PathOf(*text.Object) + " and " +
                                 PathOf(*plate.Object));
            }
        }
    }
    return faults;
}

Rect CrosshairBand(const SceneObject& onCanvas) {
    const Rect screen = ScreenOf(onCanvas);
    const Vec2 size = screen.Size();
    const Vec2 half = Vec2(glm::max(size.x / 5, size.y / 3) / 2);
    return {screen.Center() - half, screen.Center() + half};
}

std::vector<std::string> ControlsOver(const SceneObject& root, const Rect& area, std::string_view what) {
    std::vector<std::string> faults;
    const_cast<SceneObject&>(root).SearchTree(Inactive::Skip, [&](const SceneObject& object) {
        const CanvasRect* rect = CanvasRect::Of(object);
        if (!rect || !object.IsActive() || !IsControl(object)) return false;
        const std::optional<Rect> shown = Visible(object, *rect);
        if (shown && shown->Grown(-Slack).Overlaps(area)) {
            faults.push_back(fmt::format("over {}: {}", what, PathOf(object)));
        }
        return false;
    });
    return faults;
}

std::vector<Ref<SceneObject>> ShownListEntries(SceneObject& lists) {
    std::vector<Ref<SceneObject>> entries;
    lists.SearchTree(Inactive::Skip, [&](SceneObject& node) {
        if (node.GetTransform().Parent() && node.GetTransform().Parent()->GetObject().Name() == "Content")
            entries.emplace_back(node);
        return false;
    });
    return entries;
}

}  // namespace Harness
