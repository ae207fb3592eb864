#pragma once

#include <memory>
#include <string>

#include "engine/core/JsonValue.h"
#include "game/Game.h"
#include "game/camera/input/InputGroup.h"
#include "game/camera/input/touch/ControlSide.h"
#include "game/camera/input/touch/ControlType.h"
#include "game/camera/input/touch/SimTouch.h"

namespace Engine {
class Overlay;
class Texture;
}  // namespace Engine

namespace Game {

/// A control of the kit touch layer: a region of the screen that takes fingers from the layer's touch tracker and
/// answers to one or two input names. Controls are components on the layer's object, updated and drawn by the layer.
class BaseControl : public Component {
public:
    Vec2 Position;  ///< Fraction of the screen from the top left.
    Vec2 Size;      ///< Fraction of the screen.
    bool PreserveTextureRatio = true;
    ControlSide Side = ControlSide::Left;
    /// The input hub's slots that go quiet while a finger is on the control.
    InputGroup DisableInputGroup = InputGroup::None;
    int TouchIndex = -1;     ///< The claimed tracked touch; -1 for none.
    int TouchIndexAux = -1;  ///< A second claimed touch, of the two-finger gestures.
    std::string InputKey0, InputKey1;
    bool HideGUI = false;
    int Priority = 1;  ///< Controls of higher priority come first in update, drawing and name lookup.
    float OperationTimer = 0;
    bool Active = false;
    bool Operating = false;
    int Operations = 0;

    virtual ControlType Type() const = 0;
    virtual void Init(std::shared_ptr<TouchProcessor> processor) { touchProcessor = std::move(processor); }
    /// The layout object of this control: the base keys, then the kind's.
    virtual void SerializeJSON(JsonObject& out) const;
    /// Throws `JsonError` when a required key is missing or of the wrong kind.
    virtual void DeserializeJSON(const JsonObject& in);
    virtual void GameUpdate() {}
    virtual void Draw(Overlay& overlay) = 0;
    virtual Vec2 GetInputAxis() const { return Vec2(0); }
    virtual bool AbortUpdateOtherControls() const { return false; }
    /// Claims the first active touch that began on the control's side, and lets it go when none is active.
    virtual void DetectTouches();
    virtual void OnTouchDown();
    virtual void OnTouchUp();

    bool IsSide(float x) const;
    /// (x, y, width, height) in pixels from the top left of the screen.
    Vec4 ScreenRect() const;
    /// Whether a point in pixels from the bottom left lies in the control's rectangle.
    bool Contains(Vec2 point) const;
    /// The same rectangle in pixels from the bottom left, for drawing.
    Rect DrawRect() const;
    /// The texture "MobileResources/" + name; none for an empty name or one that is not there.
    static std::shared_ptr<Texture> FindTexture(const std::string& name);

protected:
    /// The tracked touch of that index; none for -1 or any index the tracker does not have.
    SimTouch* TrackedTouch(int index) const;
    SimTouch* ClaimedTouch() const { return TrackedTouch(TouchIndex); }
    static Vec2 ScreenSize();
    static float FrameTime();

    std::shared_ptr<TouchProcessor> touchProcessor;
};

/// Reading the layout's values: each throws `JsonError` when the key is missing or holds another kind.
namespace LayoutValues {
float Number(const JsonObject& in, std::string_view key);
int Integer(const JsonObject& in, std::string_view key);
bool Flag(const JsonObject& in, std::string_view key);
std::string Text(const JsonObject& in, std::string_view key);
/// The text of an optional key; empty when absent.
std::string OptionalText(const JsonObject& in, std::string_view key);
}  // namespace LayoutValues

}  // namespace Game
