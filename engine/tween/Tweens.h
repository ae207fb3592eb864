#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"

/// Tweens of the usual properties. Each reads its start value when its delay is over and ends with its target.
///
///     Tweens::Scale(button, Vec3(0.9f), 0.2f).SetEase(Ease::OutBack).SetRealTime();
///     Tweens::Float(bar, 0, 1, 2.5f, [bar](float fill) { bar->SetFillAmount(fill); }).OnComplete(hide);
namespace Engine::Tweens {

/// World position; for a canvas element that is screen pixels.
TweenHandle Move(Transform& transform, Vec3 to, float seconds);
TweenHandle MoveLocal(Transform& transform, Vec3 to, float seconds);
/// Takes the short way round.
TweenHandle Rotate(Transform& transform, Quat to, float seconds);
TweenHandle RotateLocal(Transform& transform, Quat to, float seconds);
TweenHandle Scale(Transform& transform, Vec3 to, float seconds);

/// Any float, through `set`, which the tween calls every frame while `owner` lives.
TweenHandle Float(const Ref<Tracked>& owner, float from, float to, float seconds, std::function<void(float)> set);
/// The same for a value read when the tween starts.
TweenHandle Float(const Ref<Tracked>& owner, std::function<float()> get, float to, float seconds,
                  std::function<void(float)> set);
TweenHandle Color(const Ref<Tracked>& owner, std::function<Engine::Color()> get, Engine::Color to, float seconds,
                  std::function<void(Engine::Color)> set);
TweenHandle Vector(const Ref<Tracked>& owner, std::function<Vec3()> get, Vec3 to, float seconds,
                   std::function<void(Vec3)> set);

/// Stops every tween of the target, or with `complete` puts each at its end first. Returns how many there were.
int Kill(const Ref<Tracked>& target, bool complete = false);

}  // namespace Engine::Tweens
