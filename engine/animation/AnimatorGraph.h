#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/animation/StateBehaviour.h"

namespace Engine {

class CompiledGraph;

enum class ParameterKind { Float, Int, Bool, Trigger };

struct ParameterDefinition {
    std::string Name;
    ParameterKind Kind = ParameterKind::Float;
    float Default = 0;  ///< For bools and triggers, nonzero is set.
};

/// One test of a transition. Bools and triggers take `If` and `IfNot`, numbers the comparisons.
struct Condition {
    enum class Test { IsSet, IsClear, Above, Below, Equal, Unequal };

    std::string Parameter;
    Test Mode = Test::IsSet;
    float Threshold = 0;
};

struct Transition {
    std::string Destination;
    /// All must hold. The triggers among them are consumed when the transition is taken.
    std::vector<Condition> Conditions;
    /// The normalised time of the source at which the transition may be taken. Below 1 it is tried again in every
    /// pass; from 1 on only once. Without it the conditions alone decide, and there must be some.
    std::optional<float> ExitTime;
    float Duration = 0.25f;  ///< Of the fade: seconds, or passes of the source without `InSeconds`.
    bool InSeconds = true;   ///< Fades are measured in the animator's time, so its speed shortens them too.
    float StartAt = 0;       ///< The normalised time at which the destination starts.
    /// Only for transitions from any state: whether one may restart the state that plays.
    bool MayRestart = false;

    Transition& When(std::string parameter, Condition::Test test = Condition::Test::IsSet, float threshold = 0) {
        Conditions.push_back({std::move(parameter), test, threshold});
        return *this;
    }
};

using BehaviourMaker = std::function<std::unique_ptr<StateBehaviour>()>;

struct AnimatorState {
    std::string Name;
    Engine::Motion Motion;
    float Speed = 1;
    std::string SpeedParameter;  ///< A float that multiplies `Speed`; none when empty.
    std::vector<Transition> Transitions;
    std::vector<BehaviourMaker> Behaviours;

    Transition& AddTransition(std::string destination) {
        return Transitions.emplace_back(Transition{.Destination = std::move(destination)});
    }

    /// Each animator gets a behaviour of its own, made from these arguments.
    template <std::derived_from<StateBehaviour> T, class... Args>
    void AddBehaviour(Args... args) {
        Behaviours.emplace_back([=] { return std::make_unique<T>(args...); });
    }
};

/// The bones a layer may move. An empty mask holds every bone.
struct BoneMask {
    struct Entry {
        std::string Bone;
        bool WithDescendants = true;
    };

    std::vector<Entry> Entries;

    bool IsEmpty() const { return Entries.empty(); }
};

/// One state machine of a graph. A layer above the first overrides the pose below it on the bones of its mask, by
/// its weight; bones that its motion does not animate keep the pose below.
struct AnimatorLayer {
    std::string Name;
    float Weight = 1;  ///< The starting weight; the first layer always weighs 1.
    BoneMask Mask;
    /// Whether the inverse-kinematics hooks are called for this layer.
    bool KinematicsPass = false;
    std::string DefaultState;  ///< The first state when empty.
    std::vector<AnimatorState> States;
    std::vector<Transition> FromAnyState;

    AnimatorState& AddState(std::string name, Engine::Motion motion = {}) {
        return States.emplace_back(AnimatorState{.Name = std::move(name), .Motion = std::move(motion)});
    }
    Transition& AddTransitionFromAnyState(std::string destination) {
        return FromAnyState.emplace_back(Transition{.Destination = std::move(destination)});
    }
};

/// The parameters and layers that an animator plays, built by content code and shared by all animators that play
/// it. It must not change once an animator plays it.
class AnimatorGraph {
public:
    std::vector<ParameterDefinition> Parameters;
    std::vector<AnimatorLayer> Layers;

    void AddParameter(std::string name, ParameterKind kind, float defaultValue = 0) {
        Parameters.push_back({std::move(name), kind, defaultValue});
    }
    AnimatorLayer& AddLayer(std::string name) { return Layers.emplace_back(AnimatorLayer{.Name = std::move(name)}); }

    /// The form the animators play, made on first use. Mistakes in the graph are logged once, then.
    const std::shared_ptr<const CompiledGraph>& Compiled() const;

private:
    mutable std::shared_ptr<const CompiledGraph> compiled;
};

}  // namespace Engine
