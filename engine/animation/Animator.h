#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/StateMachine.h"
#include "engine/scene/Scene.h"

namespace Engine {

class Animator;
class RigidBody;

/// Which clock an animator runs on.
enum class AnimatorClock {
    Frame,  ///< Game time, advanced once a frame before the skeletons are posed.
    /// Game time, advanced once a step after the solver: for bodies driven by root motion. Frames show the pose
    /// blended between the last two steps, as bodies are drawn.
    PhysicsStep,
    RealTime,  ///< Real time, once a frame: for the interface, which moves while the game is paused.
};

enum class LimbGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class JointHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

/// How much of a look-at turn each part of the body takes, each in 0..1.
struct LookWeights {
    float Weight = 1;  ///< Of the whole look-at.
    float Body = 0;    ///< Spine and chest.
    float Head = 1;    ///< Neck and head.
    float Eyes = 0;
    float Clamp = 0.5f;  ///< 0 turns freely, 0.5 up to 90 degrees from the animated pose, 1 not at all.
};

/// A component that moves the body by the animator's root motion itself. It takes the hook when it sits on the
/// animator's object or is the component the animator routes its hooks to; the engine then moves nothing.
class RootMotionReceiver {
public:
    /// After every advance: read `RootDisplacement`, `RootRotation` and `RootVelocity`.
    virtual void OnRootMotion(Animator& animator) = 0;

protected:
    ~RootMotionReceiver() = default;
};

/// A component that sets inverse-kinematics goals, found as a `RootMotionReceiver` is.
class KinematicsReceiver {
public:
    /// Once per layer with an IK pass, after the pose; every goal's weight is 0 when it is called. Each pass bends
    /// the pose that the one before left.
    virtual void OnKinematicsPass(Animator& animator, int layer) = 0;

protected:
    ~KinematicsReceiver() = default;
};

/// Plays an animator graph on the bones below its object.
///
/// Bones are found by name when the animator binds: when its graph is set, when it is rebound, and when its object
/// is switched on again after having been off. Binding also resets every state and parameter. A disabled animator
/// keeps its state and stops writing bones, which are then left to physics or code until it is enabled again.
class Animator final : public Component, private StateMachine::Listener {
public:
    AnimatorClock Clock = AnimatorClock::Frame;
    /// Without a root-motion receiver, whether the engine moves the object by the root motion.
    bool AppliesRootMotion = false;
    float Speed = 1;  ///< Multiplies the speed of every state, and the pace of fades.

    void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
    const std::shared_ptr<const AnimatorGraph>& Graph() const { return graph; }
    /// Finds the role bones under other names from now on, and binds again.
    void SetSkeleton(std::shared_ptr<const Skeleton> skeleton);
    /// Resets states and parameters and finds the bones again.
    void Rebind();
    /// Playing a graph with its bones found.
    bool IsBound() const { return run->Machine != nullptr; }
    /// Changes nothing: the animator goes on playing its states as they stand.
    void StopPlayback() {}
    /// Also sends the root-motion and IK hooks to this component, typically on a child object; none stops that.
    void RouteHooksTo(Ref<Component> receiver) { routed = receiver; }

    // Parameters. A name that is no parameter of that kind is ignored, and reads as 0 or false.
    void SetFloat(AnimatorKey key, float value);
    /// One step of a damped approach to `value` that arrives in about `dampTime` seconds.
    void SetFloat(AnimatorKey key, float value, float dampTime, float deltaTime);
    float Float(AnimatorKey key) const;
    void SetInt(AnimatorKey key, int value);
    int Int(AnimatorKey key) const;
    void SetBool(AnimatorKey key, bool value);
    bool Bool(AnimatorKey key) const;
    /// A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(AnimatorKey key);
    void ResetTrigger(AnimatorKey key);
    bool IsTriggerSet(AnimatorKey key) const;

    // States. During a fade a layer's current state is the one it leaves.
    int LayerCount() const;
    /// -1 for none of that name.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    StateInfo CurrentState(int layer) const;
    /// The heaviest clip of the current state, or null.
    const AnimationClip* CurrentClip(int layer) const;

    // Root motion of the latest advance.
    /// World space.
    Vec3 RootDisplacement() const { return run->Facing * run->Root.Position; }
    Quat RootTurn() const { return run->Root.Rotation; }
    /// The object's rotation now, times the turn of the latest advance.
    Quat RootRotation() const { return GetTransform().Rotation() * RootTurn(); }
    /// Metres per second in world space; zero after an advance of no time.
    Vec3 RootVelocity() const;
    /// What the engine does when nothing takes the hook: moves and turns the object. A dynamic body on it is given the
    /// velocity that covers the displacement instead, and a kinematic one is moved in the next step.
    void MoveByRootMotion();

    // Bones.
    /// Found when the animator binds.
    Ref<Transform> Bone(BoneRole role) const;
    /// The first object of that name below the animator's.
    Ref<Transform> FindBone(std::string_view name) const { return GetTransform().FindDescendant(name); }

