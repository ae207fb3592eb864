/*
 * Turns a dressed model into a limp body, and makes the templates for the hero's ragdoll and for
 * the object that wakes it. A table lists the bones that carry weight; `BuildRagdoll` gives each a
 * collider and a rigid body, then joins each to the nearest body above it. Bones outside the
 * table, such as the hands and feet, have no body and follow their parents.
 */
#include "content/people/HeroRagdoll.h"

#include "content/people/GetUpClips.h"
#include "content/people/Hero.h"
#include "content/people/HeroWardrobe.h"
#include "content/people/Outfits.h"
#include "content/people/Rig.h"
#include "content/powers/HeroPowers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Layers.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"

namespace Content::People {
namespace {

/// A bone that carries a body: its capsule runs to `Towards`, or it is a ball without one.
struct Part {
    const char* Bone;
    const char* Towards;
    float Radius;  ///< Metres.
    float Mass;    ///< Kilograms; never below 4.5, or the joints stretch under the heavier parts.
    float Twist;   ///< Degrees either way about the bone.
    float Swing;   ///< Degrees across it.
};

// The masses add up to 75 kg, the weight of the standing hero. The hips have no body above them
// and so no joint, which is why their limits are 0.
const Part parts[] = {
    {Bone::Hips, Bone::Spine, 0.14f, 12, 0, 0},
    {Bone::Chest, Bone::Neck, 0.16f, 14, 15, 25},
    {Bone::Head, nullptr, 0.11f, 5, 30, 35},
    {Bone::LeftArm, Bone::LeftForearm, 0.05f, 4.5f, 30, 70},
    {Bone::LeftForearm, Bone::LeftHand, 0.045f, 4.5f, 20, 60},
    {Bone::RightArm, Bone::RightForearm, 0.05f, 4.5f, 30, 70},
    {Bone::RightForearm, Bone::RightHand, 0.045f, 4.5f, 20, 60},
    {Bone::LeftThigh, Bone::LeftShin, 0.08f, 8, 15, 50},
    {Bone::LeftShin, Bone::LeftFoot, 0.06f, 5, 5, 60},
    {Bone::RightThigh, Bone::RightShin, 0.08f, 8, 15, 50},
    {Bone::RightShin, Bone::RightFoot, 0.06f, 5, 5, 60},
};

/// The offset from a bone to one below it, in the bone's space.
Vec3 Reach(const Transform& bone, const char* towards) {
    const Ref<Transform> end = bone.FindDescendant(towards);
    // A bone without the named descendant counts as 0.2 m long, straight up.
    return end ? bone.PointToLocal(end->Position()) : Vec3(0, 0.2f, 0);
}

void AddShape(SceneObject& bone, const Part& part) {
    if (!part.Towards) {
        SphereCollider& ball = bone.Add<SphereCollider>();
        ball.SetRadius(part.Radius);
        // Raises the ball above the joint at its base: 0.11 * 0.8 puts the head's centre 0.088 m
        // up.
        ball.SetCenter(Vec3(0, part.Radius * 0.8f, 0));
        return;
    }
    const Vec3 reach = Reach(bone.GetTransform(), part.Towards);
    const Vec3 size = glm::abs(reach);
    CapsuleCollider& capsule = bone.Add<CapsuleCollider>();
    // A capsule lies along one of three axes, so the longest part of the reach decides: (0.02,
    // -0.4, 0.05) gives Y.
    capsule.SetDirection(size.x >= size.y && size.x >= size.z ? CapsuleAxis::X
                         : size.y >= size.z                   ? CapsuleAxis::Y
                                                              : CapsuleAxis::Z);
    capsule.SetRadius(part.Radius);
    // A capsule cannot be shorter than its two round ends: with a radius of 0.14 it is at least
    // 0.28 m.
    capsule.SetHeight(std::max(Length(reach), 2 * part.Radius));
    capsule.SetCenter(reach * 0.5f);
}

void AddJoint(SceneObject& bone, const Part& part) {
    // The search starts at the parent, or it would find the bone's own body.
    const Ref<RigidBody> parent = bone.GetTransform().Parent()->FindInParents<RigidBody>();
    if (!parent) return;
    RagdollJoint& joint = bone.Add<RagdollJoint>();
    joint.ConnectedBody = parent;
    const Vec3 along = part.Towards ? Normalized(Reach(bone.GetTransform(), part.Towards)) : Axis::Up;
    joint.Axis = along;
    // Swing is measured across the bone, so its axis must stand at right angles to the twist axis.
    joint.SwingAxis = AnyPerpendicular(along);
    joint.SetTwistLimits(-part.Twist, part.Twist);
    joint.SetSwingLimits(part.Swing, part.Swing);
}

}  // namespace

void BuildRagdoll(SceneObject& root, const Outfit& outfit, std::string_view boneTag) {
    DressModel(root, outfit);
    // After `DressModel`, so that the rig's bones take the layer too.
    root.SetLayerOfTree(Layer::SmallDynamic);
    for (const Part& part : parts) {
        SceneObject& bone = root.GetTransform().FindDescendant(part.Bone)->GetObject();
        bone.SetTag(boneTag);
        AddShape(bone, part);
        RigidBody& body = bone.Add<RigidBody>();
        body.SetMass(part.Mass);
        body.SetAngularDrag(2);
    }
    // A second pass, when all the bodies exist, so that the order of the table cannot leave a
    // joint tied to the wrong body.
    for (const Part& part : parts) AddJoint(root.GetTransform().FindDescendant(part.Bone)->GetObject(), part);
}

const SceneObject& HeroRagdollTemplate() {
    return Template("HeroRagdoll", [](SceneObject& root) {
        BuildRagdoll(root, HeroOutfit(), Tags::Player);
        AddWardrobe(root);  // he falls in what he wears
        Powers::AddCloak(root);
        root.Add<Enemy::RagdollStatus>();  // the blows on him while he lies reach his health
    });
}

const SceneObject& RagdollWakeUperTemplate() {
    return Template("RagdollWakeUper", [](SceneObject& root) {
        Enemy::RagdollWakeUper& wakeUper = root.Add<Enemy::RagdollWakeUper>();
        // Taken from the clips, so a change of their length reaches the waking by itself.
        wakeUper.WakeUpFromBackAnimationLength = GetUp().FromBack->Length;
        wakeUper.WakeUpFromChestAnimLength = GetUp().FromChest->Length;
    });
}

}  // namespace Content::People
