/*
 * Turns a graph written with names into one that works by index, on the first call to Compiled,
 * and keeps the result for later calls. The constructor indexes the parameters first, because
 * motions, speeds and transitions look their names up in that table, and then compiles the layers
 * in order. Bone slots, the behaviour count and the largest clip count build up across all layers.
 * A mistake does not stop the work: it is logged and leaves an index of -1, an empty clip list, a
 * fallback or an unusable transition. The result points into the graph, which must therefore
 * outlive it and stay unchanged.
 */
#include "engine/animation/CompiledGraph.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {

template <class Keys>
bool InOrder(const Keys& keys) {
    // Equal times count as in order, and so does an empty list.
    return std::ranges::is_sorted(keys, {}, [](const auto& key) { return key.Time; });
}

/// Keys out of order would be sampled wrongly without a sign, so they are reported.
void CheckClip(const AnimationClip& clip) {
    // Written as a negated comparison so that a NaN length is reported too.
    if (!(clip.Length > 0)) Log::Error("Animation clip \"{}\": its length {} is not positive", clip.Name, clip.Length);
    bool ordered = InOrder(clip.RootPosition) && InOrder(clip.RootRotation) && InOrder(clip.Events);
    for (const BoneCurves& curves : clip.Bones) {
        ordered = ordered && InOrder(curves.Position) && InOrder(curves.Rotation) && InOrder(curves.Scale);
    }
    if (!ordered) Log::Error("Animation clip \"{}\": keys or events are out of order of time", clip.Name);
}

// Returns the first match, or -1. The layer's states must already be filled in, since only those
// present are searched.
int FindState(const CompiledGraph::Layer& layer, const std::string& name) {
    const auto found = std::ranges::find(layer.States, name, [](const auto& state) { return state.Source->Name; });
    return found == layer.States.end() ? -1 : static_cast<int>(found - layer.States.begin());
}

}  // namespace

const std::shared_ptr<const CompiledGraph>& AnimatorGraph::Compiled() const {
    if (!compiled) compiled = std::make_shared<CompiledGraph>(*this);
    return compiled;
}

CompiledGraph::CompiledGraph(const AnimatorGraph& graph) : Source(graph) {
    IndexParameters();
    for (const AnimatorLayer& layer : graph.Layers) Layers.push_back(CompileLayer(layer));
}

int CompiledGraph::ParameterIndex(AnimatorKey key) const {
    // The search finds the first key that is not smaller, which need not be the one asked for:
    // with keys 5 and 9, looking for 7 lands on 9. Hence the test for equality.
    const auto found = std::ranges::lower_bound(parameterIndex, key, {}, &std::pair<AnimatorKey, int>::first);
    return found != parameterIndex.end() && found->first == key ? found->second : -1;
}

void CompiledGraph::IndexParameters() {
    for (int i = 0; i < ParameterCount(); ++i) {
        const std::string& name = Source.Parameters[i].Name;
        // This lookup is a binary search over the table still being built, which is why each entry
        // is inserted in its sorted place. Of two parameters with one key the first keeps it; the
        // second still counts in ParameterCount but cannot be found by name.
        if (ParameterIndex(name) >= 0) {
            Log::Error("Animator graph: the parameter \"{}\" is declared twice, or its key collides", name);
            continue;
        }
        const auto place =
            std::ranges::upper_bound(parameterIndex, AnimatorKey(name), {}, &std::pair<AnimatorKey, int>::first);
        parameterIndex.insert(place, {AnimatorKey(name), i});
    }
}

CompiledGraph::Layer CompiledGraph::CompileLayer(const AnimatorLayer& source) {
    Layer layer{.Source = &source};
    for (const AnimatorState& state : source.States) {
        // FirstBehaviour takes the count before this state's behaviours are added. States with 2,
        // 0 and 3 behaviours start at 0, 2 and 2, and the count ends at 5; the next layer
        // continues from there.
        layer.States.push_back({.Source = &state,
                                .Key = state.Name,
                                .Motion = CompileMotion(state.Motion, state.Name),
                                .FirstBehaviour = BehaviourCount});
        BehaviourCount += static_cast<int>(state.Behaviours.size());
        if (!state.SpeedParameter.empty())
            layer.States.back().SpeedParameter = FindParameter(state.SpeedParameter, state.Name);
    }
    // A second pass, because a transition may lead to a state further down the list, which
    // FindState could not find while the states were still being added.
    for (State& state : layer.States) {
        for (const Engine::Transition& transition : state.Source->Transitions) {
            state.Transitions.push_back(CompileTransition(transition, layer, state.Source->Name));
        }
    }
    for (const Engine::Transition& transition : source.FromAnyState) {
        layer.FromAnyState.push_back(CompileTransition(transition, layer, "any state"));
    }
    // A layer without states keeps -1. Otherwise the index is made valid, falling back to the
    // first state when the name is unknown.
    if (!layer.States.empty()) {
        layer.DefaultState = source.DefaultState.empty() ? 0 : FindState(layer, source.DefaultState);
        if (layer.DefaultState < 0) {
            Log::Error("Animator graph: layer \"{}\" has no default state \"{}\"", source.Name, source.DefaultState);
            layer.DefaultState = 0;
        }
    }
    return layer;
}

