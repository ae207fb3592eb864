#include "tools/playtest/Route.h"

#include <algorithm>

namespace Playtest {

namespace {

using Kind = TimedInput::Kind;

constexpr Vec2 Forward{0, 1};
constexpr Vec2 HalfForward{0, 0.5f};
constexpr Vec2 Right{1, 0};

/// About 36 s from the hospital's sidewalk along the street, then along the turns the view makes.
constexpr TimedInput Route[] = {
    {.At = 0, .Seconds = 5, .What = Kind::Stick, .Along = HalfForward},  // a walk
    {.At = 5, .Seconds = 9, .What = Kind::Stick, .Along = Forward},      // a run...
    {.At = 7, .Seconds = 6, .What = Kind::Hold, .Key = Key::LeftShift},  // ...and a sprint
    {.At = 14, .What = Kind::Tap, .Key = Key::Space},
    {.At = 15, .Seconds = 1, .What = Kind::Look, .Along = Right * 300.0f},
    {.At = 16, .Seconds = 8, .What = Kind::Hold, .Key = Key::W},
    {.At = 18, .Seconds = 4, .What = Kind::Hold, .Key = Key::LeftShift},
    {.At = 20, .What = Kind::Tap, .Key = Key::Space},
    {.At = 24, .Seconds = 1, .What = Kind::Look, .Along = Right * -600.0f},
    {.At = 25, .Seconds = 4, .What = Kind::Hold, .Key = Key::C},  // a crouched walk
    {.At = 25, .Seconds = 4, .What = Kind::Hold, .Key = Key::W},
    {.At = 29, .Seconds = 1.5, .What = Kind::Look, .Along = Right * 450.0f},
    {.At = 30, .Seconds = 6, .What = Kind::Hold, .Key = Key::W},
    {.At = 31, .Seconds = 4, .What = Kind::Hold, .Key = Key::LeftShift},
    {.At = 33, .What = Kind::Tap, .Key = Key::Space},
};

Vec2 Scaled(Vec2 pixelsOf1080Rows) {
    return pixelsOf1080Rows * (StickReach() / 110);
}

}  // namespace

std::span<const TimedInput> OnFootRoute() {
    return Route;
}

double RoutePlayer::Length() const {
    double end = 0;
    for (const TimedInput& row : route) end = std::max(end, row.At + row.Seconds);
    return end;
}

void RoutePlayer::Apply(double now, double frameSeconds) {
    // A row holds from the frame whose span holds its start until the frame whose span holds its end, which lets it
    // go; a tap holds for one frame.
    const double half = frameSeconds / 2;
    std::set<Key> keys;
    stick.Wanted = look.Wanted = std::nullopt;
    for (const TimedInput& row : route) {
        const double end = row.At + std::max(row.Seconds, frameSeconds);
        if (now < row.At - half || now >= end - half) continue;
        const double progress = row.Seconds > 0 ? std::max(0.0, (now - row.At) / row.Seconds) : 0;
        switch (row.What) {
            case Kind::Hold:
            case Kind::Tap: keys.insert(row.Key); break;
            case Kind::Stick: stick.Wanted = StickCentre() + row.Along * StickReach(); break;
            case Kind::Look: look.Wanted = LookPadStart() + Scaled(row.Along) * static_cast<float>(progress); break;
        }
    }
    for (const Key key : held) {
        if (!keys.contains(key)) fingers.ReleaseKey(key);
    }
    for (const Key key : keys) {
        if (!held.contains(key)) fingers.PressKey(key);
    }
    held = std::move(keys);
    // The stick's ring comes to where the thumb lands, and the push follows in the next frame; a finger on the look
    // pad comes down where the sweep has got to, which is the pad's start for a sweep that begins now.
    Place(stick, StickCentre());
    Place(look, look.Wanted.value_or(LookPadStart()));
}

void RoutePlayer::LetGo() {
    for (const Key key : held) fingers.ReleaseKey(key);
    held.clear();
    stick.Wanted = look.Wanted = std::nullopt;
    Place(stick, Vec2(0));
    Place(look, Vec2(0));
}

void RoutePlayer::Place(Finger& finger, Vec2 landing) {
    if (!finger.Wanted) {
        if (finger.Down) fingers.Release(finger.Id);
        finger.Down = false;
        return;
    }
    if (!finger.Down) {
        fingers.Touch(finger.Id, landing);
        finger.Down = true;
        return;
    }
    fingers.MoveTo(finger.Id, *finger.Wanted);
}

}  // namespace Playtest
