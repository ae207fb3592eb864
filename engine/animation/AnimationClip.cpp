/*
 * Reads positions, turns and root travel out of a clip's keyframes. Normalised time counts passes,
 * so 2.25 in a loop is a quarter into the third pass; it is turned into seconds before the keys
 * are sampled. Root travel is cut at the pass boundaries and the pieces are chained with `Then`,
 * so that a turning loop curves on from pass to pass.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// More passes than this in one update are dropped; only a clip a few microseconds long would reach it.
constexpr int MaxPassesPerUpdate = 1000;

template <class Value, class Blend>
Value SampleKeys(const std::vector<Keyframe<Value>>& keys, float time, Value none, Blend blend) {
    if (keys.empty()) return none;
    // Gives the first key later than `time`, so the two keys blended below never share a time and
    // the span between them is above zero. Where keys do share one, the last of them wins. Keys at
    // 0 s and 2 s read at 0.5 s blend by 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::Time);
    if (next == keys.begin()) return next->Level;
    const auto& previous = *std::prev(next);
    if (next == keys.end()) return previous.Level;
    return blend(previous.Level, next->Level, InverseLerp(previous.Time, next->Time, time));
}

}  // namespace

Vec3 Sample(const std::vector<Keyframe<Vec3>>& keys, float time) {
    return SampleKeys(keys, time, Vec3(0), [](Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, t); });
}

Quat Sample(const std::vector<Keyframe<Quat>>& keys, float time) {
    return SampleKeys(keys, time, NoRotation, [](Quat a, Quat b, float t) { return Lerp(a, b, t); });
}

RootDelta RootDelta::Inverse() const {
    const Quat back = Engine::Inverse(Rotation);
    // The position is turned back too, because `Then` rotates it by this stretch's turn; only so
    // do the two chained cancel out.
    return {back * -Position, back};
}

BoneCurves& AnimationClip::Curves(const std::string& bone) {
    const auto found = std::ranges::find(Bones, bone, &BoneCurves::Bone);
    if (found != Bones.end()) return *found;
    return Bones.emplace_back(BoneCurves{.Bone = bone});
}

float AnimationClip::TimeAt(float normalizedTime) const {
    if (!Loop) return Clamp01(normalizedTime) * Length;
    return (normalizedTime - std::floor(normalizedTime)) * Length;
}

RootDelta AnimationClip::RootMotion(float fromNormalized, float toNormalized) const {
    if (RootPosition.empty() && RootRotation.empty()) return {};
    if (toNormalized < fromNormalized) return RootMotion(toNormalized, fromNormalized).Inverse();

    // Between two seconds of one pass: the travel seen from where the root stood and faced at the first.
    const auto within = [&](float from, float to) {
        const Quat start = Sample(RootRotation, from);
        const Quat facing = Engine::Inverse(start);
        return RootDelta{facing * (Sample(RootPosition, to) - Sample(RootPosition, from)),
                         facing * Sample(RootRotation, to)};
    };
    if (!Loop) return within(Clamp01(fromNormalized) * Length, Clamp01(toNormalized) * Length);

    const float firstPass = std::floor(fromNormalized), lastPass = std::floor(toNormalized);
    if (firstPass == lastPass) return within(TimeAt(fromNormalized), TimeAt(toNormalized));
    // Ends at `Length` itself, since `TimeAt` wraps a whole number to 0. From 0.75 to 2.25 this is
    // the last quarter, followed by one whole pass and the first quarter of the next.
    RootDelta travel = within(TimeAt(fromNormalized), Length);
    const RootDelta wholePass = within(0, Length);
    const int wholePasses = static_cast<int>(std::min<float>(lastPass - firstPass - 1, MaxPassesPerUpdate));
    for (int pass = 0; pass < wholePasses; ++pass) travel = travel.Then(wholePass);
    return travel.Then(within(0, TimeAt(toNormalized)));
}

}  // namespace Engine
