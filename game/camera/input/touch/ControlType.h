#pragma once

namespace Game {

/// The kinds of control in a touch layout; the layout's "Type" value.
enum class ControlType {
    None = 0,
    Stick = 1,
    CameraPanel = 2,  ///< A region that turns the camera by dragging.
    Button = 3,
    Zoom = 4,    ///< Two-finger pinch.
    Rotate = 5,  ///< Two-finger twist.
    Pan = 6,     ///< Two-finger drag.
};

}  // namespace Game
