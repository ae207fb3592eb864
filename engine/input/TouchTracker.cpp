/*
 * Applies queued finger events at each frame's start and publishes the resulting touches.
 * BeginFrame drops the touches that finished last frame, resets the rest to stationary, applies
 * what it can from the queue, and lets Settle derive movement and rebuild the public list. A
 * finger can begin or finish only once per frame; whatever would exceed that stays queued.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace Engine {

void TouchTracker::CancelAll() {
    for (const Finger& finger : fingers) {
        if (finger.State.IsDown()) Cancel(finger.Origin);
    }
    // Those still queued to come down are cancelled with them.
    for (const Event& event : queue) {
        if (event.What == Kind::Down) Cancel(event.Origin);
    }
}

void TouchTracker::BeginFrame(float now) {
    ForgetFinished();
    for (Finger& finger : fingers) {
        // Saved before any event is applied, since Settle measures the frame's movement from here.
        finger.PreviousPosition = finger.State.Position;
        finger.State.Phase = TouchPhase::Stationary;  // Until an event or the settling says otherwise.
    }
    waiting.clear();
    std::erase_if(queue, [&](const Event& event) {
        // Once one event of an origin waits, its later ones wait too, which keeps their order. For
        // Down, Move, Up queued together, the first two apply now and Up ends the touch next
        // frame.
        if (std::ranges::find(waiting, event.Origin) == waiting.end() && Apply(event, now)) return true;
        waiting.push_back(event.Origin);
        return false;
    });
    Settle(now);
}

/// Touches that ended or were cancelled were reported for one frame, and their ids are free again.
void TouchTracker::ForgetFinished() {
    std::erase_if(fingers, [](const Finger& finger) { return !finger.State.IsDown(); });
}

bool TouchTracker::Apply(const Event& event, float now) {
    Finger* finger = Find(event.Origin);
    // Moved is assigned only in Settle, so at this point any phase but Stationary means the touch
    // began or finished this frame.
    const bool changedThisFrame = finger && finger->State.Phase != TouchPhase::Stationary;
    switch (event.What) {
        case Kind::Down:
            if (changedThisFrame) return false;
            if (!finger) {
                Begin(event, now);
            } else {
                finger->State.Position = event.Position;  // A lift that never arrived: the finger just moved.
            }
            return true;
        case Kind::Move:
            if (finger && finger->State.IsDown()) finger->State.Position = event.Position;
            return true;
        case Kind::Up:
        case Kind::Cancel:
            // Nothing to end, so the event is used up instead of waiting forever.
            if (!finger) return true;
            if (changedThisFrame) return false;
            Finish(*finger, event.What == Kind::Up ? TouchPhase::Ended : TouchPhase::Cancelled,
                   event.What == Kind::Up ? event.Position : finger->State.Position, now);
            return true;
    }
    return true;
}

void TouchTracker::Begin(const Event& event, float now) {
    // A lift at 10.0 s with count 1 and a new touch at 10.2 s within the radius give count 2.
    const bool anotherTap =
        now - lastLift.Time <= TapInterval && Distance(event.Position, lastLift.Position) <= TapRadius;
    Touch state{.FingerId = LowestFreeId(),
                .Phase = TouchPhase::Began,
                .Position = event.Position,
                .StartPosition = event.Position,
                .TapCount = anotherTap ? lastLift.TapCount + 1 : 1};
    fingers.push_back({event.Origin, state, event.Position, now});
}

void TouchTracker::Finish(Finger& finger, TouchPhase phase, Vec2 position, float now) {
    finger.State.Phase = phase;
    finger.State.Position = position;
    // A cancelled touch leaves the last lift alone, so it never counts towards a multiple tap.
    if (phase == TouchPhase::Ended) lastLift = {now, position, finger.State.TapCount};
}

/// Gives every touch its phase and its movement for this frame.
void TouchTracker::Settle(float now) {
    touches.clear();
    for (Finger& finger : fingers) {
        Touch& state = finger.State;
        // Only the net movement counts: a finger that moved and came back between two frames stays
        // Stationary.
        if (state.Phase == TouchPhase::Stationary && state.Position != finger.PreviousPosition) {
            state.Phase = TouchPhase::Moved;
        }
        // A touch that moved in the frame it began keeps that phase and reports no movement,
        // though Position is already the newer one.
        state.DeltaPosition = state.Phase == TouchPhase::Began ? Vec2() : state.Position - finger.PreviousPosition;
        state.DeltaTime = now - finger.LastSeen;
        finger.LastSeen = now;
        touches.push_back(state);
    }
}

// The pointer is good only until fingers next grows or shrinks.
TouchTracker::Finger* TouchTracker::Find(TouchOrigin origin) {
    const auto found = std::ranges::find(fingers, origin, &Finger::Origin);
    return found == fingers.end() ? nullptr : &*found;
}

int TouchTracker::LowestFreeId() const {
    // Ends at the latest at the id equal to the number of fingers. With 0 and 2 taken it returns
    // 1.
    for (int id = 0;; ++id) {
        if (std::ranges::none_of(fingers, [&](const Finger& finger) { return finger.State.FingerId == id; })) return id;
    }
}

}  // namespace Engine
