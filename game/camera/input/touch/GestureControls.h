#pragma once

#include <limits>

#include "game/camera/input/touch/BaseControl.h"

// The two-finger gestures of the kit touch layer: pinch zoom, twist rotation and pan. Each claims up to two tracked
// touches that begin in its rectangle.
namespace Game::Kit {

/// The shared claiming of two touches that begin in the rectangle.
class TwoFingerControl : public BaseControl {
public:
    void DetectTouches() override;

protected:
    /// Clears the gesture when fewer than two fingers are down.
    virtual void ResetGesture() = 0;
    /// Called when the second touch is claimed.
    virtual void OnBothClaimed(const SimTouch& first, const SimTouch& second) = 0;
    /// One frame of the gesture with both claimed touches valid.
    virtual void Follow(const SimTouch& first, const SimTouch& second) = 0;

    void Unclaim();
};

/// Pinch zoom: fingers moving apart give a negative `ZoomDelta`, together a positive one.
class Zoom final : public TwoFingerControl {
public:
    float ZoomDelta = 0;
    float Sensitivity = 1;
    bool ReverseZoom = false;

    ControlType Type() const override { return ControlType::Zoom; }
    void Init(std::shared_ptr<TouchProcessor> processor) override;
    void SerializeJSON(JsonObject& out) const override;
    void DeserializeJSON(const JsonObject& in) override;
    void GameUpdate() override { DetectTouches(); }
    void Draw(Overlay& overlay) override;

private:
    void ResetGesture() override;
    void OnBothClaimed(const SimTouch& first, const SimTouch& second) override;
    void Follow(const SimTouch& first, const SimTouch& second) override;

    float lastDistance = 0;  ///< Pixels, smoothed.
};

/// Twist rotation: the turn of the line between the two fingers.
class Rotate final : public TwoFingerControl {
public:
    float RotateAngle = 0;
    float Sensitivity = 1;

    ControlType Type() const override { return ControlType::Rotate; }
    void Init(std::shared_ptr<TouchProcessor> processor) override;
    void SerializeJSON(JsonObject& out) const override;
    void DeserializeJSON(const JsonObject& in) override;
    void GameUpdate() override { DetectTouches(); }
    void Draw(Overlay& overlay) override;

private:
    static constexpr float Unset = std::numeric_limits<float>::max();

    void ResetGesture() override;
    void OnBothClaimed(const SimTouch& /*first*/, const SimTouch& /*second*/) override {}
    void Follow(const SimTouch& first, const SimTouch& second) override;

    Vec2 lastVector{Unset, Unset};  ///< The unit direction between the fingers last frame.
};

/// A one- or two-finger drag that reports the dragged point. Two fingers moving apart are a pinch, not a pan.
class Pan final : public BaseControl {
public:
    Vec2 PanPosition;       ///< Pixels from the bottom left.
    float Sensitivity = 1;  ///< Stored with the layout; the pan does not scale by it.
    bool DoublePan = true;  ///< Two fingers moving together pan too.

    ControlType Type() const override { return ControlType::Pan; }
    void Init(std::shared_ptr<TouchProcessor> processor) override;
    void SerializeJSON(JsonObject& out) const override;
    void DeserializeJSON(const JsonObject& in) override;
    void GameUpdate() override;
    void Draw(Overlay& overlay) override;
    void DetectTouches() override;

private:
    void CountOperations();
    void ReleaseAll();
    void ClaimTouches(SimTouch& first, SimTouch& second);
    void TwoFingerPan(const SimTouch& first, const SimTouch& second);

    Vec2 offset;  ///< From the first claimed touch to the pan point, so it does not jump when a finger lifts.
    Vec2 start0, start1;
    float negTimeout = 0;  ///< Seconds during which the fingers count as pinching.
};

}  // namespace Game::Kit
