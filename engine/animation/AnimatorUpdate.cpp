// How an animator advances, poses its bones and bends them by inverse kinematics.

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/InverseKinematics.h"

namespace Engine {
namespace {

struct Limb {
    BoneRole Upper, Middle, End;
};

// Indexed by the number of a LimbGoal: SolveKinematics casts each row's index to a goal and
// ApplyLimb casts it back to pick the row, so reordering the rows would bend a different limb than
// the goal names.
constexpr std::array<Limb, 4> Limbs{{
    {BoneRole::LeftThigh, BoneRole::LeftShin, BoneRole::LeftFoot},
    {BoneRole::RightThigh, BoneRole::RightShin, BoneRole::RightFoot},
    {BoneRole::LeftArm, BoneRole::LeftForearm, BoneRole::LeftHand},
    {BoneRole::RightArm, BoneRole::RightForearm, BoneRole::RightHand},
}};

}  // namespace

// Offers the call to the running components of this object that are a Receiver, then to the routed
// component, and returns whether one was found. A receiver counts before its hook runs, so the
// answer does not depend on what the hook does.
template <class Receiver, class Call>
bool Animator::CallReceivers(const Call& call) {
    bool found = false;
    const unsigned generation = run->Generation;
    const auto offer = [&](Component& component) {
        auto* receiver = KnownCast<Receiver>(&component);
        if (!receiver || !component.IsRunning()) return;
        found = true;
        Guarded(component, [&] { call(*receiver); });
    };
    // By index: a hook may add components.
    for (std::size_t c = 0; c < GetObject().Components().size() && IsRunning() && run->Generation == generation; ++c) {
        offer(*GetObject().Components()[c]);
    }
    // The loop above covers this object's own components, so a routed one that sits here too would
    // be called twice.
    if (Component* other = routed.Get(); other && &other->GetObject() != &GetObject() && IsRunning()) offer(*other);
    return found;
}

void Animator::Advance(float deltaTime) {
    Run& state = *run;
    if (!state.Machine) return;
    state.Advancing = true;
    // Halted compares against this number, so it must be stored before the machine can call back
    // into the animator. If Generation is 4 here and a hook raises it to 5, Halted turns true and
    // the root motion of this pass is dropped.
    state.AdvancingGeneration = state.Generation;
    const RootDelta root = state.Machine->Advance(deltaTime, Speed, *this);
    state.Advancing = false;
    const bool halted = Halted();
    state.RetiredMachines.clear();
    state.RetiredBehaviours.clear();
    if (halted) return;
    // Stored before delivery, because receivers are handed only the animator and MoveByRootMotion
    // takes no arguments. Facing thus holds the rotation from before a root motion receiver turns
    // the object.
    state.Root = root;
    state.Facing = GetTransform().Rotation();
    state.RootSeconds = deltaTime;
    DeliverRootMotion();
    // Root motion hooks may have stopped the animator or changed its generation, so both are
    // tested again before sampling.
    if (Clock == AnimatorClock::PhysicsStep && IsRunning() && run->Generation == state.AdvancingGeneration) {
        SampleStepPose();
    }
}

void Animator::SampleStepPose() {
    Run& state = *run;
    // The swap makes the last step's pose the previous one without copying it, and the older
    // buffer then receives the new sample.
    std::swap(state.PreviousStepPose, state.StepPose);
    state.Machine->Sample(state.Rest, state.Masks, state.StepPose);
    // The first step has nothing to blend from, so both ends are made equal and BlendStepPoses
    // yields this pose at whatever fraction.
    if (!state.HasStepPoses) state.PreviousStepPose = state.StepPose;
    state.HasStepPoses = true;
}

void Animator::BlendStepPoses() {
    Run& state = *run;
    // Fraction 0 gives the earlier step and 1 the latest: positions 2 and 4 at 0.25 give 2.5.
    const float fraction = Time::StepFraction();
    for (std::size_t slot = 0; slot < state.Pose.size(); ++slot) {
        const BonePose& from = state.PreviousStepPose[slot];
        const BonePose& to = state.StepPose[slot];
        state.Pose[slot] = {LerpUnclamped(from.Position, to.Position, fraction),
                            Lerp(from.Rotation, to.Rotation, fraction), LerpUnclamped(from.Scale, to.Scale, fraction)};
    }
}

void Animator::DeliverRootMotion() {
    const bool taken =
        CallReceivers<RootMotionReceiver>([&](RootMotionReceiver& receiver) { receiver.OnRootMotion(*this); });
    if (!taken && AppliesRootMotion && IsRunning()) MoveByRootMotion();
}

// Slots, Bones and Pose share one index. A bone is given only the channels that some clip
// animates, so its other channels keep the values they have.
void Animator::PoseBones() {
    Run& state = *run;
    if (!state.Machine) return;
    if (Clock == AnimatorClock::PhysicsStep && state.HasStepPoses) {
        BlendStepPoses();
    } else {
        state.Machine->Sample(state.Rest, state.Masks, state.Pose);
    }
    const auto& slots = state.Compiled->Slots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        Transform* bone = state.Bones[slot].Get();
        if (!bone) continue;
        const BonePose& pose = state.Pose[slot];
        if (slots[slot].Position && slots[slot].Rotation) {
            bone->SetLocalPose(pose.Position, pose.Rotation);
        } else if (slots[slot].Position) {
            bone->SetLocalPosition(pose.Position);
        } else if (slots[slot].Rotation) {
            bone->SetLocalRotation(pose.Rotation);
        }
        if (slots[slot].Scale) bone->SetLocalScale(pose.Scale);
    }
    // The kinematics multiply their turns onto the rotation a bone has. These bones are put back
    // to their stored rotation first, or the turns would pile up from one pass to the next.
    for (const auto& [bone, rest] : state.BentOnly) {
        if (Transform* live = bone.Get()) live->SetLocalRotation(rest);
    }
}

