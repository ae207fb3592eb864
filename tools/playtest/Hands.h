#pragma once

#include <set>
#include <vector>

#include "tools/harness/Fingers.h"

namespace Playtest {

using namespace Engine;

/// The hands that play the bench's route: a thumb on the move stick, a finger on the look pad and the keys. Each call
/// puts down, moves or lifts them for the frame about to run, as a player's would; no call lets time pass.
class Hands {
public:
    explicit Hands(Harness::Fingers& fingers) : fingers(fingers) {}

    Harness::Fingers& Fingers() { return fingers; }

    /// Lifts the keys that were tapped in the frame before; called before each frame's inputs.
    void BeginFrame();

    /// Holds the stick pushed by `push` (each axis -1..1, forward +y); a push of nothing lifts the thumb.
    void Stick(Vec2 push);
    /// Drags the look pad so as to turn the view by about these degrees, right and up; the finger is lifted once the
    /// view is there, and put down again at the pad's start when it would run off it.
    void Look(float rightDegrees, float upDegrees);
    void Hold(Key key, bool held);
    /// Down for this frame, up in the next.
    void Tap(Key key);
    /// A finger on the screen at `position` for this frame, lifted in the next, as a tap on a button.
    void TapAt(Vec2 position);
    /// Lifts everything.
    void LetGo();

private:
    Harness::Fingers& fingers;
    std::set<Key> held;
    std::vector<Key> tapped;
    bool tapDown = false;
    bool stickDown = false;
    bool lookDown = false;
    Vec2 lookAt{0};
};

/// Degrees the view must turn right to face `point` across the ground, and up to face it: negative for left and down.
Vec2 ViewTurnTowards(Vec3 point);
/// The same for the ray that the player's shots follow, through the crosshair's rest position.
Vec2 AimTurnTowards(Vec3 point);
/// Degrees above the horizon.
float Pitch(Vec3 direction);

}  // namespace Playtest
