/*
 * Attaches the tooltip to the element it describes, shifts it off that element towards the middle
 * of the screen, and starts a timer that closes it. Closing by hand or disabling the component
 * stops the timer as well.
 */
#include "game/ui/hud/UIDescriptor.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/scene/World.h"

namespace Game::UI {
namespace {

Routine HideAfter(UIDescriptor& tooltip, float seconds) {
    co_await RealSeconds(seconds);
    tooltip.HideInfo();
}

}  // namespace

void UIDescriptor::OnCreate() {
    instance = this;
    myRectTransform = CanvasRect::Of(GetObject());
}

void UIDescriptor::ShowInfo(CanvasRect& described, std::string text, float seconds) {
    if (Container) Container->GetObject().SetActive(true);
    Transform& transform = GetTransform();
    transform.SetParent(described.GetTransform(), Keep::WorldPose);
    transform.SetLocalPosition(Vec3(0));

    // Screen pixels: the two sizes, and where the tooltip stands now, on the described element.
    const Vec2 own = myRectTransform ? myRectTransform->ScreenRect().Size() : Vec2(0);
    const Vec2 other = described.ScreenRect().Size();
    const PixelSize screen = World::Get<CanvasSystem>().ScreenSize();
    const Vec3 at = transform.Position();
    // Half of both sizes together is the distance at which two centred rectangles just touch.
    // Widths of 200 and 100 give 150, so on a screen 1920 wide a tooltip at x 1500 moves to 1350.
    const Vec2 away = (own + other) / 2.0f;
    const float dy = at.y > float(screen.Height) / 2 ? -away.y : away.y;
    const float dx = at.x > float(screen.Width) / 2 ? -away.x : away.x;
    transform.SetPosition(at + Vec3(dx, dy, 0));

    // Reparenting with the world pose kept can change the local scale, so it is set back to 1.
    transform.SetLocalScale(Vec3(1));
    if (DescriptionText) DescriptionText->SetText(std::move(text));
    // A timer left from an earlier call would close the new text too soon.
    StopRoutines();
    StartRoutine(HideAfter(*this, seconds));
}

void UIDescriptor::HideInfo() {
    if (Container) Container->GetObject().SetActive(false);
    StopRoutines();
}

}  // namespace Game::UI