void Animator::SolveKinematics() {
    if (!run->Machine) return;
    const unsigned generation = run->Generation;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (!run->Compiled->Layers[layer].Source->KinematicsPass) continue;
        // Goals start afresh for each layer, so what the hooks asked for in one layer is not
        // applied again in the next. The look target itself stays, but has no effect at weight 0.
        run->LookAt.Weights = {.Weight = 0};
        run->Goals = {};
        run->Hints = {};
        CallReceivers<KinematicsReceiver>(
            [&](KinematicsReceiver& receiver) { receiver.OnKinematicsPass(*this, layer); });
        if (!IsRunning() || run->Generation != generation) return;
        // Looking comes first because turning the spine and chest carries the arms along. The
        // limbs are then solved from where they ended up, so the hands still reach for their
        // goals.
        ApplyLookAt();
        for (int goal = 0; goal < static_cast<int>(Limbs.size()); ++goal) ApplyLimb(static_cast<LimbGoal>(goal));
    }
}

void Animator::ApplyLookAt() {
    const LookWeights& weights = run->LookAt.Weights;
    const Transform* head = run->Roles[static_cast<int>(BoneRole::Head)].Get();
    const float weight = Clamp01(weights.Weight);
    if (!head || weight <= 0) return;
    // A Clamp of 0 allows 180 degrees, 0.5 allows 90 and 1 allows none.
    const float maxDegrees = 180 * (1 - Clamp01(weights.Clamp));
    const Vec3 animatedForward = head->Forward();
    const Vec3 target = run->LookAt.Target;
    // Evaluated anew for each TurnTowards, since turning the body also moves the head. The limit
    // is still measured from the forward taken before the first turn, so the successive turns
    // share one limit.
    const auto direction = [&] {
        return InverseKinematics::LimitedDirection(head->Position(), animatedForward, target, maxDegrees);
    };
    TurnTowards({BoneRole::Spine, BoneRole::Chest}, direction(), weight * Clamp01(weights.Body));
    TurnTowards({BoneRole::Neck, BoneRole::Head}, direction(), weight * Clamp01(weights.Head));
    for (const BoneRole eye : {BoneRole::LeftEye, BoneRole::RightEye}) {
        Transform* bone = run->Roles[static_cast<int>(eye)].Get();
        if (!bone) continue;
        const Vec3 wanted = InverseKinematics::LimitedDirection(bone->Position(), animatedForward, target, maxDegrees);
        const Quat turn = RotationBetween(bone->Forward(), wanted);
        bone->SetRotation(Slerp(NoRotation, turn, weight * Clamp01(weights.Eyes)) * bone->Rotation());
    }
}

