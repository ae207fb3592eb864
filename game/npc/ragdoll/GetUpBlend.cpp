#include "game/npc/ragdoll/GetUpBlend.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Game::Enemy {

namespace {
Vec3 Midpoint(const Ref<Transform>& a, const Ref<Transform>& b, Vec3 otherwise) {
    if (a && b) return (a->Position() + b->Position()) * 0.5f;
    return otherwise;
}
}  // namespace

void GetUpBlend::Begin(const Transform& ragdoll, Transform& model, Animator& animator, float seconds) {
    bodyParts.clear();
    for (Transform* child : ragdoll.Children()) {
        if (const Ref<Transform> match = model.FindChild(child->Name())) Store(*child, *match);
    }
    rootTransform = animator.GetTransform();
    hips = animator.Bone(BoneRole::Hips);
    head = animator.Bone(BoneRole::Head);
    leftFoot = animator.Bone(BoneRole::LeftFoot);
    rightFoot = animator.Bone(BoneRole::RightFoot);
    const BodyPart* storedHips = PartOf(hips);
    const BodyPart* storedHead = PartOf(head);
    const BodyPart* storedLeft = PartOf(leftFoot);
    const BodyPart* storedRight = PartOf(rightFoot);
    rdHipPosition = storedHips ? storedHips->StoredPosition : rootTransform->Position();
    rdHeadPosition = storedHead ? storedHead->StoredPosition : rdHipPosition;
    rdFeetPosition =
        storedLeft && storedRight ? (storedLeft->StoredPosition + storedRight->StoredPosition) * 0.5f : rdHipPosition;
    rdEndTime = Time::Now();
    blending = storedHips != nullptr;
    // The body has not been posed by its clip yet: until it is, it shows the ragdoll's pose.
    for (const BodyPart& part : bodyParts) part.Bone->SetRotation(part.StoredRotation);
    if (hips) hips->SetPosition(rdHipPosition);
    LowerArms(animator, seconds);
}

// Nothing is held up while the body gets up, a gun no more than a fist: the arms are the clip's.
void GetUpBlend::LowerArms(Animator& animator, float seconds) {
    const int arms = animator.LayerIndex(ArmsLayer);
    if (arms < 0) return;
    animator.SetLayerWeight(arms, 0);
    const Ref<Animator> body = &animator;
    CallAfter("GetUpArms", seconds, [body, arms] {
        if (body) body->SetLayerWeight(arms, 1);
    });
}

const GetUpBlend::BodyPart* GetUpBlend::PartOf(const Ref<Transform>& bone) const {
    if (!bone) return nullptr;
    const auto found = std::ranges::find(bodyParts, bone, &BodyPart::Bone);
    return found == bodyParts.end() ? nullptr : &*found;
}

// Bones are taken parent first, so that each is set after the one it hangs from. One that something else poses, as
// the hero's step does his armature, is left to it.
void GetUpBlend::Store(const Transform& source, Transform& target) {
    if (target.GetObject().Tag() != Tags::Untweakable)
        bodyParts.push_back({target, source.Position(), source.Rotation()});
    for (Transform* child : source.Children()) {
        if (const Ref<Transform> match = target.FindChild(child->Name())) Store(*child, *match);
    }
}

void GetUpBlend::OnAfterFrame() {
    if (!blending) return;
    const float since = Time::Now() - rdEndTime;
    if (since <= AlignTime) Align();
    const float weight = std::clamp(1 - (since - AlignTime) / BlendTime, 0.0f, 1.0f);
    // The animated pose is read whole before any bone is set, as setting a bone moves those below it.
    std::vector<Quat> animated;
    animated.reserve(bodyParts.size());
    for (const BodyPart& part : bodyParts) animated.push_back(part.Bone ? part.Bone->Rotation() : NoRotation);
    const Vec3 animatedHips = hips->Position();
    for (size_t i = 0; i < bodyParts.size(); ++i) {
        const BodyPart& part = bodyParts[i];
        if (!part.Bone) continue;
        if (part.Bone == hips) part.Bone->SetPosition(glm::mix(animatedHips, part.StoredPosition, weight));
        part.Bone->SetRotation(Slerp(animated[i], part.StoredRotation, weight));
    }
    if (weight <= 0) blending = false;
}

// The body turns about the vertical until its clip's feet-to-head line lies along the ragdoll's, then moves until
// its animated hips are over the ragdoll's, and stands on the highest ground under them.
void GetUpBlend::Align() {
    if (!rootTransform) return;
    Transform& root = *rootTransform;
    const Vec3 animatedFeet = Midpoint(leftFoot, rightFoot, root.Position());
    const Vec3 animatedLine = Flat(head ? head->Position() - animatedFeet : root.Forward());
    const Vec3 storedLine = Flat(rdHeadPosition - rdFeetPosition);
    if (LengthSquared(animatedLine) > 1e-6f && LengthSquared(storedLine) > 1e-6f) {
        const float turn = SignedAngle(animatedLine, storedLine, Axis::Up);
        root.SetRotation(AngleAxis(turn, Axis::Up) * root.Rotation());
    }
    Vec3 position = root.Position() + Flat(rdHipPosition - hips->Position());
    float ground = -1000;
    for (const RaycastHit& hit : Physics::RaycastAll(position + Vec3(0, 0.2f, 0), Axis::Down, 3, RayLayerMask)) {
        if (hit.Collider && hit.Collider->GetTransform().IsWithin(root)) continue;
        ground = std::max(ground, hit.Point.y);
    }
    // Over nothing the body keeps its height rather than falling to the search's floor.
    if (ground > -1000) position.y = ground;
    root.SetPosition(position);
}

void AskForGetUp(Component& owner, const Ref<Animator>& animator, bool fromBack) {
    if (!animator) return;
    const char* flag = fromBack ? "GetUpFromBack" : "GetUpFromChest";
    animator->SetBool(flag, true);
    owner.CallAfter("GetUp", 0.2f, [animator, flag] {
        if (animator) animator->SetBool(flag, false);
    });
}

}  // namespace Game::Enemy
