/*
 * Keeps the running canvases and walks their trees to arrange, draw and hit-test them. DrawTree
 * serves both layout and drawing: it goes from parent to child, passing down the clip and alpha,
 * and arranges each layout group before visiting its children. PrepareToDraw notes the screen size
 * and where the canvases begin in the overlay, and RefillForPicture relies on both to replace them
 * when a picture has another size. FindIn follows the same order as drawing, so that what is hit
 * matches what is seen on top.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    // Rectangles that do not meet come out inverted: 0..10 and 20..30 give a Min of 20 and a Max
    // of 10.
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

}  // namespace

CanvasSystem::~CanvasSystem() {
    // The hook captures this system, so an empty one replaces it before the system is gone.
    if (RenderSystem* renderer = World::Find<RenderSystem>(); renderer && refillHooked) renderer->OnPictureSize({});
}

PixelSize CanvasSystem::ScreenSize() const {
    return World::Get<RenderSystem>().ScreenSize();
}

void CanvasSystem::Add(Canvas& canvas) {
    // Adding a canvas twice keeps one entry but still fits it again.
    if (std::ranges::find(canvases, &canvas) == canvases.end()) canvases.push_back(&canvas);
    sorted = false;
    const PixelSize screen = ScreenSize();
    canvas.Fit({float(screen.Width), float(screen.Height)});
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    sorted = false;
}

const std::vector<Canvas*>& CanvasSystem::Canvases() const {
    if (!sorted) {
        ordered = canvases;
        // Equal orders go by age, which handles give.
        std::ranges::sort(ordered, [](const Canvas* a, const Canvas* b) {
            return a->SortOrder != b->SortOrder ? a->SortOrder < b->SortOrder : a->Id() < b->Id();
        });
        sorted = true;
    }
    return ordered;
}

void CanvasSystem::FitCanvases() {
    const PixelSize screen = ScreenSize();
    for (Canvas* canvas : canvases) canvas->Fit({float(screen.Width), float(screen.Height)});
}

void CanvasSystem::BeforeFrameHooks() {
    // Pointer events follow, and the sort order may have changed since the last frame.
    FitCanvases();
    sorted = false;
}

void CanvasSystem::LayOut() {
    FitCanvases();
    // Arranging walks the trees as drawing does, without drawing.
    Overlay discard;
    // An alpha of 0 stays 0 through every group's multiplication, so no graphic passes the test in
    // DrawTree and only the arranging remains.
    for (Canvas* canvas : Canvases()) DrawTree(canvas->GetTransform(), {Overlay::Unclipped, 0}, discard);
}

void CanvasSystem::PrepareToDraw() {
    RenderSystem& renderer = World::Get<RenderSystem>();
    if (!refillHooked) {
        renderer.OnPictureSize([this] { RefillForPicture(); });
        refillHooked = true;
    }
    FitCanvases();
    sorted = false;
    Overlay& overlay = renderer.Overlay();
    drawnFor = ScreenSize();
    // Must be taken before the first canvas is drawn, since a refill cuts the overlay back to this
    // mark and keeps what came earlier.
    drawnFrom = overlay.Filled();
    for (Canvas* canvas : Canvases()) DrawTree(canvas->GetTransform(), {Overlay::Unclipped, 1}, overlay);
}

void CanvasSystem::RefillForPicture() {
    // A picture of another size than the screen the frame laid out for would show that layout, drawn in its pixels.
    if (ScreenSize() == drawnFor) return;
    Overlay& overlay = World::Get<RenderSystem>().Overlay();
    overlay.TruncateTo(drawnFrom);
    FitCanvases();
    // Remembered so that another picture of the same size does not fill the overlay again.
    drawnFor = ScreenSize();
    for (Canvas* canvas : Canvases()) DrawTree(canvas->GetTransform(), {Overlay::Unclipped, 1}, overlay);
}

// The inherited values come by copy, so a group's alpha or a mask's clip reaches its own subtree
// and not its siblings.
void CanvasSystem::DrawTree(const Transform& node, Inherited inherited, Overlay& overlay) {
    const SceneObject& object = node.GetObject();
    if (!object.IsActive()) return;
    if (const CanvasRect* rect = CanvasRect::Of(object)) {
        if (const CanvasGroup* group = rect->GetGroup()) inherited.Alpha *= group->Alpha();
        if (LayoutGroup* layout = rect->GetLayout()) layout->Arrange();
        Graphic* graphic = rect->GetGraphic();
        // Nothing is drawn at no alpha, but layout goes on so that a panel fading in starts in place.
        if (graphic && inherited.Alpha > 0 && graphic->Color().A > 0)
            graphic->Draw(overlay, inherited.Clip, inherited.Alpha);
        // Narrowed after the element's own graphic is drawn, so a mask clips its descendants but
        // not itself.
        if (rect->GetMask()) inherited.Clip = Intersection(inherited.Clip, rect->ScreenRect());
    }
    for (const Transform* child : node.Children()) DrawTree(*child, inherited, overlay);
}

Ref<Graphic> CanvasSystem::ElementAt(Vec2 screen) const {
    const auto& order = Canvases();
    // Goes from the canvas drawn last to the first, and stops at the first one with a hit.
    for (auto canvas = order.rbegin(); canvas != order.rend(); ++canvas) {
        Graphic* topmost = nullptr;
        FindIn((*canvas)->GetTransform(), Overlay::Unclipped, screen, topmost);
        if (topmost) return topmost;
    }
    return nullptr;
}

void CanvasSystem::FindIn(const Transform& node, Rect clip, Vec2 screen, Graphic*& topmost) const {
    const SceneObject& object = node.GetObject();
    if (!object.IsActive()) return;
    if (const CanvasRect* rect = CanvasRect::Of(object)) {
        // Leaves out the group's own graphic along with everything below it.
        if (const CanvasGroup* group = rect->GetGroup(); group && !group->BlocksPointers) return;
        Graphic* graphic = rect->GetGraphic();
        // Later elements are drawn over earlier ones, so the last hit found is the topmost.
        if (graphic && graphic->AcceptsPointers && clip.Contains(screen) && graphic->IsHitBy(screen)) topmost = graphic;
        if (rect->GetMask()) {
            clip = Intersection(clip, rect->ScreenRect());
            // Descendants are clipped to the mask, so none of them can be hit at a point outside
            // it.
            if (!clip.Contains(screen)) return;
        }
    }
    for (const Transform* child : node.Children()) FindIn(*child, clip, screen, topmost);
}

}  // namespace Engine