CompiledGraph::Motion CompiledGraph::CompileMotion(const Engine::Motion& source, const std::string& state) {
    Motion motion;
    if (const AnimationClip* clip = source.Clip()) motion.Clips.push_back(CompileClip(*clip));
    if (const BlendTree* tree = source.Tree()) {
        motion.Tree = tree;
        if (tree->Children.empty()) Log::Error("Animator graph: the blend tree of state \"{}\" is empty", state);
        for (const BlendTree::Child& child : tree->Children) {
            if (!child.Clip) {
                Log::Error("Animator graph: a child of the blend tree of state \"{}\" has no clip", state);
                continue;
            }
            motion.Clips.push_back(CompileClip(*child.Clip));
        }
        // Clips are matched to the tree's children by position. With three children of which the
        // second has no clip, the third clip would slide into the second place, so the whole list
        // is dropped instead.
        if (motion.Clips.size() != tree->Children.size()) motion.Clips.clear();
        const bool ordered = std::ranges::is_sorted(tree->Children, {}, &BlendTree::Child::Threshold);
        // Out-of-order thresholds are only reported; the children keep the order they were given
        // in.
        if (tree->Type == BlendTree::Kind::Linear && !ordered) {
            Log::Error("Animator graph: the thresholds of the blend tree of state \"{}\" are out of order", state);
        }
        motion.ParameterX = FindParameter(tree->ParameterX, state);
        if (tree->Type == BlendTree::Kind::Planar) motion.ParameterY = FindParameter(tree->ParameterY, state);
    }
    // Taken after a faulty tree's list was cleared, so such a tree does not raise the maximum.
    MostClipsInAMotion = std::max(MostClipsInAMotion, static_cast<int>(motion.Clips.size()));
    return motion;
}

CompiledGraph::Clip CompiledGraph::CompileClip(const AnimationClip& source) {
    CheckClip(source);
    Clip clip{.Source = &source};
    for (const BoneCurves& curves : source.Bones) {
        const int slot = SlotOf(curves.Bone);
        // Flags add up over the clips. If one clip moves a bone and another turns it, the slot has
        // both, and PoseBones writes both channels whichever clip plays.
        Slots[slot].Position |= !curves.Position.empty();
        Slots[slot].Rotation |= !curves.Rotation.empty();
        Slots[slot].Scale |= !curves.Scale.empty();
        clip.Slots.push_back(slot);
    }
    return clip;
}

// Checks go on after the first mistake, so one compilation reports all that are found in the
// transition. The result is returned even when unusable, which keeps the list in step with the
// source's.
CompiledGraph::Transition CompiledGraph::CompileTransition(const Engine::Transition& source, const Layer& layer,
                                                           const std::string& from) {
    Transition transition{.Source = &source, .Destination = FindState(layer, source.Destination), .Usable = true};
    if (transition.Destination < 0) {
        Log::Error("Animator graph: the transition from {} leads to \"{}\", which is no state of layer \"{}\"", from,
                   source.Destination, layer.Source->Name);
        transition.Usable = false;
    }
    if (!source.ExitTime && source.Conditions.empty()) {
        Log::Error("Animator graph: the transition from {} to \"{}\" has neither an exit time nor conditions", from,
                   source.Destination);
        transition.Usable = false;
    }
    for (const Engine::Condition& condition : source.Conditions) {
        const int parameter = FindParameter(condition.Parameter, from);
        if (parameter < 0) {
            transition.Usable = false;
            continue;
        }
        transition.Conditions.push_back({parameter, Parameter(parameter).Kind, condition.Mode, condition.Threshold});
    }
    return transition;
}

int CompiledGraph::FindParameter(const std::string& name, const std::string& user) {
    const int index = ParameterIndex(name);
    if (index < 0) Log::Error("Animator graph: {} uses \"{}\", which is no parameter", user, name);
    return index;
}

// Slots are handed out in order of first use and only ever appended, so indices already stored in
// clips stay valid while the table grows.
int CompiledGraph::SlotOf(const std::string& bone) {
    const auto found = std::ranges::find(Slots, bone, &BoneSlot::Name);
    if (found != Slots.end()) return static_cast<int>(found - Slots.begin());
    Slots.push_back({.Name = bone});
    return static_cast<int>(Slots.size()) - 1;
}

}  // namespace Engine
