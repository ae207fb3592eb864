#pragma once

#include <utility>
#include <vector>

#include "engine/animation/AnimatorGraph.h"

namespace Engine {

/// A graph with its names resolved to indices, which is what animators play. Every clip's bone curves are given a
/// slot in one table of bones, shared by all the graph's clips.
class CompiledGraph {
public:
    struct Clip {
        const AnimationClip* Source;
        std::vector<int> Slots;  ///< One per bone curve of the clip.
    };

    struct Motion {
        const BlendTree* Tree = nullptr;
        int ParameterX = -1, ParameterY = -1;
        std::vector<Clip> Clips;  ///< A tree's children in order, or the one clip.
    };

    struct Condition {
        int Parameter;
        ParameterKind Kind;
        Engine::Condition::Test Mode;
        float Threshold;
    };

    struct Transition {
        const Engine::Transition* Source;
        int Destination = -1;
        std::vector<Condition> Conditions;
        bool Usable = false;  ///< False when the graph's author made a mistake in it, which was logged.
    };

    struct State {
        const AnimatorState* Source;
        AnimatorKey Key;
        CompiledGraph::Motion Motion;
        int SpeedParameter = -1;
        std::vector<Transition> Transitions;
        int FirstBehaviour = 0;  ///< Index of its first behaviour among all behaviours of the graph.
    };

    struct Layer {
        const AnimatorLayer* Source;
        int DefaultState = -1;  ///< None in a layer without states.
        std::vector<State> States;
        std::vector<Transition> FromAnyState;
    };

    /// A bone that some clip animates, with the channels that any clip animates.
    struct BoneSlot {
        std::string Name;
        bool Position = false, Rotation = false, Scale = false;
    };

    explicit CompiledGraph(const AnimatorGraph& graph);

    const AnimatorGraph& Source;
    std::vector<Layer> Layers;
    std::vector<BoneSlot> Slots;
    int BehaviourCount = 0;
    int MostClipsInAMotion = 1;

    /// -1 for a name that is not a parameter.
    int ParameterIndex(AnimatorKey key) const;
    const ParameterDefinition& Parameter(int index) const { return Source.Parameters[index]; }
    int ParameterCount() const { return static_cast<int>(Source.Parameters.size()); }

private:
    void IndexParameters();
    Layer CompileLayer(const AnimatorLayer& layer);
    Motion CompileMotion(const Engine::Motion& motion, const std::string& state);
    Clip CompileClip(const AnimationClip& clip);
    Transition CompileTransition(const Engine::Transition& transition, const Layer& layer, const std::string& from);
    int FindParameter(const std::string& name, const std::string& user);
    int SlotOf(const std::string& bone);

    std::vector<std::pair<AnimatorKey, int>> parameterIndex;  ///< In order of key.
};

}  // namespace Engine
