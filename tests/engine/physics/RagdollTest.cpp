#include "engine/physics/Joint.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace Harness {
namespace {

struct Bone {
    const char* Name;
    const char* Parent;
    Vec3 Position;  ///< Of the joint, in the standing body, from the feet.
    Vec3 Size;      ///< Of the box hanging from the joint.
    Vec3 Offset;    ///< Of the box's centre from the joint.
    float Mass;
    bool Hinge;  ///< A knee or an elbow, else a ball joint with twist.
};

constexpr float Hip = 1.0f, Shoulder = 1.45f;
const Bone Skeleton[] = {
    {"Pelvis", nullptr, {0, Hip, 0}, {0.34f, 0.2f, 0.2f}, {0, 0, 0}, 12, false},
    {"Chest", "Pelvis", {0, Hip + 0.1f, 0}, {0.36f, 0.4f, 0.22f}, {0, 0.2f, 0}, 14, false},
    {"Head", "Chest", {0, Shoulder + 0.05f, 0}, {0.2f, 0.24f, 0.22f}, {0, 0.12f, 0}, 5, false},
    {"LeftThigh", "Pelvis", {-0.1f, Hip - 0.05f, 0}, {0.14f, 0.42f, 0.14f}, {0, -0.21f, 0}, 7, false},
    {"LeftShin", "LeftThigh", {-0.1f, Hip - 0.5f, 0}, {0.11f, 0.42f, 0.11f}, {0, -0.21f, 0}, 4, true},
    {"RightThigh", "Pelvis", {0.1f, Hip - 0.05f, 0}, {0.14f, 0.42f, 0.14f}, {0, -0.21f, 0}, 7, false},
    {"RightShin", "RightThigh", {0.1f, Hip - 0.5f, 0}, {0.11f, 0.42f, 0.11f}, {0, -0.21f, 0}, 4, true},
    {"LeftArm", "Chest", {-0.22f, Shoulder, 0}, {0.28f, 0.09f, 0.09f}, {-0.14f, 0, 0}, 2, false},
    {"LeftForearm", "LeftArm", {-0.5f, Shoulder, 0}, {0.26f, 0.08f, 0.08f}, {-0.13f, 0, 0}, 1.5f, true},
    {"RightArm", "Chest", {0.22f, Shoulder, 0}, {0.28f, 0.09f, 0.09f}, {0.14f, 0, 0}, 2, false},
    {"RightForearm", "RightArm", {0.5f, Shoulder, 0}, {0.26f, 0.08f, 0.08f}, {0.13f, 0, 0}, 1.5f, true},
};

struct Link {
    Ref<Transform> Own, Connected;
    Vec3 InConnected;  ///< The joint's point as the connected bone holds it.
};

using RagdollTest = PhysicsTest;

TEST_F(RagdollTest, ALimbPulledFarFromItsJointIsPutBackOnItRatherThanFlung) {
    Physics::SetGravity({});
    RigidBody& thigh = Crate("Thigh", {0, 1, 0}, {0.14f, 0.42f, 0.14f}, 7);
    RigidBody& shin = Crate("Shin", {0, 0.58f, 0}, {0.11f, 0.42f, 0.11f}, 4);
    auto& knee = shin.GetObject().Add<HingeJoint>();
    knee.ConnectedBody = &thigh;
    knee.Anchor = {0, 0.21f, 0};
    Steps(2);
    // Snagged 3 m behind the body it hangs from, as a shin caught in a car's wheel arch while the body slides on.
    shin.SetPosition(shin.Position() + Vec3(0, 0, 3));
    Steps(1);
    const Vec3 kneeOnShin = shin.GetTransform().PointToWorld(knee.Anchor);
    EXPECT_LT(Distance(kneeOnShin, thigh.Position() - Vec3(0, 0.21f, 0)), knee.ProjectionDistance);
    Steps(30);
    EXPECT_LT(Length(shin.Velocity()), 1) << "back on the knee, not flung off it";
}

TEST_F(RagdollTest, ARagdollDroppedFromTenMetresRestsInOnePieceWithinFourSeconds) {
    Floor();
    const Vec3 drop{0, 10, 0};
    std::map<std::string, Ref<SceneObject>> bones;
    std::vector<Link> links;
    for (const Bone& bone : Skeleton) {
        SceneObject& object = bone.Parent ? bones.at(bone.Parent)->AddChild(bone.Name) : SceneObject::Create(bone.Name);
        object.GetTransform().SetPose(drop + bone.Position, AngleAxis(10, Axis::Right));
        auto& box = object.Add<BoxCollider>();
        box.SetSize(bone.Size);
        box.SetCenter(bone.Offset);
        RigidBody& body = object.Add<RigidBody>();
        body.SetMass(bone.Mass);
        body.SetAngularDrag(2);  // As a ragdoll template sets it, so that limbs settle.
        bones[bone.Name] = &object;
        if (!bone.Parent) continue;
        RigidBody& parent = *bones.at(bone.Parent)->Find<RigidBody>();
        if (bone.Hinge) {
            auto& hinge = object.Add<HingeJoint>();
            hinge.ConnectedBody = &parent;
            // A knee bends about the body's sideways axis; an elbow of arms held out bends forward about the upright
            // one.
            hinge.Axis = bone.Offset.y != 0 ? Axis::Right : bone.Offset.x > 0 ? Axis::Up : -Axis::Up;
            hinge.SetLimits(-120, 0);
        } else {
            auto& joint = object.Add<RagdollJoint>();
            joint.ConnectedBody = &parent;
            joint.Axis = Normalized(bone.Offset == Vec3() ? Axis::Up : bone.Offset);
            joint.SwingAxis = AnyPerpendicular(joint.Axis);
            joint.SetTwistLimits(-20, 20);
            joint.SetSwingLimits(60, 30);
        }
        Transform& connected = parent.GetTransform();
        links.push_back({object.GetTransform(), connected, connected.PointToLocal(object.GetTransform().Position())});
    }
    Steps(4 * 50);
    float fastest = 0, widestGap = 0;
    for (auto& [name, bone] : bones) fastest = std::max(fastest, Length(bone->Find<RigidBody>()->Velocity()));
    for (const Link& link : links) {
        widestGap = std::max(widestGap, Distance(link.Own->Position(), link.Connected->PointToWorld(link.InConnected)));
    }
    EXPECT_LT(fastest, 0.1f);
    EXPECT_LT(widestGap, 0.05f);
    const float pelvisHeight = bones.at("Pelvis")->GetTransform().Position().y;
    EXPECT_GT(pelvisHeight, 0.05f);
    EXPECT_LT(pelvisHeight, 0.6f) << "lying on the floor";
}

TEST_F(RagdollTest, BoxesRestingOnTheFloorKeepTheirContactAndFallAsleep) {
    Floor();
    std::vector<RigidBody*> crates;
    for (int i = 0; i < 4; ++i) {
        RigidBody& crate = Crate(fmt::format("Crate{}", i), {i * 2.0f, 0.3f + i * 0.3f, 0}, {0.3f, 0.2f, 0.5f}, 3);
        crate.GetTransform().SetRotation(AngleAxis(20.0f * i, Normalized(Vec3(1, 0, 1))));
        crate.GetObject().Add<TouchLog>();
        crates.push_back(&crate);
    }
    Steps(50);
    for (RigidBody* crate : crates) crate->GetObject().Find<TouchLog>()->Entries.clear();
    float fastest = 0;
    for (int i = 0; i < 3 * 50; ++i) {
        Steps(1);
        for (RigidBody* crate : crates) fastest = std::max(fastest, Length(crate->Velocity()));
    }
    // A contact lost for a single step lets the box drop a few millimetres and hop back, again and again.
    for (RigidBody* crate : crates) {
        EXPECT_EQ(crate->GetObject().Find<TouchLog>()->Count("contact exit"), 0) << crate->Name();
        EXPECT_TRUE(crate->IsSleeping()) << crate->Name();
    }
    EXPECT_LT(fastest, 0.05f);
}

}  // namespace
}  // namespace Harness
