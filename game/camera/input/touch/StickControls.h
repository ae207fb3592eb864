#pragma once

#include "game/camera/input/InputFilter.h"
#include "game/camera/input/touch/BaseControl.h"

// The kit touch controls that answer with an axis pair: the stick and the camera-drag panel.
namespace Game::Kit {

/// A stick that appears where a finger comes down on its side of the screen and answers with the deflection from
/// there, growing with its square, in -1..1 per axis.
class Stick final : public BaseControl {
public:
    float CircleSize = 160;                           ///< Pixels across the drawn ring.
    float HitSize = 32;                               ///< Pixels across the drawn knob.
    std::string MoveControlsCircle, MoveControlsHit;  ///< Texture names; empty for none.
    /// Below 1 the deflection is turned towards straight up by the rest of the way.
    float Sensitivity = 1;

    ControlType Type() const override { return ControlType::Stick; }
    void SerializeJSON(JsonObject& out) const override;
    void DeserializeJSON(const JsonObject& in) override;
    void GameUpdate() override;
    void Draw(Overlay& overlay) override;
    Vec2 GetInputAxis() const override { return input; }

private:
    Vec2 Deflection(Vec2 offset) const;

    bool pressed = false;
    Vec2 input;
};

/// A region of the screen that turns the camera by dragging: it answers with the finger's smoothed movement.
class CameraPanel final : public BaseControl {
public:
    Vec2 Sensitivity{0.5f, 0.5f};

    ControlType Type() const override { return ControlType::CameraPanel; }
    void Init(std::shared_ptr<TouchProcessor> processor) override;
    void SerializeJSON(JsonObject& out) const override;
    void DeserializeJSON(const JsonObject& in) override;
    void GameUpdate() override;
    void Draw(Overlay& /*overlay*/) override {}
    Vec2 GetInputAxis() const override { return input; }

private:
    InputFilter cameraFilter{10, 0.5f};
    Vec2 input;
};

}  // namespace Game::Kit
