/*
 * Turns platform touches, or a mouse standing in for them, into a status, drag and press time per
 * finger. TouchProcessor gives each SimTouch a fixed finger id and hands it the frame's touch list
 * on every Update. A finger found in the list is followed by its phase, while a missing one is
 * wound down to Invalid. Both input paths measure movement from lastPosition, which advances only
 * at a press or once the finger counts as moving.
 */
#include "game/camera/input/touch/SimTouch.h"

#include <algorithm>

namespace Game {

void SimTouch::UpdateTouchInput(std::span<const Touch> touches, float frameTime) {
    const auto found = std::ranges::find(touches, FingerId, &Touch::FingerId);
    if (found != touches.end()) {
        Follow(*found, frameTime);
        return;
    }
    // The finger is gone: one frame of End, then Invalid.
    if (Status == TouchStatus::End) {
        Status = TouchStatus::Invalid;
    } else if (Status != TouchStatus::Invalid) {
        Status = TouchStatus::End;
    }
}

void SimTouch::Follow(const Touch& touch, float frameTime) {
    // Taken before the phase is looked at, since Moving pulls lastPosition up to the finger; Began
    // then clears it, as lastPosition still belongs to the previous press.
    DeltaPosition = touch.Position - lastPosition;
    DeltaTime = touch.DeltaTime;
    Position = touch.Position;
    TapCount = touch.TapCount;
    switch (touch.Phase) {
        case TouchPhase::Began:
            StartPosition = lastPosition = touch.Position;
            Status = TouchStatus::Start;
            DeltaPosition = Vec2(0);
            PressTime = 0;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Status = TouchStatus::Stationary;
            // Slow drift adds up because lastPosition stays put below the threshold: at 0.3 pixels
            // a frame the first frame is Stationary, and the second, 0.6 from lastPosition, is
            // Moving.
            if (Length(DeltaPosition) > MoveThreshold) {
                Status = TouchStatus::Moving;
                lastPosition = touch.Position;
            }
            PressTime += frameTime;
            break;
        case TouchPhase::Ended: Status = TouchStatus::End; break;
        case TouchPhase::Cancelled: Status = TouchStatus::Invalid; break;
    }
}

void SimTouch::UpdateTouchSim(Vec2 mouse, bool buttonHeld, bool simulationKeyHeld, Vec2 screen, float frameTime) {
    const bool down = buttonHeld && (FingerId == 0 || simulationKeyHeld);
    // On an 800 by 600 screen with the mouse at (300, 200), a further finger lies at (500, 400).
    const Vec2 at = FingerId == 0 ? mouse : screen - mouse;
    const bool wasDown = lastMouseStatus == MouseStatus::StartDown || lastMouseStatus == MouseStatus::Down;
    DeltaTime = frameTime;
    if (down && !wasDown) {
        lastMouseStatus = MouseStatus::StartDown;
        Position = StartPosition = lastPosition = at;
        DeltaPosition = Vec2(0);
        Status = TouchStatus::Start;
        PressTime = 0;
        tapTimeout = TapTimeWindow;
    } else if (down) {
        lastMouseStatus = MouseStatus::Down;
        Position = at;
        DeltaPosition = at - lastPosition;
        Status = TouchStatus::Stationary;
        if (Length(DeltaPosition) > MoveThreshold) {
            Status = TouchStatus::Moving;
            lastPosition = at;
        }
        PressTime += frameTime;
        tapTimeout -= frameTime;
    } else if (wasDown) {
        lastMouseStatus = MouseStatus::Up;
        Status = TouchStatus::End;
        // tapTimeout is refilled at the press and runs down while held, so quick taps keep adding
        // up and one slow release sets the count back to 0.
        TapCount = tapTimeout > 0 ? TapCount + 1 : 0;
    } else {
        lastMouseStatus = MouseStatus::None;
        Status = TouchStatus::Invalid;
    }
}

TouchProcessor::TouchProcessor(int count) : touches(static_cast<std::size_t>(std::max(count, 0))) {
    for (std::size_t i = 0; i < touches.size(); ++i) touches[i].FingerId = static_cast<int>(i);
}

void TouchProcessor::Update(std::span<const Touch> platformTouches, float frameTime) {
    for (SimTouch& touch : touches) touch.UpdateTouchInput(platformTouches, frameTime);
}

SimTouch* TouchProcessor::Get(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return &touches[static_cast<std::size_t>(index)];
}

int TouchProcessor::GetActiveTouchCount() const {
    return static_cast<int>(std::ranges::count_if(touches, &SimTouch::IsActive));
}

}  // namespace Game
