/*
 * Gives touch controls their shared base: saving and loading a layout, claiming a finger, and
 * placing the control on the screen. Position and size are stored as fractions of the screen, with
 * y counted from the top, and become pixels on each request, so they follow a change of
 * resolution. A claim is an index into the touch tracker, with -1 for none. While a control is
 * touched, it can switch off an input group through the input manager.
 */
#include "game/camera/input/touch/BaseControl.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/touch/MobileResources.h"

namespace Game {

namespace {

// Throws instead of falling back to a default, so a layout that lacks a required key fails with
// that key's name in the message.
const JsonValue& Required(const JsonObject& in, std::string_view key) {
    const JsonValue* value = in.Find(key);
    if (!value) throw JsonError(fmt::format("A touch control lacks \"{}\"", key));
    return *value;
}

}  // namespace

namespace LayoutValues {

float Number(const JsonObject& in, std::string_view key) {
    const JsonValue& value = Required(in, key);
    if (!value.IsNumber()) throw JsonError(fmt::format("The touch control's \"{}\" is not a number", key));
    return static_cast<float>(value.AsDouble());
}

int Integer(const JsonObject& in, std::string_view key) {
    const JsonValue& value = Required(in, key);
    if (!value.IsNumber()) throw JsonError(fmt::format("The touch control's \"{}\" is not a number", key));
    // Held to the range of an int first: a cast of a number beyond it has no defined result.
    constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    const double number = value.IsInteger() ? static_cast<double>(value.AsInteger()) : value.AsDouble();
    // NaN would pass through the clamp, so it is answered as 0 first. A fraction is cut towards
    // zero: 2.9 gives 2, while 3e9 gives 2147483647.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, lowest, highest));
}

bool Flag(const JsonObject& in, std::string_view key) {
    return Required(in, key).AsBool();
}

std::string Text(const JsonObject& in, std::string_view key) {
    return Required(in, key).AsText();
}

// For keys that a layout may leave out: a missing key or a value that is not text gives an empty
// string instead of an error.
std::string OptionalText(const JsonObject& in, std::string_view key) {
    const JsonValue* value = in.Find(key);
    return value && value->IsText() ? value->AsText() : std::string();
}

}  // namespace LayoutValues

// `DeserializeJSON` requires each of these keys except "Type", which it does not read, so a key
// must be renamed in both places, and layouts already saved would no longer load.
void BaseControl::SerializeJSON(JsonObject& out) const {
    out["PositionX"] = Position.x;
    out["PositionY"] = Position.y;
    out["SizeX"] = Size.x;
    out["SizeY"] = Size.y;
    out["PreserveTextureRatio"] = PreserveTextureRatio;
    out["Side"] = static_cast<std::int64_t>(Side);
    out["Type"] = static_cast<std::int64_t>(Type());
    out["InputGroup"] = static_cast<std::int64_t>(DisableInputGroup);
    out["TouchIndex"] = static_cast<std::int64_t>(TouchIndex);
    out["TouchIndexAux"] = static_cast<std::int64_t>(TouchIndexAux);
    out["InputKey0"] = InputKey0;
    out["InputKey1"] = InputKey1;
    out["HideGUI"] = HideGUI;
    out["Priority"] = static_cast<std::int64_t>(Priority);
}

void BaseControl::DeserializeJSON(const JsonObject& in) {
    using namespace LayoutValues;
    Position = {Number(in, "PositionX"), Number(in, "PositionY")};
    Size = {Number(in, "SizeX"), Number(in, "SizeY")};
    PreserveTextureRatio = Flag(in, "PreserveTextureRatio");
    // A number outside the enum becomes the nearest bound, so 7 is read as 2 and -1 as 0. A new
    // enumerator needs a higher limit here.
    Side = static_cast<ControlSide>(std::clamp(Integer(in, "Side"), 0, 2));
    DisableInputGroup = static_cast<InputGroup>(std::clamp(Integer(in, "InputGroup"), 0, 3));
    TouchIndex = Integer(in, "TouchIndex");
    TouchIndexAux = Integer(in, "TouchIndexAux");
    InputKey0 = Text(in, "InputKey0");
    InputKey1 = Text(in, "InputKey1");
    HideGUI = Flag(in, "HideGUI");
    Priority = Integer(in, "Priority");
}

SimTouch* BaseControl::TrackedTouch(int index) const {
    return touchProcessor ? touchProcessor->Get(index) : nullptr;
}

void BaseControl::DetectTouches() {
    if (!touchProcessor) return;
    if (touchProcessor->GetActiveTouchCount() == 0) {
        // With no finger down, a claim cannot outlast its touch.
        TouchIndex = -1;
        return;
    }
    // A stored index that the tracker does not have, as a layout may carry, counts as no claim.
    if (ClaimedTouch()) return;
    TouchIndex = -1;
    for (int i = 0; i < touchProcessor->Count(); ++i) {
        const SimTouch& touch = *touchProcessor->Get(i);
        // The side is judged by where the finger came down, so one that has since slid across the
        // middle still counts for its first side. The lowest matching index wins.
        if (touch.IsActive() && IsSide(touch.StartPosition.x)) {
            TouchIndex = i;
            return;
        }
    }
}

void BaseControl::OnTouchDown() {
    if (const Ref<InputManager> hub = InputManager::Existing()) hub->EnableInputGroup(DisableInputGroup, false);
}

void BaseControl::OnTouchUp() {
    // Undoes `OnTouchDown`; without this call after it, the group would stay switched off.
    if (const Ref<InputManager> hub = InputManager::Existing()) hub->EnableInputGroup(DisableInputGroup, true);
}

bool BaseControl::IsSide(float x) const {
    const float half = ScreenSize().x / 2;
    switch (Side) {
        // The middle belongs to the right half alone: on a 1920 pixel screen, 959 is left and 960
        // is right.
        case ControlSide::Left: return x < half;
        case ControlSide::Right: return x >= half;
        case ControlSide::Arbitrary: return true;
    }
    return true;
}

Vec4 BaseControl::ScreenRect() const {
    const Vec2 screen = ScreenSize();
    // Left, top, width and height: on a 1920 by 1080 screen, a position of (0.5, 0.25) and a size
    // of (0.1, 0.2) give (960, 270, 192, 216).
    return {Position.x * screen.x, Position.y * screen.y, Size.x * screen.x, Size.y * screen.y};
}

bool BaseControl::Contains(Vec2 point) const {
    const Vec4 rect = ScreenRect();
    // Points count y from the bottom and the rectangle from the top, so y is flipped first. The
    // far edges are excluded, so controls that touch do not share an edge.
    const float fromTop = ScreenSize().y - point.y;
    return rect.x <= point.x && point.x < rect.x + rect.z && rect.y <= fromTop && fromTop < rect.y + rect.w;
}

Rect BaseControl::DrawRect() const {
    const Vec4 rect = ScreenRect();
    const float height = ScreenSize().y;
    // The corners have y counted from the bottom: the rectangle (960, 270, 192, 216) on a 1080
    // pixel high screen runs from (960, 594) to (1152, 810).
    return {{rect.x, height - rect.y - rect.w}, {rect.x + rect.z, height - rect.y}};
}

std::shared_ptr<Texture> BaseControl::FindTexture(const std::string& name) {
    // An empty name means no picture, so nothing is looked up.
    if (name.empty()) return nullptr;
    return MobileResources::Find("MobileResources/" + name);
}

Vec2 BaseControl::ScreenSize() {
    const PixelSize size = World::Get<RenderSystem>().ScreenSize();
    return {float(size.Width), float(size.Height)};
}

float BaseControl::FrameTime() {
    // The interface keeps time while the game is paused.
    return Time::RealDelta();
}

}  // namespace Game
