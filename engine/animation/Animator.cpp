/*
 * Binds a graph to the bones below an object and gives game code its parameters, layers and root
 * motion. `Bind` takes the compiled graph, makes a fresh `StateMachine` and rebuilds the
 * slot-indexed lists of bones, poses and masks in `run`. It runs when the graph or skeleton is set
 * and on the first enable, unless an earlier call has already bound the animator. Parameter and
 * layer calls check an index first, so that an unbound animator reads as zero and ignores writes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

constexpr BoneRole RolesBentByIK[] = {
    BoneRole::Spine,        BoneRole::Chest,     BoneRole::Neck,        BoneRole::Head,     BoneRole::LeftEye,
    BoneRole::RightEye,     BoneRole::LeftArm,   BoneRole::LeftForearm, BoneRole::LeftHand, BoneRole::RightArm,
    BoneRole::RightForearm, BoneRole::RightHand, BoneRole::LeftThigh,   BoneRole::LeftShin, BoneRole::LeftFoot,
    BoneRole::RightThigh,   BoneRole::RightShin, BoneRole::RightFoot,
};

}  // namespace

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> newGraph) {
    graph = std::move(newGraph);
    Bind();
}

void Animator::SetSkeleton(std::shared_ptr<const Skeleton> newSkeleton) {
    skeleton = std::move(newSkeleton);
    Bind();
}

void Animator::Rebind() {
    Bind();
}

void Animator::OnEnable() {
    if (run->BindOnEnable) Bind();
    World::Get<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Only a disabled component keeps its place in the graph; an object that comes back starts afresh.
    if (!GetObject().IsActive()) run->BindOnEnable = true;
    if (AnimationSystem* system = World::Find<AnimationSystem>()) system->Remove(*this);
}

void Animator::Bind() {
    Run& state = *run;
    // A hook may set another graph while the old machine is still running further up the call
    // stack. The machine and its behaviours are parked until the advance ends, since destroying
    // them here would pull them from under their own calls.
    if (state.Advancing) {
        state.RetiredMachines.push_back(std::move(state.Machine));
        std::ranges::move(state.Behaviours, std::back_inserter(state.RetiredBehaviours));
    }
    state.Machine.reset();
    state.Behaviours.clear();
    // Counted before the early return below, and the roles are found before it too, so that `Bone`
    // answers from the stored roles even when there is no graph.
    ++state.Generation;
    state.BindOnEnable = false;
    state.Root = {};
    state.RootSeconds = 0;
    FindRoles();
    state.Compiled = graph ? graph->Compiled() : nullptr;
    if (!state.Compiled) {
        state.Bones.clear();
        return;
    }
    state.Machine = std::make_unique<StateMachine>(state.Compiled);
    FindBones();
    FindMasks();
    MakeBehaviours();
}

void Animator::FindRoles() {
    for (int role = 0; role < BoneRoleCount; ++role) run->Roles[role] = FindRole(static_cast<BoneRole>(role));
}

// The skeleton's name for the role comes first; without a skeleton, or where it leaves the name
// empty, the role's own name is searched for.
Ref<Transform> Animator::FindRole(BoneRole role) const {
    const std::string* named = skeleton ? &skeleton->NameOf(role) : nullptr;
    return FindBone(named && !named->empty() ? std::string_view(*named) : NameOf(role));
}

Ref<Transform> Animator::Bone(BoneRole role) const {
    // Found when binding, like the animated bones; before the first binding, now.
    return run->Generation > 0 ? run->Roles[static_cast<int>(role)] : FindRole(role);
}

void Animator::FindBones() {
    Run& state = *run;
    const auto& slots = state.Compiled->Slots;
    // These lists are all indexed by slot. A bone that is not found leaves a null entry, not a
    // shorter list, so that later slots keep their numbers.
    state.Bones.assign(slots.size(), nullptr);
    state.Rest.assign(slots.size(), BonePose());
    state.Pose.assign(slots.size(), BonePose());
    state.StepPose.assign(slots.size(), BonePose());
    state.PreviousStepPose.assign(slots.size(), BonePose());
    state.HasStepPoses = false;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const Ref<Transform> bone =
            slots[slot].Name.empty() ? Ref<Transform>(GetTransform()) : FindBone(slots[slot].Name);
        if (!bone) continue;
        state.Bones[slot] = bone;
        state.Rest[slot] = RestOf(bone);
    }
    FindBonesBentOnly();
}

void Animator::FindBonesBentOnly() {
    Run& state = *run;
    state.BentOnly.clear();
    const auto& layers = state.Compiled->Layers;
    if (std::ranges::none_of(layers, [](const auto& layer) { return layer.Source->KinematicsPass; })) return;
    for (const BoneRole role : RolesBentByIK) {
        const Ref<Transform>& bone = state.Roles[static_cast<int>(role)];
        if (bone && std::ranges::find(state.Bones, bone) == state.Bones.end()) {
            state.BentOnly.emplace_back(bone, RestOf(bone).Rotation);
        }
    }
}

// Remembers the pose a bone had when it was first seen, and `Bind` does not clear that memory. An
// arm first bound at 0 degrees and rebound while a clip holds it at 90 still rests at 0; reading
// the transform again would make the raised arm its rest. The bone must not be null, which both
// callers check first.
BonePose Animator::RestOf(const Ref<Transform>& bone) {
    Run& state = *run;
    const auto known = std::ranges::find(state.KnownRest, bone, &std::pair<Ref<Transform>, BonePose>::first);
    if (known != state.KnownRest.end()) return known->second;
    const BonePose rest{bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()};
    state.KnownRest.emplace_back(bone, rest);
    return rest;
}

void Animator::FindMasks() {
    Run& state = *run;
    state.Masks.assign(state.Compiled->Layers.size(), {});
    for (std::size_t layer = 0; layer < state.Masks.size(); ++layer) {
        const BoneMask& mask = state.Compiled->Layers[layer].Source->Mask;
        if (mask.IsEmpty()) continue;
        state.Masks[layer].assign(state.Bones.size(), 0);
        for (std::size_t slot = 0; slot < state.Bones.size(); ++slot) {
            if (const Transform* bone = state.Bones[slot].Get()) state.Masks[layer][slot] = InMask(*bone, mask);
        }
    }
}

bool Animator::InMask(const Transform& bone, const BoneMask& mask) const {
    for (const BoneMask::Entry& entry : mask.Entries) {
        if (bone.Name() == entry.Bone) return true;
        if (!entry.WithDescendants) continue;
        // For a bone below the animator the climb ends at the animator's own object, which is not
        // compared. With an entry for "Spine", a hand whose parent is the arm and whose
        // grandparent is the spine matches on the second step.
        for (Ref<Transform> above = bone.Parent(); above && above != &GetTransform(); above = above->Parent()) {
            if (above->Name() == entry.Bone) return true;
        }
    }
    return false;
}

// Fills one flat list in order of layer, state and maker, and nothing in it says which state a
// behaviour came from. If the first three states have 2, 0 and 1 makers, the third state's
// behaviour sits at index 2; reordering these loops would shift such places.
void Animator::MakeBehaviours() {
    Run& state = *run;
    for (const CompiledGraph::Layer& layer : state.Compiled->Layers) {
        for (const CompiledGraph::State& compiled : layer.States) {
            for (const BehaviourMaker& make : compiled.Source->Behaviours) state.Behaviours.push_back(make());
        }
    }
}

// An unbound animator gives -1, so an index of 0 or more also tells the callers that there is a
// machine to use.
int Animator::ParameterOf(AnimatorKey key, ParameterKind kind) const {
    return run->Machine ? run->Machine->FindParameter(key, kind) : -1;
}

// `Bind` clears the flag, so the first enable does not bind again and wipe the values written
// before it.
StateMachine* Animator::MachineForWriting() {
    // Values may be set before the object is first switched on.
    if (!run->Machine && graph && run->BindOnEnable) Bind();
    return run->Machine.get();
}

void Animator::SetFloat(AnimatorKey key, float value) {
    // Fetched before the lookup, because this may bind, and `ParameterOf` finds nothing until
    // there is a machine.
    StateMachine* machine = MachineForWriting();
    if (const int index = ParameterOf(key, ParameterKind::Float); index >= 0) machine->SetValue(index, value);
}

void Animator::SetFloat(AnimatorKey key, float value, float dampTime, float deltaTime) {
    StateMachine* machine = MachineForWriting();
    if (const int index = ParameterOf(key, ParameterKind::Float); index >= 0) {
        machine->Damp(index, value, dampTime, deltaTime);
    }
}

float Animator::Float(AnimatorKey key) const {
    const int index = ParameterOf(key, ParameterKind::Float);
    return index >= 0 ? run->Machine->Value(index) : 0;
}

void Animator::SetInt(AnimatorKey key, int value) {
    StateMachine* machine = MachineForWriting();
    if (const int index = ParameterOf(key, ParameterKind::Int); index >= 0) {
        // Passed on as a float, which holds whole numbers exactly up to 16,777,216; 16,777,217
        // would read back as 16,777,216.
        machine->SetValue(index, static_cast<float>(value));
    }
}

int Animator::Int(AnimatorKey key) const {
    const int index = ParameterOf(key, ParameterKind::Int);
    return index >= 0 ? static_cast<int>(run->Machine->Value(index)) : 0;
}

void Animator::SetBool(AnimatorKey key, bool value) {
    StateMachine* machine = MachineForWriting();
    if (const int index = ParameterOf(key, ParameterKind::Bool); index >= 0) machine->SetValue(index, value ? 1 : 0);
}

bool Animator::Bool(AnimatorKey key) const {
    const int index = ParameterOf(key, ParameterKind::Bool);
    return index >= 0 && run->Machine->Value(index) != 0;
}

void Animator::SetTrigger(AnimatorKey key) {
    StateMachine* machine = MachineForWriting();
    if (const int index = ParameterOf(key, ParameterKind::Trigger); index >= 0) machine->SetValue(index, 1);
}

void Animator::ResetTrigger(AnimatorKey key) {
    StateMachine* machine = MachineForWriting();
    if (const int index = ParameterOf(key, ParameterKind::Trigger); index >= 0) machine->SetValue(index, 0);
}

bool Animator::IsTriggerSet(AnimatorKey key) const {
    const int index = ParameterOf(key, ParameterKind::Trigger);
    return index >= 0 && run->Machine->Value(index) != 0;
}

int Animator::LayerCount() const {
    return run->Machine ? run->Machine->LayerCount() : 0;
}

int Animator::LayerIndex(std::string_view name) const {
    // `LayerCount` is 0 while unbound, so `Compiled` is not touched when it is null.
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (run->Compiled->Layers[layer].Source->Name == name) return layer;
    }
    return -1;
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? run->Machine->LayerWeight(layer) : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The first layer always weighs 1.
    if (layer > 0 && layer < LayerCount()) run->Machine->SetLayerWeight(layer, weight);
}

StateInfo Animator::CurrentState(int layer) const {
    return layer >= 0 && layer < LayerCount() ? run->Machine->CurrentState(layer) : StateInfo();
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    return layer >= 0 && layer < LayerCount() ? run->Machine->CurrentClip(layer) : nullptr;
}

Vec3 Animator::RootVelocity() const {
    return run->RootSeconds > 0 ? RootDisplacement() / run->RootSeconds : Vec3(0);
}

void Animator::MoveByRootMotion() {
    Transform& transform = GetTransform();
    const Ref<RigidBody> body = Find<RigidBody>();
    if (!body || !body->IsRunning()) {
        transform.SetPose(transform.Position() + RootDisplacement(), RootRotation());
    } else if (body->IsKinematic()) {
        body->MovePosition(transform.Position() + RootDisplacement());
        body->MoveRotation(RootRotation());
    } else {
        MoveDynamicBody(*body);
    }
}

void Animator::MoveDynamicBody(RigidBody& body) {
    // By velocity, so that the body collides on its way; gravity keeps the fall that a level clip leaves out.
    const float seconds = run->RootSeconds;
    // After an advance of no time the velocity is left as it is, since there is nothing to divide
    // by.
    if (seconds > 0) {
        const Vec3 displacement = RootDisplacement();
        // Moving 0.1 m sideways in 0.02 s with no rise, while the body falls at 3 m/s, gives 5 m/s
        // sideways and keeps the -3. A rise of 0.05 m, once above the threshold, replaces the fall
        // with 2.5 m/s upwards.
        const float fall = std::abs(displacement.y) > NegligibleLength ? displacement.y / seconds : body.Velocity().y;
        body.SetVelocity(WithY(displacement / seconds, fall));
    }
    body.MoveRotation(RootRotation());
}

}  // namespace Engine
