/*
 * Runs a touch button from one claimed finger, keeping two results: pressed, the held or toggled
 * value, and State, the phase of the press. DetectTouches drives it each frame: PressWith takes a
 * finger that has just come down, FollowClaim turns its status into a phase, and FinishPress gives
 * the claim up. Draw picks texture, tint and label colour from pressed alone.
 */
#include "game/camera/input/touch/KitButton.h"

#include "engine/render/Font.h"
#include "engine/render/Overlay.h"

namespace Game::Kit {

namespace {

// Compared with a squared length, which saves the root: a slide of (3, 1) gives 10 and is still
// tolerated, (3, 2) gives 13 and is not.
constexpr float DragToleranceSquared = 10;  ///< Square pixels from the start of a press.

}  // namespace

void Button::Init(std::shared_ptr<TouchProcessor> processor) {
    BaseControl::Init(std::move(processor));
    pressed = false;
    State = ButtonState::None;
    TouchIndex = -1;
}

void Button::SerializeJSON(JsonObject& out) const {
    BaseControl::SerializeJSON(out);
    out["Toggle"] = Toggle;
    out["HoldDrag"] = HoldDrag;
    out["HoldTimeout"] = double(HoldTimeout);
    out["InvalidateOnDrag"] = InvalidateOnDrag;
    // Left out when empty; OptionalText reads the missing key back as empty.
    if (!TextureDefault.empty()) out["TextureDefault"] = TextureDefault;
    if (!TexturePressed.empty()) out["TexturePressed"] = TexturePressed;
}

void Button::DeserializeJSON(const JsonObject& in) {
    BaseControl::DeserializeJSON(in);
    Toggle = LayoutValues::Flag(in, "Toggle");
    HoldDrag = LayoutValues::Flag(in, "HoldDrag");
    HoldTimeout = LayoutValues::Number(in, "HoldTimeout");
    // Unlike the other flags this key may be missing: absence, or a value of another kind, reads
    // as false instead of throwing.
    const JsonValue* invalidate = in.Find("InvalidateOnDrag");
    InvalidateOnDrag = invalidate && invalidate->IsBool() && invalidate->AsBool();
    TextureDefault = LayoutValues::OptionalText(in, "TextureDefault");
    TexturePressed = LayoutValues::OptionalText(in, "TexturePressed");
}

void Button::Press() {
    // With Toggle the first press turns it on and the second off; FinishPress then leaves the
    // value alone.
    pressed = Toggle ? !pressed : true;
    OnTouchDown();
}

void Button::Reset() {
    pressed = false;
    OnTouchUp();
}

bool Button::CheckForMove(Vec2 point) const {
    return LengthSquared(point - startTouch) > DragToleranceSquared;
}

void Button::PressWith(int index, const SimTouch& touch) {
    Press();
    State = ButtonState::Begin;
    TouchIndex = index;
    startTouch = touch.Position;
}

bool Button::FollowClaim(SimTouch& touch) {
    if (touch.Status == TouchStatus::Stationary || touch.Status == TouchStatus::Moving) State = ButtonState::Pressed;
    if (touch.Status == TouchStatus::End) State = ButtonState::End;
    // Tested after the status, so a slide overrides even End. The claim stays, and the same finger
    // cannot press again before it lifts.
    if (InvalidateOnDrag && CheckForMove(touch.Position)) {
        State = ButtonState::None;
        pressed = false;
    }
    return touch.Status == TouchStatus::Invalid || touch.Status == TouchStatus::End;
}

void Button::DetectTouches() {
    if (!touchProcessor) return;
    bool finished = touchProcessor->GetActiveTouchCount() == 0;
    for (int i = 0; i < touchProcessor->Count() && !finished; ++i) {
        SimTouch& touch = *touchProcessor->Get(i);
        if (!touch.IsActive()) continue;
        // Requiring Start keeps a finger already down from pressing later, and a claim made here
        // bars the remaining touches of the loop.
        if (TouchIndex < 0 && touch.Status == TouchStatus::Start && Contains(touch.StartPosition)) {
            PressWith(i, touch);
        } else if (i == TouchIndex && FollowClaim(touch)) {
            finished = true;
        }
    }
    // A claim on a touch that went invalid unnoticed (it is skipped above) finishes the press too.
    if (const SimTouch* claimed = ClaimedTouch(); claimed && !claimed->IsActive()) finished = true;
    if (finished) FinishPress(ClaimedTouch());
}

void Button::FinishPress(const SimTouch* touch) {
    // Without HoldDrag and with a timeout of 0.3, a press of 0.2 s keeps its End while one of 0.5
    // s is cleared to None. A null touch, as in a frame with no finger down and no claim, clears a
    // leftover End.
    if (!touch || (!HoldDrag && touch->PressTime > HoldTimeout)) State = ButtonState::None;
    TouchIndex = -1;
    if (!Toggle) {
        pressed = false;
        OnTouchUp();
    }
}

void Button::Draw(Overlay& overlay) {
    if (HideGUI) return;
    const std::string& name = pressed ? TexturePressed : TextureDefault;
    const Color tint = pressed ? Color(1, 1, 1, 0.9f) : Color(1, 1, 1, 0.55f);
    Rect area = DrawRect();
    // The images are round: on a screen of another shape they keep their ratio inside the rectangle.
    if (PreserveTextureRatio) area = Rect::Around(area.Center(), Vec2(std::min(area.Size().x, area.Size().y)));
    overlay.AddRectangle(area, tint, FindTexture(name));
    // The name it answers to labels it, so that a layout needs no lettered images.
    const auto font = Font::BoldText();
    if (!font || InputKey0.empty()) return;
    // 22 percent of the height within limits: 100 pixels give 22, 200 would give 44 and are held
    // at 28.
    const float size = std::clamp(area.Size().y * 0.22f, 10.0f, 28.0f);
    const Vec2 centre = area.Center();
    overlay.AddText(*font, InputKey0, size, {centre.x - font->Measure(InputKey0, size) / 2, centre.y - size * 0.35f},
                    pressed ? Color(0.1f, 0.12f, 0.16f) : Colors::White);
}

}  // namespace Game::Kit
