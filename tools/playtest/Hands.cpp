#include "tools/playtest/Hands.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/weapons/aiming/TargetManager.h"
#include "tools/playtest/Play.h"

namespace Playtest {

float Pitch(Vec3 direction) {
    return std::atan2(direction.y, Length(Flat(direction))) * 57.29578f;
}

namespace {

constexpr int StickFinger = 3;
constexpr int TapFinger = 9;
constexpr float PixelsPerDegree = 4;    ///< Of a 1080-row screen: the look pad's drag for a degree of turn.
constexpr float MostPixelsAFrame = 24;  ///< Of a 1080-row screen: a quick flick, not a jump across the pad.
constexpr float SteadyDegrees = 1.5f;   ///< A view this close to where it should look is left alone.

float Scale() {
    return StickReach() / 110;
}

/// Degrees from `forward` to `towards`, right and up.
Vec2 TurnBetween(Vec3 forward, Vec3 towards) {
    return {SignedAngle(Flat(forward), Flat(towards), Vec3(0, 1, 0)), Pitch(towards) - Pitch(forward)};
}

}  // namespace

void Hands::BeginFrame() {
    for (const Key key : tapped) {
        if (!held.contains(key)) fingers.ReleaseKey(key);
    }
    tapped.clear();
    if (tapDown) fingers.Release(TapFinger);
    tapDown = false;
}

void Hands::Stick(Vec2 push) {
    if (Length(push) < 0.01f) {
        if (stickDown) fingers.Release(StickFinger);
        stickDown = false;
        return;
    }
    if (!stickDown) {
        // The ring comes to where the thumb lands; the push follows in the next frame.
        fingers.Touch(StickFinger, StickCentre());
        stickDown = true;
        return;
    }
    fingers.MoveTo(StickFinger, StickCentre() + ClampLength(push, 1.0f) * StickReach());
}

void Hands::Look(float rightDegrees, float upDegrees) {
    if (std::abs(rightDegrees) < SteadyDegrees && std::abs(upDegrees) < SteadyDegrees) {
        if (lookDown) fingers.Release(LookFinger);
        lookDown = false;
        return;
    }
    const Vec2 start = LookPadStart();
    if (!lookDown) {
        lookAt = start;
        fingers.Touch(LookFinger, lookAt);
        lookDown = true;
        return;
    }
    const float most = MostPixelsAFrame * Scale();
    const Vec2 step{std::clamp(rightDegrees * PixelsPerDegree * Scale(), -most, most),
                    std::clamp(upDegrees * PixelsPerDegree * Scale(), -most, most)};
    const Vec2 next = lookAt + step;
    const PixelSize screen = World::Get<RenderSystem>().ScreenSize();
    // The pad is the right part of the screen; a finger that would leave it lifts, to come down again at its start.
    if (next.x < static_cast<float>(screen.Width) * 0.5f || next.x > static_cast<float>(screen.Width) * 0.95f ||
        next.y < static_cast<float>(screen.Height) * 0.2f || next.y > static_cast<float>(screen.Height) * 0.85f) {
        fingers.Release(LookFinger);
        lookDown = false;
        return;
    }
    lookAt = next;
    fingers.MoveTo(LookFinger, lookAt);
}

void Hands::Hold(Key key, bool hold) {
    if (hold == held.contains(key)) return;
    if (hold) {
        held.insert(key);
        fingers.PressKey(key);
    } else {
        held.erase(key);
        fingers.ReleaseKey(key);
    }
}

void Hands::Tap(Key key) {
    if (held.contains(key)) return;
    fingers.PressKey(key);
    tapped.push_back(key);
}

void Hands::TapAt(Vec2 position) {
    if (tapDown) return;
    fingers.Touch(TapFinger, position);
    tapDown = true;
}

void Hands::LetGo() {
    BeginFrame();
    for (const Key key : held) fingers.ReleaseKey(key);
    held.clear();
    Stick(Vec2(0));
    if (lookDown) fingers.Release(LookFinger);
    lookDown = false;
}

Vec2 ViewTurnTowards(Vec3 point) {
    const Ref<Camera> view = Camera::Main();
    if (!view) return Vec2(0);
    const Transform& pose = view->GetTransform();
    return TurnBetween(pose.Forward(), point - pose.Position());
}

Vec2 AimTurnTowards(Vec3 point) {
    const Ref<Game::Weapons::TargetManager> aiming = Game::Weapons::TargetManager::Instance();
    if (!aiming || !aiming->Camera) return ViewTurnTowards(point);
    const Ray ray = aiming->GetCameraScreenPointToRay();
    return TurnBetween(ray.Direction, point - ray.Origin);
}

}  // namespace Playtest
