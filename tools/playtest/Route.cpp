#include "tools/playtest/Route.h"

#include <algorithm>

namespace Playtest {

namespace {

using Kind = TimedInput::Kind;

constexpr int StickFinger = 3;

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
    // A row begins in the frame whose span holds its start, and ends in the frame whose span holds its end; a tap
    // ends one frame after it began.
    const double half = frameSeconds / 2;
    for (const TimedInput& row : route) {
        const double end = row.At + std::max(row.Seconds, frameSeconds);
        if (now >= row.At - half && now < row.At + half) Begin(row);
        if (row.Seconds > 0 && now >= row.At + half && now < end - half) {
            Continue(row, (now - row.At) / row.Seconds);
        }
        if (now >= end - half && now < end + half) End(row);
    }
}

void RoutePlayer::Begin(const TimedInput& row) {
    switch (row.What) {
        case Kind::Hold:
        case Kind::Tap: fingers.PressKey(row.Key); break;
        case Kind::Stick: fingers.Touch(StickFinger, StickCentre()); break;
        case Kind::Look: fingers.Touch(LookFinger, LookPadStart()); break;
    }
}

void RoutePlayer::Continue(const TimedInput& row, double progress) {
    switch (row.What) {
        case Kind::Hold:
        case Kind::Tap: break;
        case Kind::Stick: fingers.MoveTo(StickFinger, StickCentre() + row.Along * StickReach()); break;
        case Kind::Look:
            fingers.MoveTo(LookFinger, LookPadStart() + Scaled(row.Along) * static_cast<float>(progress));
            break;
    }
}

void RoutePlayer::End(const TimedInput& row) {
    switch (row.What) {
        case Kind::Hold:
        case Kind::Tap: fingers.ReleaseKey(row.Key); break;
        case Kind::Stick: fingers.Release(StickFinger); break;
        case Kind::Look: fingers.Release(LookFinger); break;
    }
}

}  // namespace Playtest
