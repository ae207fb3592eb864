#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/CompiledGraph.h"
#include "engine/animation/Pose.h"

namespace Engine {

/// The moving part of an animator, apart from the scene: parameter values, the state each layer plays, fades,
/// transitions, and the pose and root motion that follow from them.
class StateMachine {
public:
    /// Told what happens while the machine advances. Any call may end the advance.
    class Listener {
    public:
        virtual void EnterState(int layer, int state) = 0;
        virtual void UpdateState(int layer, int state) = 0;
        virtual void SendEvent(const ClipEvent& event) = 0;
        /// True once a call has switched the animator off or bound it afresh.
        virtual bool Halted() const = 0;

    protected:
        ~Listener() = default;
    };

    explicit StateMachine(std::shared_ptr<const CompiledGraph> graph);

    const CompiledGraph& Graph() const { return *graph; }

    /// -1 unless a parameter of that name and kind exists.
    int FindParameter(AnimatorKey key, ParameterKind kind) const;
    float Value(int parameter) const { return values[parameter]; }
    void SetValue(int parameter, float value);
    /// One step of a critically damped approach to `target`, which arrives in about `dampTime`.
    void Damp(int parameter, float target, float dampTime, float deltaTime);

    /// Moves every layer on by `deltaTime` seconds at `speed`, and gives the first layer's root motion.
    RootDelta Advance(float deltaTime, float speed, Listener& listener);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    float LayerWeight(int layer) const { return layers[layer].Weight; }
    void SetLayerWeight(int layer, float weight) { layers[layer].Weight = Clamp01(weight); }

    /// The state that plays, or the one being left during a fade. Empty for a layer without states.
    StateInfo CurrentState(int layer) const { return InfoOf(layer, layers[layer].Current); }
    /// The destination during a fade, else the current state: the one whose behaviours run.
    StateInfo ActiveState(int layer) const;
    /// The heaviest clip of the current state, or null.
    const AnimationClip* CurrentClip(int layer) const;
    const CompiledGraph::State& State(int layer, int state) const { return graph->Layers[layer].States[state]; }

    /// The pose of every slot: `rest` overlaid by each layer in turn. `masks` holds a flag per slot for each layer
    /// with a mask, or nothing for a layer that moves every bone.
    void Sample(std::span<const BonePose> rest, std::span<const std::vector<std::uint8_t>> masks,
                std::span<BonePose> pose);

private:
    struct Playback {
        int State = -1;
        float Time = 0;     ///< Normalised.
        bool Fresh = true;  ///< Not advanced yet: what lies exactly at its start still counts as reached.
    };

    struct LayerRun {
        Playback Current, Next;
        bool Entered = false;
        bool Fading = false;
        float FadeElapsed = 0, FadeDuration = 0;  ///< Seconds of animator time.
        float Weight = 1;

        float FadeWeight() const { return Fading ? Clamp01(FadeElapsed / FadeDuration) : 0; }
    };

    /// Weighted sums of the samples of one layer, per slot.
    struct BoneSum {
        Vec3 Position;
        Vec4 Rotation;
        Vec3 Scale;
        float PositionWeight = 0, RotationWeight = 0, ScaleWeight = 0;
    };

    StateInfo InfoOf(int layer, const Playback& playback) const;
    void AdvanceLayer(int layer, float deltaTime, float speed, Listener& listener, RootDelta* root);
    RootDelta Step(int layer, Playback& playback, float deltaTime, float speed, Listener& listener, bool root);
    void TryTransitions(int layer, float from, bool fresh, Listener& listener);
    bool MayTake(const CompiledGraph::Transition& transition, float from, float to, bool fresh) const;
    bool Holds(const CompiledGraph::Condition& condition) const;
    void Take(int layer, const CompiledGraph::Transition& transition, Listener& listener);

    std::span<const float> Weigh(const CompiledGraph::Motion& motion) const;
    float LengthOf(const CompiledGraph::Motion& motion, std::span<const float> weights) const;
    float SpeedOf(const CompiledGraph::State& state) const;
    RootDelta RootMotionOf(const CompiledGraph::Motion& motion, std::span<const float> weights, float from,
                           float to) const;
    void SendEvents(const AnimationClip& clip, float from, float to, bool fresh, Listener& listener) const;
    void Accumulate(const CompiledGraph::Motion& motion, float time, float weight, std::span<const BonePose> below);
    void Overlay(const std::vector<std::uint8_t>* mask, float weight, std::span<BonePose> pose) const;

    std::shared_ptr<const CompiledGraph> graph;
    std::vector<float> values;
    std::vector<float> dampVelocities;
    std::vector<LayerRun> layers;
    mutable std::vector<float> weights;  ///< Scratch: the weights of one motion's clips.
    std::vector<BoneSum> sums;           ///< Scratch: one per slot.
};

}  // namespace Engine