    // Inverse kinematics, set from an IK hook and applied after it.
    void SetLookWeights(const LookWeights& weights) { run->LookAt.Weights = weights; }
    void SetLookTarget(Vec3 target) { run->LookAt.Target = target; }
    void SetGoalPosition(LimbGoal goal, Vec3 position) { GoalOf(goal).Position = position; }
    void SetGoalRotation(LimbGoal goal, Quat rotation) { GoalOf(goal).Rotation = rotation; }
    void SetGoalPositionWeight(LimbGoal goal, float weight) { GoalOf(goal).PositionWeight = Clamp01(weight); }
    void SetGoalRotationWeight(LimbGoal goal, float weight) { GoalOf(goal).RotationWeight = Clamp01(weight); }
    void SetHintPosition(JointHint hint, Vec3 position) { HintOf(hint).Position = position; }
    void SetHintWeight(JointHint hint, float weight) { HintOf(hint).Weight = Clamp01(weight); }

private:
    friend class AnimationSystem;

    struct Goal {
        Vec3 Position;
        Quat Rotation = NoRotation;
        float PositionWeight = 0, RotationWeight = 0;
    };

    struct Hint {
        Vec3 Position;
        float Weight = 0;
    };

    struct LookAtGoal {
        Vec3 Target;
        LookWeights Weights{.Weight = 0};
    };

    /// What belongs to one binding, and is not copied with the component.
    struct Run {
        std::unique_ptr<StateMachine> Machine;
        /// Replaced while they ran: freed once the advance is over.
        std::vector<std::unique_ptr<StateMachine>> RetiredMachines;
        std::vector<std::unique_ptr<StateBehaviour>> RetiredBehaviours;
        std::shared_ptr<const CompiledGraph> Compiled;
        std::vector<Ref<Transform>> Bones;  ///< One per slot of the graph.
        std::vector<BonePose> Rest, Pose;
        /// A step-clocked animator's poses after the last two steps, which frames blend between as bodies are drawn.
        std::vector<BonePose> StepPose, PreviousStepPose;
        bool HasStepPoses = false;
        /// Bones that only inverse kinematics turns, with their rest rotation: each pose starts from it, so that no
        /// bend carries over into the next frame.
        std::vector<std::pair<Ref<Transform>, Quat>> BentOnly;
        std::vector<std::vector<std::uint8_t>> Masks;
        std::vector<std::unique_ptr<StateBehaviour>> Behaviours;
        std::array<Ref<Transform>, BoneRoleCount> Roles;
        std::vector<std::pair<Ref<Transform>, BonePose>> KnownRest;  ///< The pose a bone had when first bound.
        unsigned Generation = 0;                                     ///< Counts bindings.
        unsigned AdvancingGeneration = 0;  ///< The binding whose machine is advancing, if one is.
        bool Advancing = false;
        bool BindOnEnable = true;
        RootDelta Root;
        Quat Facing = NoRotation;  ///< The object's rotation when the root motion was made.
        float RootSeconds = 0;
        LookAtGoal LookAt;
        std::array<Goal, 4> Goals;
        std::array<Hint, 4> Hints;
    };

    void OnEnable() override;
    void OnDisable() override;

    // For the animation system.
    void Advance(float deltaTime);
    void PoseBones();
    void SampleStepPose();
    void BlendStepPoses();
    void SolveKinematics();

    void Bind();
    void FindRoles();
    Ref<Transform> FindRole(BoneRole role) const;
    void FindBones();
    void FindBonesBentOnly();
    BonePose RestOf(const Ref<Transform>& bone);
    void FindMasks();
    bool InMask(const Transform& bone, const BoneMask& mask) const;
    void MakeBehaviours();
    void DeliverRootMotion();
    void MoveDynamicBody(RigidBody& body);
    void ApplyLookAt();
    void TurnTowards(std::initializer_list<BoneRole> roles, Vec3 direction, float share);
    void ApplyLimb(LimbGoal goal);

    void EnterState(int layer, int state) override;
    void UpdateState(int layer, int state) override;
    void SendEvent(const ClipEvent& event) override;
    bool Halted() const override;

    /// Calls `call` on each running receiver of that interface, and says whether there was one.
    template <class Receiver, class Call>
    bool CallReceivers(const Call& call);

    int ParameterOf(AnimatorKey key, ParameterKind kind) const;
    StateMachine* MachineForWriting();
    Goal& GoalOf(LimbGoal goal) { return run->Goals[static_cast<int>(goal)]; }
    Hint& HintOf(JointHint hint) { return run->Hints[static_cast<int>(hint)]; }

    std::shared_ptr<const AnimatorGraph> graph;
    std::shared_ptr<const Skeleton> skeleton;
    Ref<Component> routed;
    Transient<Run> run;
};

}  // namespace Engine
