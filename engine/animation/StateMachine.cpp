/*
 * Plays a compiled graph: `Advance` moves each layer's playback times on, and `Sample` turns the
 * times it left into a pose without moving them. In an advance a layer steps its current state
 * and, during a fade, the destination, sending clip events as it goes; only outside a fade does it
 * look for a transition. Time counts in passes of a motion, so clips of different lengths stay in
 * step. Parameter values are shared by all layers. A listener call may halt the machine, so the
 * code asks `Halted` after it before going on with the layer.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Passes of one clip beyond which events in a single update are dropped: only a clip of microseconds gets there.
constexpr int MaxEventPasses = 1000;

RootDelta Blend(const RootDelta& from, const RootDelta& to, float weight) {
    return {LerpUnclamped(from.Position, to.Position, weight), Lerp(from.Rotation, to.Rotation, weight)};
}

// Puts w last, while the constructor in `ToQuat` takes it first; the two must stay each other's
// inverse.
Vec4 AsVector(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// Of the two quaternions for a rotation, the one on the same side as `reference`, so that sums of them blend.
Vec4 Aligned(Quat rotation, Quat reference) {
    return glm::dot(rotation, reference) < 0 ? -AsVector(rotation) : AsVector(rotation);
}

// A weighted sum of unit quaternions is shorter than 1, so it is scaled back to a rotation here.
Quat ToQuat(Vec4 q) {
    return glm::normalize(Quat(q.w, q.x, q.y, q.z));
}

}  // namespace

// Sizes the scratch buffers once, for the motion with the most clips and for every slot, so that
// advancing and sampling need not allocate them.
StateMachine::StateMachine(std::shared_ptr<const CompiledGraph> compiled) : graph(std::move(compiled)) {
    for (const ParameterDefinition& parameter : graph->Source.Parameters) values.push_back(parameter.Default);
    dampVelocities.resize(values.size());
    for (const CompiledGraph::Layer& layer : graph->Layers) {
        LayerRun& run = layers.emplace_back();
        run.Current.State = layer.DefaultState;
        // The new run is already counted, so a size of 1 means the first layer, which starts at
        // full weight whatever the graph gives it.
        run.Weight = layers.size() == 1 ? 1 : Clamp01(layer.Source->Weight);
    }
    weights.resize(graph->MostClipsInAMotion);
    sums.resize(graph->Slots.size());
}

int StateMachine::FindParameter(AnimatorKey key, ParameterKind kind) const {
    const int index = graph->ParameterIndex(key);
    return index >= 0 && graph->Parameter(index).Kind == kind ? index : -1;
}

void StateMachine::SetValue(int parameter, float value) {
    values[parameter] = value;
    // A later `Damp` then starts from rest instead of carrying on with the speed of an earlier
    // approach.
    dampVelocities[parameter] = 0;
}

void StateMachine::Damp(int parameter, float target, float dampTime, float deltaTime) {
    values[parameter] = SmoothDamp(values[parameter], target, dampVelocities[parameter], dampTime, deltaTime);
}

RootDelta StateMachine::Advance(float deltaTime, float speed, Listener& listener) {
    RootDelta root;
    for (int layer = 0; layer < LayerCount() && !listener.Halted(); ++layer) {
        AdvanceLayer(layer, deltaTime, speed, listener, layer == 0 ? &root : nullptr);
    }
    return root;
}

void StateMachine::AdvanceLayer(int layer, float deltaTime, float speed, Listener& listener, RootDelta* root) {
    LayerRun& run = layers[layer];
    if (run.Current.State < 0) return;
    // The default state's entry is reported on the first advance, since the constructor has no
    // listener to tell.
    if (!run.Entered) {
        run.Entered = true;
        listener.EnterState(layer, run.Current.State);
        if (listener.Halted()) return;
    }
    // `Step` overwrites both the time and the flag, and `TryTransitions` needs the stretch that
    // was just played.
    const float from = run.Current.Time;
    const bool fresh = run.Current.Fresh;
    RootDelta motion = Step(layer, run.Current, deltaTime, speed, listener, root != nullptr);
    if (listener.Halted()) return;
    // No transition is tried during a fade, so a fade runs to its end once it has begun.
    if (run.Fading) {
        const RootDelta next = Step(layer, run.Next, deltaTime, speed, listener, root != nullptr);
        if (listener.Halted()) return;
        // Fades run on the animator's time, without the speeds of the two states. The absolute
        // value lets a fade finish when the animator plays backwards too.
        run.FadeElapsed += deltaTime * std::abs(speed);
        motion = Blend(motion, next, run.FadeWeight());
        if (run.FadeElapsed >= run.FadeDuration) {
            // The playback is copied whole, so the destination carries on from the time it reached
            // during the fade.
            run.Current = run.Next;
            run.Fading = false;
        }
    } else {
        // Comes after the step, so a destination taken here does not move until the next advance.
        TryTransitions(layer, from, fresh, listener);
        if (listener.Halted()) return;
    }
    if (root) *root = motion;
    listener.UpdateState(layer, run.Fading ? run.Next.State : run.Current.State);
}

RootDelta StateMachine::Step(int layer, Playback& playback, float deltaTime, float speed, Listener& listener,
                             bool root) {
    const CompiledGraph::State& state = State(layer, playback.State);
    const std::span<const float> clipWeights = Weigh(state.Motion);
    const float from = playback.Time;
    // Dividing by the length turns seconds into passes. Clips of 1 s and 2 s weighted 0.25 and
    // 0.75 last 1.75 s together, so 0.35 s at speed 1 adds 0.2 of a pass.
    const float to = from + deltaTime * speed * SpeedOf(state) / LengthOf(state.Motion, clipWeights);
    const bool fresh = playback.Fresh;
    playback.Time = to;
    playback.Fresh = false;
    // Must come before the events: a listener that asks for `CurrentState` runs `Weigh` again and
    // overwrites `clipWeights`.
    const RootDelta delta = root ? RootMotionOf(state.Motion, clipWeights, from, to) : RootDelta();
    if (!state.Motion.Clips.empty()) {
        // Only the heaviest clip sends events, or clips blended in step would each send their own.
        // On a tie the first one wins.
        const auto heaviest = std::ranges::max_element(clipWeights) - clipWeights.begin();
        SendEvents(*state.Motion.Clips[heaviest].Source, from, to, fresh, listener);
    }
    return delta;
}

void StateMachine::TryTransitions(int layer, float from, bool fresh, Listener& listener) {
    const CompiledGraph::Layer& compiled = graph->Layers[layer];
    const Playback& current = layers[layer].Current;
    // Transitions from any state go before the state's own, and in both lists the first that may
    // be taken wins.
    for (const CompiledGraph::Transition& transition : compiled.FromAnyState) {
        // Otherwise a condition that stays true would start the same state over and over.
        if (transition.Destination == current.State && !transition.Source->MayRestart) continue;
        if (MayTake(transition, from, current.Time, fresh)) return Take(layer, transition, listener);
    }
    for (const CompiledGraph::Transition& transition : State(layer, current.State).Transitions) {
        if (MayTake(transition, from, current.Time, fresh)) return Take(layer, transition, listener);
    }
}

bool StateMachine::MayTake(const CompiledGraph::Transition& transition, float from, float to, bool fresh) const {
    if (!transition.Usable) return false;
    if (const std::optional<float>& exit = transition.Source->ExitTime) {
        // An exit time is not reached while the state plays backwards.
        if (to < from) return false;
        // Below 1 the exit comes round again in every pass: take the latest one not after `to`.
        const float moment = *exit < 1 ? std::floor(to - *exit) + *exit : *exit;
        // With an exit of 0.75, a step from 1.6 to 1.8 gives floor(1.05) + 0.75 = 1.75, which lies
        // inside it. An exit of 1 or more is a single moment, reached only in the step that
        // crosses it. The last test rules out moments before the first pass, for a time that
        // starts below 0.
        const bool reached = moment <= to && (moment > from || (fresh && moment == from)) && moment >= 0;
        if (!reached) return false;
    }
    // Without conditions this is true, so the exit time alone decides, or the transition is taken
    // at once if it has none.
    return std::ranges::all_of(transition.Conditions, [&](const auto& condition) { return Holds(condition); });
}

bool StateMachine::Holds(const CompiledGraph::Condition& condition) const {
    const float value = values[condition.Parameter];
    switch (condition.Mode) {
        case Condition::Test::IsSet: return value != 0;
        case Condition::Test::IsClear: return value == 0;
        case Condition::Test::Above: return value > condition.Threshold;
        case Condition::Test::Below: return value < condition.Threshold;
        case Condition::Test::Equal: return value == condition.Threshold;
        case Condition::Test::Unequal: return value != condition.Threshold;
    }
    return false;
}

// Called only while the layer is not fading, so `Next` is free to be overwritten.
void StateMachine::Take(int layer, const CompiledGraph::Transition& transition, Listener& listener) {
    for (const CompiledGraph::Condition& condition : transition.Conditions) {
        // A trigger is used up by the transition it allows. Layers that advance later in the same
        // call already see it cleared.
        if (condition.Kind == ParameterKind::Trigger) values[condition.Parameter] = 0;
    }
    LayerRun& run = layers[layer];
    const Engine::Transition& source = *transition.Source;
    const CompiledGraph::State& leaving = State(layer, run.Current.State);
    // Unless given in seconds, the duration is a share of the state being left: 0.25 of a 2 s
    // motion fades for 0.5 s.
    const float duration =
        source.InSeconds ? source.Duration : source.Duration * LengthOf(leaving.Motion, Weigh(leaving.Motion));
    // The new playback is fresh, so an event exactly at `StartAt` is still sent.
    run.Next = {.State = transition.Destination, .Time = source.StartAt};
    // A fade of no length switches at once, which also keeps `FadeWeight` from dividing by 0.
    if (duration > 0) {
        run.Fading = true;
        run.FadeElapsed = 0;
        run.FadeDuration = duration;
    } else {
        run.Current = run.Next;
    }
    // Comes last, so that a listener asking for `ActiveState` already finds the destination.
    listener.EnterState(layer, transition.Destination);
}

// The result points into the shared scratch buffer and holds only until the next call, so use it
// up before weighing another motion.
std::span<const float> StateMachine::Weigh(const CompiledGraph::Motion& motion) const {
    const std::span<float> clipWeights(weights.data(), motion.Clips.size());
    if (!motion.Tree) {
        std::ranges::fill(clipWeights, 1.0f);
    } else if (!clipWeights.empty()) {
        // A parameter index below 0 stands for no parameter and reads as 0.
        const auto value = [&](int parameter) { return parameter >= 0 ? values[parameter] : 0.0f; };
        motion.Tree->Weigh(Vec2(value(motion.ParameterX), value(motion.ParameterY)), clipWeights);
    }
    return clipWeights;
}

float StateMachine::LengthOf(const CompiledGraph::Motion& motion, std::span<const float> clipWeights) const {
    float length = 0;
    for (std::size_t i = 0; i < motion.Clips.size(); ++i) length += clipWeights[i] * motion.Clips[i].Source->Length;
    return length > 0 ? length : 1;  // An empty state still passes time, so that it can be left by exit time.
}

float StateMachine::SpeedOf(const CompiledGraph::State& state) const {
    const float factor = state.SpeedParameter >= 0 ? values[state.SpeedParameter] : 1;
    return state.Source->Speed * factor;
}

RootDelta StateMachine::RootMotionOf(const CompiledGraph::Motion& motion, std::span<const float> clipWeights,
                                     float from, float to) const {
    if (motion.Clips.size() == 1) return motion.Clips[0].Source->RootMotion(from, to);
    Vec3 position(0);
    Vec4 rotation(0);
    for (std::size_t i = 0; i < motion.Clips.size(); ++i) {
        // Clips without weight are left out, which spares working out their root motion.
        if (clipWeights[i] <= 0) continue;
        const RootDelta delta = motion.Clips[i].Source->RootMotion(from, to);
        position += clipWeights[i] * delta.Position;
        // A quaternion and its negative are the same rotation but would cancel out in a sum, so
        // all are brought to one side first.
        rotation += clipWeights[i] * Aligned(delta.Rotation, NoRotation);
    }
    // The sum stays zero when no clip counted, and then has no direction to normalise.
    return {position, rotation == Vec4(0) ? NoRotation : ToQuat(rotation)};
}

void StateMachine::SendEvents(const AnimationClip& clip, float from, float to, bool fresh, Listener& listener) const {
    if (clip.Events.empty() || clip.Length <= 0) return;
    const bool forward = to >= from;
    const float low = std::min(from, to), high = std::max(from, to);
    // Event moments are counted in passes. For a looping 2 s clip with an event at 0.5 s, a step
    // from 0.9 to 2.3 covers passes 0 to 2 and the moments 0.25, 1.25 and 2.25, of which the last
    // two are sent. A clip that does not loop has pass 0 only, so its events do not return while
    // time counts on.
    const int firstPass = clip.Loop ? static_cast<int>(std::floor(low)) : 0;
    const int lastPass = clip.Loop ? std::min(static_cast<int>(std::floor(high)), firstPass + MaxEventPasses) : 0;
    const auto reached = [&](float moment) {
        // The start is left out and the end included, so an event on the border of two steps is
        // sent once. A fresh playback has no earlier step, so its start counts.
        if (forward) return moment <= to && (moment > from || (fresh && moment == from));
        return moment >= to && moment < from;
    };
    const int passCount = lastPass - firstPass + 1;
    const int eventCount = static_cast<int>(clip.Events.size());
    for (int p = 0; p < passCount; ++p) {
        // Playing backwards walks both passes and events in reverse, so that they arrive in the
        // order they are met.
        const int pass = forward ? firstPass + p : lastPass - p;
        for (int e = 0; e < eventCount; ++e) {
            const ClipEvent& event = clip.Events[forward ? e : eventCount - 1 - e];
            if (!reached(pass + event.Time / clip.Length)) continue;
            listener.SendEvent(event);
            if (listener.Halted()) return;
        }
    }
}

StateInfo StateMachine::ActiveState(int layer) const {
    const LayerRun& run = layers[layer];
    return InfoOf(layer, run.Fading ? run.Next : run.Current);
}

StateInfo StateMachine::InfoOf(int layer, const Playback& current) const {
    if (current.State < 0) return {};
    const CompiledGraph::State& state = State(layer, current.State);
    const std::span<const float> clipWeights = Weigh(state.Motion);
    // The first clip speaks for a whole tree; a state without clips does not loop.
    const bool loop = !state.Motion.Clips.empty() && state.Motion.Clips.front().Source->Loop;
    return {.Key = state.Key,
            .Name = state.Source->Name,
            .NormalizedTime = current.Time,
            .Length = LengthOf(state.Motion, clipWeights),
            .Speed = SpeedOf(state),
            .Loop = loop};
}

const AnimationClip* StateMachine::CurrentClip(int layer) const {
    const Playback& current = layers[layer].Current;
    if (current.State < 0) return nullptr;
    const CompiledGraph::Motion& motion = State(layer, current.State).Motion;
    if (motion.Clips.empty()) return nullptr;
    const std::span<const float> clipWeights = Weigh(motion);
    // The same choice as in `Step`, so this is the clip whose events are sent.
    return motion.Clips[std::ranges::max_element(clipWeights) - clipWeights.begin()].Source;
}

void StateMachine::Sample(std::span<const BonePose> rest, std::span<const std::vector<std::uint8_t>> masks,
                          std::span<BonePose> pose) {
    std::ranges::copy(rest, pose.begin());
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerRun& run = layers[layer];
        if (run.Current.State < 0 || run.Weight <= 0) continue;
        // The sums belong to one layer at a time and must be empty before its motions are added.
        std::ranges::fill(sums, BoneSum());
        const float fade = run.FadeWeight();
        // Outside a fade `fade` is 0, so the current state gets the full weight.
        Accumulate(State(layer, run.Current.State).Motion, run.Current.Time, 1 - fade, pose);
        if (run.Fading) Accumulate(State(layer, run.Next.State).Motion, run.Next.Time, fade, pose);
        const bool masked = layer < static_cast<int>(masks.size()) && !masks[layer].empty();
        Overlay(masked ? &masks[layer] : nullptr, layer == 0 ? 1 : run.Weight, pose);
    }
}

void StateMachine::Accumulate(const CompiledGraph::Motion& motion, float time, float weight,
                              std::span<const BonePose> below) {
    if (weight <= 0) return;
    const std::span<const float> clipWeights = Weigh(motion);
    for (std::size_t c = 0; c < motion.Clips.size(); ++c) {
        const float share = weight * clipWeights[c];
        if (share <= 0) continue;
        const AnimationClip& clip = *motion.Clips[c].Source;
        const float seconds = clip.TimeAt(time);
        for (std::size_t b = 0; b < clip.Bones.size(); ++b) {
            const BoneCurves& curves = clip.Bones[b];
            // `Slots` runs parallel to the clip's bones and leads from each to its place in the
            // pose.
            BoneSum& sum = sums[motion.Clips[c].Slots[b]];
            if (!curves.Position.empty()) {
                sum.Position += share * Engine::Sample(curves.Position, seconds);
                // Position, rotation and scale keep separate weights, because a clip may have
                // curves for one and not for another.
                sum.PositionWeight += share;
            }
            if (!curves.Rotation.empty()) {
                // Aligned to the pose below, because `Overlay` may add a share of that very
                // rotation to the sum.
                const Quat reference = below[motion.Clips[c].Slots[b]].Rotation;
                sum.Rotation += share * Aligned(Engine::Sample(curves.Rotation, seconds), reference);
                sum.RotationWeight += share;
            }
            if (!curves.Scale.empty()) {
                sum.Scale += share * Engine::Sample(curves.Scale, seconds);
                sum.ScaleWeight += share;
            }
        }
    }
}

void StateMachine::Overlay(const std::vector<std::uint8_t>* mask, float weight, std::span<BonePose> pose) const {
    for (std::size_t slot = 0; slot < sums.size(); ++slot) {
        if (mask && !(*mask)[slot]) continue;
        const BoneSum& sum = sums[slot];
        BonePose& bone = pose[slot];
        // What the layer's motions leave out of a full weight of 1 keeps the pose below.
        if (sum.PositionWeight > 0) {
            // Say a bone at 2 is moved to 4 by the state being left and not at all by the next, a
            // quarter into the fade: the sum is 3 with weight 0.75, so `layered` is 3 + 0.25 * 2 =
            // 3.5. A layer weight of 0.5 then gives 2.75.
            const Vec3 layered = sum.Position + (1 - sum.PositionWeight) * bone.Position;
            bone.Position = LerpUnclamped(bone.Position, layered, weight);
        }
        if (sum.RotationWeight > 0) {
            const Quat layered = ToQuat(sum.Rotation + (1 - sum.RotationWeight) * AsVector(bone.Rotation));
            bone.Rotation = Lerp(bone.Rotation, layered, weight);
        }
        if (sum.ScaleWeight > 0) {
            const Vec3 layered = sum.Scale + (1 - sum.ScaleWeight) * bone.Scale;
            bone.Scale = LerpUnclamped(bone.Scale, layered, weight);
        }
    }
}

}  // namespace Engine
