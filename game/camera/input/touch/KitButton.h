#pragma once

#include "game/camera/input/touch/BaseControl.h"

namespace Game::Kit {

/// A touch button of the kit layer: pressed by a finger that comes down in its rectangle, held while the finger
/// stays, and reporting the frame it began and the frame it ended.
class Button final : public BaseControl {
public:
    enum class ButtonState { Pressed = 0, Begin = 1, End = 2, None = 3 };

    bool Toggle = false;    ///< Each press flips it.
    bool HoldDrag = false;  ///< A long hold still ends with `End`.
    /// A finger that slides more than about 3 pixels lets it go without counting as a press.
    bool InvalidateOnDrag = false;
    float HoldTimeout = 0.3f;  ///< Seconds after which a hold that is not `HoldDrag` ends without `End`.
    std::string TextureDefault, TexturePressed;  ///< Texture names; empty for none.
    ButtonState State = ButtonState::None;

    ControlType Type() const override { return ControlType::Button; }
    void Init(std::shared_ptr<TouchProcessor> processor) override;
    void SerializeJSON(JsonObject& out) const override;
    void DeserializeJSON(const JsonObject& in) override;
    void GameUpdate() override { DetectTouches(); }
    void Draw(Overlay& overlay) override;
    void DetectTouches() override;

    void Press();
    bool IsPressed() const { return pressed; }
    void Reset();
    /// Whether the point has left the start of the press by more than the drag tolerance.
    bool CheckForMove(Vec2 point) const;
    bool IsHoldDrag() const { return HoldDrag; }

private:
    void PressWith(int index, const SimTouch& touch);
    /// Follows the claimed touch; true once its press is over.
    bool FollowClaim(SimTouch& touch);
    void FinishPress(const SimTouch* touch);

    bool pressed = false;
    Vec2 startTouch;  ///< Pixels, where the claiming finger came down.
};

}  // namespace Game::Kit