// Splits the turn evenly over the roles that have a bone: 40 degrees at share 1 make 20 each for
// two bones, or 40 for one. The head must exist, which ApplyLookAt has checked.
void Animator::TurnTowards(std::initializer_list<BoneRole> roles, Vec3 direction, float share) {
    const Transform* head = run->Roles[static_cast<int>(BoneRole::Head)].Get();
    int count = 0;
    for (const BoneRole role : roles) count += run->Roles[static_cast<int>(role)] ? 1 : 0;
    // LimitedDirection returns zero when the target lies at the head's own position, which leaves
    // nothing to turn towards.
    if (count == 0 || share <= 0 || direction == Vec3(0)) return;
    // Every bone turns about the same world axis, so the head turns by the sum of their parts.
    const Quat part = Slerp(NoRotation, RotationBetween(head->Forward(), direction), share / count);
    for (const BoneRole role : roles) {
        if (Transform* bone = run->Roles[static_cast<int>(role)].Get()) bone->SetRotation(part * bone->Rotation());
    }
}

void Animator::ApplyLimb(LimbGoal goal) {
    const Goal& wanted = GoalOf(goal);
    if (wanted.PositionWeight <= 0 && wanted.RotationWeight <= 0) return;
    const Limb& limb = Limbs[static_cast<int>(goal)];
    Transform* upper = run->Roles[static_cast<int>(limb.Upper)].Get();
    Transform* middle = run->Roles[static_cast<int>(limb.Middle)].Get();
    Transform* end = run->Roles[static_cast<int>(limb.End)].Get();
    // One missing bone skips the whole limb, even for a goal that only sets the rotation of the
    // end.
    if (!upper || !middle || !end) return;
    if (wanted.PositionWeight > 0) {
        // The hints are listed in the same order as the goals.
        const Hint& hint = run->Hints[static_cast<int>(goal)];
        const Vec3 target = Lerp(end->Position(), wanted.Position, wanted.PositionWeight);
        const auto turns = InverseKinematics::SolveLimb(upper->Position(), middle->Position(), end->Position(), target,
                                                        hint.Position, hint.Weight);
        // The upper turn was worked out for a limb that is already bent, so the middle joint turns
        // first. Swinging the upper bone first would move the middle bone away from the pose its
        // turn was computed for.
        middle->SetRotation(turns.Middle * middle->Rotation());
        upper->SetRotation(turns.Upper * upper->Rotation());
    }
    // Done last, since turning the bones above carries the end along and would spoil a rotation
    // set earlier.
    if (wanted.RotationWeight > 0) end->SetRotation(Slerp(end->Rotation(), wanted.Rotation, wanted.RotationWeight));
}

void Animator::EnterState(int layer, int state) {
    const StateInfo info = run->Machine->ActiveState(layer);
    const CompiledGraph::State& compiled = run->Machine->State(layer, state);
    // Halted is asked before each behaviour, so once one stops the animator or changes its
    // generation, the rest are not called. A state with FirstBehaviour 3 and two behaviours uses
    // entries 3 and 4.
    for (std::size_t b = 0; b < compiled.Source->Behaviours.size() && !Halted(); ++b) {
        StateBehaviour& behaviour = *run->Behaviours[compiled.FirstBehaviour + b];
        Guarded(*this, [&] { behaviour.OnEnter(*this, info, layer); });
    }
}

void Animator::UpdateState(int layer, int state) {
    // Read once before the loop, so the behaviours of the state are all given the same info.
    const StateInfo info = run->Machine->ActiveState(layer);
    const CompiledGraph::State& compiled = run->Machine->State(layer, state);
    for (std::size_t b = 0; b < compiled.Source->Behaviours.size() && !Halted(); ++b) {
        StateBehaviour& behaviour = *run->Behaviours[compiled.FirstBehaviour + b];
        Guarded(*this, [&] { behaviour.OnAdvance(*this, info, layer); });
    }
}

void Animator::SendEvent(const ClipEvent& event) {
    AnimationEvents::Send(GetObject(), event);
}

bool Animator::Halted() const {
    return !IsRunning() || run->Generation != run->AdvancingGeneration;
}

}  // namespace Engine
