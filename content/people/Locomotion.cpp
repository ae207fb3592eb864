/*
 * Makes the clips of a person on foot out of poses written in code, with angles in degrees and
 * distances in metres. Steps along the ground come from MakeGait, which gets a set of numbers and
 * in some cases a base pose; standing, airborne, vaulting and swimming clips are keyed pose by
 * pose with a ClipMaker. Small pose builders such as Absorbing, Airborne and Swimming turn a few
 * numbers into a whole body, so that neighbouring keys differ only in those numbers. The looping
 * clips keyed here end on the pose they start with, which keeps the seam from showing. MakeAll
 * gathers the set, and Locomotion keeps it for the rest of the program.
 */
#include "content/people/Locomotion.h"

#include "content/people/Posing.h"

namespace Content::People {
namespace {

// Indices into the paired joints of a Pose, also passed to RestAnkle.
constexpr int Left = 0, Right = 1;

/// Arms hanging relaxed, a little out from the sides and bent at the elbow.
Pose Relaxed() {
    Pose pose;
    for (int side : {Left, Right}) {
        pose.Shoulder[side] = {2, 0, 7};
        pose.Elbow[side] = {12, 0, 0};
        pose.Wrist[side] = {4, 0, 0};
    }
    return pose;
}

/// Feet planted where they rest, `wider` metres further apart, with the sole flat.
void StandOnFeet(Pose& pose, float wider = 0, float leftAhead = 0) {
    // Half of the widening goes to each foot, so 0.06 moves each one 3 cm outwards. Only the left
    // foot goes ahead, which staggers the stance.
    Vec3 ankles[2] = {RestAnkle(Left) + Vec3(-wider / 2, 0, leftAhead), RestAnkle(Right) + Vec3(wider / 2, 0, 0)};
    const float flat[2] = {0, 0};
    // The leg angles that reach a fixed ankle depend on where the hips are, so callers set the
    // hips before they call this.
    PlaceFeet(pose, ankles, flat);
}

std::shared_ptr<AnimationClip> MakeIdle() {
    ClipMaker idle("Idle", 2.4f, true);
    for (const float t : {0.0f, 1.2f, 2.4f}) {
        // 0 at both ends and 1 in the middle, so the clip closes on its first pose. The exact
        // comparison holds because t takes its value from the same literal.
        const float breath = t == 1.2f ? 1.0f : 0.0f;
        Pose pose = Relaxed();
        // breath * 2 - 1 runs from -1 to 1, which carries the weight from 1.2 cm on one side to
        // 1.2 cm on the other.
        pose.Hips = {0.012f * (breath * 2 - 1), -0.025f, 0};
        pose.HipsTurn = {1, 0, 1.5f * (breath * 2 - 1)};
        // The spine rolls against the hips by the same 1.5 degrees, so the upper body stays
        // upright while the pelvis tilts.
        pose.Spine = {1, 0, -1.5f * (breath * 2 - 1)};
        pose.Chest = {-1.2f * breath, 0, 0};
        pose.Head = {2 - breath, 0, 0};
        for (int side : {Left, Right}) pose.Elbow[side].x += 4 * breath;
        StandOnFeet(pose, 0.06f, 0.04f);
        idle.Key(t, pose);
    }
    return idle.Make();
}

// toward is -1 for left and 1 for right. The twist grows from hips to chest to head (6, 8 and 10
// degrees), so the head leads the turn. Speed is left at its default, unlike in the strafes.
std::shared_ptr<AnimationClip> MakeTurn(const char* name, float toward) {
    Pose base = Relaxed();
    base.HipsTurn = {0, 6 * toward, 0};
    base.Chest = {0, 8 * toward, 0};
    base.Head = {0, 10 * toward, 0};
    return MakeGait(name,
                    {.Cycle = 0.8f,
                     .Stance = 0.65f,
                     .Lift = 0.06f,
                     .HipsDrop = 0.04f,
                     .Bob = 0.01f,
                     .Lean = 2,
                     .PelvisYaw = 2,
                     .ArmSwing = 6,
                     .HeelStrike = 0,
                     .ToeOff = 12,
                     .Centre = 0},
                    base);
}

// toward gives both the sign of the sideways direction and the chest's twist, which goes 6 degrees
// the other way.
std::shared_ptr<AnimationClip> MakeStrafe(const char* name, float toward) {
    Pose base = Relaxed();
    base.Chest = {0, -6 * toward, 0};
    // Designated initialisers have to follow the order in which the fields are declared, and a
    // field left out keeps its default.
    return MakeGait(name,
                    {.Cycle = 0.6f,
                     .Speed = 1.8f,
                     .Direction = {toward, 0},
                     .Stance = 0.5f,
                     .Lift = 0.08f,
                     .HipsDrop = 0.1f,
                     .Bob = 0.01f,
                     .Lean = 4,
                     .PelvisYaw = 0,
                     .ArmSwing = 8,
                     .HeelStrike = 0,
                     .ToeOff = 8,
                     .Spread = 0.15f,
                     .Centre = 0},
                    base);
}

std::shared_ptr<AnimationClip> MakeCrouchIdle() {
    ClipMaker crouch("CrouchIdle", 2, true);
    for (const float t : {0.0f, 1.0f, 2.0f}) {
        const float breath = t == 1 ? 1.0f : 0.0f;
        Pose pose;
        // The hips sink 42 cm, and one more at mid-breath; the feet are placed afterwards, so the
        // knees take up the difference.
        pose.Hips = {0, -0.42f - 0.01f * breath, -0.06f};
        pose.HipsTurn = {18, 0, 0};
        pose.Spine = {8, 0, 0};
        pose.Chest = {4 - breath, 0, 0};
        // Hips, spine and chest lean forward by 18 + 8 + 4 = 30 degrees; neck and head take back
        // 26 of them, so he looks almost straight ahead.
        pose.Neck = {-12, 0, 0};
        pose.Head = {-14, 0, 0};
        for (int side : {Left, Right}) {
            pose.Shoulder[side] = {28, 0, 10};
            pose.Elbow[side] = {48 + 3 * breath, 0, 0};
        }
        StandOnFeet(pose, 0.12f, 0.12f);
        crouch.Key(t, pose);
    }
    return crouch.Make();
}

/// Knees and arms by hand, for poses off the ground.
Pose Airborne(Vec2 hips, Vec2 knees, Vec3 leftArm, Vec3 rightArm, float lean) {
    Pose pose;
    // In hips and knees, x is the left leg and y the right.
    pose.Hip[Left] = {hips.x, 0, 4};
    pose.Hip[Right] = {hips.y, 0, 4};
    pose.Knee[Left] = {knees.x, 0, 0};
    pose.Knee[Right] = {knees.y, 0, 0};
    pose.Ankle[Left] = pose.Ankle[Right] = {-15, 0, 0};
    // An arm is packed as swing forward, lift to the side and elbow bend: {55, 20, 45} puts the
    // shoulder at 55 and 20 and the elbow at 45.
    pose.Shoulder[Left] = {leftArm.x, 0, leftArm.y};
    pose.Shoulder[Right] = {rightArm.x, 0, rightArm.y};
    pose.Elbow[Left] = {leftArm.z, 0, 0};
    pose.Elbow[Right] = {rightArm.z, 0, 0};
    pose.Spine = {lean, 0, 0};
    // Undoes the lean of the spine, so the face stays level.
    pose.Head = {-lean, 0, 0};
    return pose;
}

// One leg is drawn up and the other trails, with only a few degrees of movement between the keys,
// so the loop can hold for as long as the rise lasts.
std::shared_ptr<AnimationClip> MakeJump() {
    return ClipMaker("Jump", 0.8f, true)
        .Key(0, Airborne({68, -8}, {95, 35}, {55, 20, 45}, {-25, 18, 40}, 6))
        .Key(0.4f, Airborne({72, -4}, {100, 40}, {60, 24, 50}, {-20, 22, 45}, 7))
        .Key(0.8f, Airborne({68, -8}, {95, 35}, {55, 20, 45}, {-25, 18, 40}, 6))
        .Make();
}

// The legs change places between the keys, the thighs going from 28 and 12 to 14 and 30, and the
// arms stay 60 to 70 degrees out, which reads as a struggle for balance.
std::shared_ptr<AnimationClip> MakeFall() {
    return ClipMaker("Fall", 0.8f, true)
        .Key(0, Airborne({28, 12}, {45, 30}, {25, 70, 30}, {10, 62, 25}, 2))
        .Key(0.4f, Airborne({14, 30}, {28, 52}, {12, 62, 22}, {24, 72, 34}, 3))
        .Key(0.8f, Airborne({28, 12}, {45, 30}, {25, 70, 30}, {10, 62, 25}, 2))
        .Make();
}

// The feet stay on the ground while the hips go down by drop, so drop sets how far the knees bend.
// A lean of 16 turns the hips by 16 and the spine by 8, and the head takes 16 back, which leaves
// it 8 degrees forward.
Pose Absorbing(float drop, float lean) {
    Pose pose = Relaxed();
    pose.Hips = {0, -drop, -0.02f};
    pose.HipsTurn = {lean, 0, 0};
    pose.Spine = {lean * 0.5f, 0, 0};
    pose.Head = {-lean, 0, 0};
    for (int side : {Left, Right}) {
        pose.Shoulder[side] = {10 + lean, 0, 14};
        pose.Elbow[side] = {25 + lean, 0, 0};
    }
    StandOnFeet(pose, 0.1f, 0.05f);
    return pose;
}

// The deepest bend comes at 0.08 s, and the remaining 0.17 s are the recovery. The last key still
// has the hips 5 cm low, so the clip ends slightly short of standing.
std::shared_ptr<AnimationClip> MakeLand() {
    return ClipMaker("Land", 0.25f, false)
        .Key(0, Absorbing(0.06f, 4))
        .Key(0.08f, Absorbing(0.24f, 16))
        .Key(0.25f, Absorbing(0.05f, 3))
        .Make();
}

/// A pose with the knees drawn up, as when clearing an obstacle.
Pose Tucked(float thighs, float knees, Vec3 leftArm, Vec3 rightArm, float lean, float roll = 0) {
    // The right leg follows 10 degrees behind the left in thigh and knee: 55 and 75 become 45 and
    // 65.
    Pose pose = Airborne({thighs, thighs - 10}, {knees, knees - 10}, leftArm, rightArm, lean);
    // Airborne leaves the hips unturned, so this adds half the lean again below the spine's own.
    pose.HipsTurn = {lean * 0.5f, 0, roll};
    return pose;
}

// The root stays at zero until ClimbEnd at 0.55 s and then goes 0.9 m forward in 0.45 s, which is
// 2 m/s. It has no height at all: the rise onto the obstacle is not part of this motion. If the
// events move, the root keys have to move with them.
std::shared_ptr<AnimationClip> MakeVaultLow() {
    return ClipMaker("VaultLow", 1.0f, false)
        .Key(0, Absorbing(0.1f, 10))
        .Key(0.12f, Tucked(55, 75, {60, 8, 10}, {40, 20, 20}, 14))
        .Key(0.3f, Tucked(80, 105, {25, 10, 5}, {35, 60, 30}, 20, 18))
        .Key(0.55f, Absorbing(0.22f, 18))
        .Key(0.8f, Absorbing(0.06f, 6))
        .Key(1.0f, Absorbing(0.03f, 2))
        .Event(0.1f, "ClimbStart")
        .Event(0.55f, "ClimbEnd")
        .Root(0, Vec3(0))
        .Root(0.55f, Vec3(0))
        .Root(1.0f, {0, 0, 0.9f})
        .Make();
}

// The arms reach up to about 150 degrees at ClimbStart, then come down to 95 and 35 as the body
// passes over the hands. As in the low vault, the root waits for ClimbEnd; it then covers 1 m in
// 0.55 s, close to walking speed.
std::shared_ptr<AnimationClip> MakeVaultMedium() {
    return ClipMaker("VaultMedium", 1.3f, false)
        .Key(0, Absorbing(0.12f, 12))
        .Key(0.12f, Tucked(45, 65, {150, 12, 10}, {145, 12, 10}, 6))
        .Key(0.35f, Tucked(85, 110, {95, 14, 60}, {95, 14, 60}, 18))
        .Key(0.55f, Tucked(100, 130, {35, 12, 20}, {35, 12, 20}, 30))
        .Key(0.75f, Absorbing(0.3f, 24))
        .Key(1.0f, Absorbing(0.1f, 8))
        .Key(1.3f, Absorbing(0.03f, 2))
        .Event(0.12f, "ClimbStart")
        .Event(0.75f, "ClimbEnd")
        .Root(0, Vec3(0))
        .Root(0.75f, Vec3(0))
        .Root(1.3f, {0, 0, 1.0f})
        .Make();
}

/// Head above the water and the body slanting down behind it, arms sweeping in front and legs kicking.
Pose Swimming(float lean, Vec3 arms, Vec2 legs) {
    Pose pose;
    pose.Hips = {0, 0.22f, -0.12f};
    pose.HipsTurn = {lean, 0, 0};
    // Spine, neck and head take back 0.15, 0.45 and 0.4 of the lean, together the whole of it, so
    // the face stays level at any slant. A lean of 40 gives -6, -18 and -16.
    pose.Spine = {-lean * 0.15f, 0, 0};
    pose.Neck = {-lean * 0.45f, 0, 0};
    pose.Head = {-lean * 0.4f, 0, 0};
    for (int side : {Left, Right}) {
        pose.Shoulder[side] = {arms.x, 0, arms.y};
        pose.Elbow[side] = {arms.z, 0, 0};
        pose.Wrist[side] = {-10, 0, 0};
        // The lean is taken off the thigh angle: with a lean of 40 and legs.x at 0 the hip is at
        // -40, so the legs trail, while 45 at a lean of 42 brings the thigh up to 3.
        pose.Hip[side] = {legs.x - lean, 0, 10};
        pose.Knee[side] = {legs.y, 0, 0};
        pose.Ankle[side] = {-35, 0, 0};
    }
    return pose;
}

std::shared_ptr<AnimationClip> MakeSwimIdle() {
    ClipMaker tread("SwimIdle", 2, true);
    for (int key = 0; key <= 4; ++key) {
        const float t = float(key) * 0.5f;
        // Over the five keys the sine goes 0, 1, 0, -1, 0: one whole wave in 2 s, ending where it
        // began.
        const float wave = std::sin(Pi * t);
        Pose pose = Swimming(12, {40 + 10 * wave, 40 - 10 * wave, 60}, {40, 70});
        // Swimming gives both legs the same angles, so the alternate kick is added afterwards,
        // with opposite signs left and right.
        pose.Hip[Left].x += 15 * wave;
        pose.Hip[Right].x -= 15 * wave;
        pose.Knee[Left].x -= 20 * wave;
        pose.Knee[Right].x += 20 * wave;
        tread.Key(t, pose);
    }
    return tread.Make();
}

// The root covers speed times duration, 1.6 * 1.3 = 2.08 m, in a straight line. A new length has
// to be changed in the clip, in its last key and in both places of the last root key, or the speed
// shifts.
std::shared_ptr<AnimationClip> MakeSwim() {
    // A breaststroke with the head up: reach, sweep out, pull in under the chest, while the legs draw up and kick.
    return ClipMaker("Swim", 1.3f, true)
        .Key(0, Swimming(40, {110, 8, 10}, {0, 10}))
        .Key(0.35f, Swimming(38, {95, 55, 25}, {10, 20}))
        .Key(0.65f, Swimming(42, {55, 30, 100}, {45, 100}))
        .Key(0.95f, Swimming(42, {90, 5, 80}, {35, 90}))
        .Key(1.1f, Swimming(40, {105, 6, 30}, {5, 25}))
        .Key(1.3f, Swimming(40, {110, 8, 10}, {0, 10}))
        .Root(0, Vec3(0))
        .Root(1.3f, {0, 0, 1.6f * 1.3f})
        .Make();
}

LocomotionClips MakeAll() {
    LocomotionClips clips;
    clips.Idle = MakeIdle();
    // One cycle covers 0.85 * 1.8 = 1.53 m. Stance is above one half, so the steps overlap and a
    // foot is always down.
    clips.Walk = MakeGait("Walk",
                          {.Cycle = 0.85f,
                           .Speed = 1.8f,
                           .Stance = 0.58f,
                           .Lift = 0.07f,
                           .HipsDrop = 0.07f,
                           .Bob = 0.02f,
                           .Lean = 3,
                           .PelvisYaw = 5,
                           .ArmSwing = 18,
                           .Elbow = 12,
                           .ElbowSwing = 12,
                           .HeelStrike = 15,
                           .ToeOff = 30,
                           .Centre = -0.05f},
                          Relaxed());
    // At a Stance of 0.22 there are moments with both feet in the air. Bob is negative here and
    // positive in the walk, since a running body is lowest over the planted foot and a walking one
    // highest.
    clips.Run = MakeGait("Run", {.Cycle = 0.7f,
                                 .Speed = 4.5f,
                                 .Stance = 0.22f,
                                 .Lift = 0.16f,
                                 .HipsDrop = 0.07f,
                                 .Bob = -0.025f,
                                 .Lean = 10,
                                 .PelvisYaw = 7,
                                 .ArmSwing = 35,
                                 .ArmForward = 10,
                                 .Elbow = 70,
                                 .ElbowSwing = 15,
                                 .HeelStrike = 4,
                                 .ToeOff = 35,
                                 .Centre = -0.02f,
                                 .HeelKick = 0.5f});
    // A cycle covers 4.2 m against the run's 3.15, but Stance shrinks with it: the ground passed
    // during one contact is about 0.67 m, near the run's 0.69, so the legs need no longer reach.
    clips.Sprint = MakeGait("Sprint", {.Cycle = 0.6f,
                                       .Speed = 7,
                                       .Stance = 0.16f,
                                       .Lift = 0.22f,
                                       .HipsDrop = 0.08f,
                                       .Bob = -0.03f,
                                       .Lean = 18,
                                       .PelvisYaw = 8,
                                       .ArmSwing = 50,
                                       .ArmForward = 10,
                                       .Elbow = 85,
                                       .ElbowSwing = 10,
                                       .HeelStrike = 0,
                                       .ToeOff = 40,
                                       .Centre = 0,
                                       .HeelKick = 0.75f});
    clips.TurnLeft = MakeTurn("TurnLeft", -1);
    clips.TurnRight = MakeTurn("TurnRight", 1);
    clips.StrafeLeft = MakeStrafe("StrafeLeft", -1);
    clips.StrafeRight = MakeStrafe("StrafeRight", 1);
    // Speed stays positive; the direction carries the minus sign.
    clips.WalkBack = MakeGait("WalkBack",
                              {.Cycle = 0.9f,
                               .Speed = 1.5f,
                               .Direction = {0, -1},
                               .Stance = 0.6f,
                               .Lift = 0.07f,
                               .HipsDrop = 0.06f,
                               .Lean = 2,
                               .ArmSwing = 12,
                               .HeelStrike = 0,
                               .ToeOff = 15,
                               .Centre = 0},
                              Relaxed());
    clips.CrouchIdle = MakeCrouchIdle();
    Pose crouched;
    // Lifts the face a little against the Lean of 45 used below.
    crouched.Neck = {-10, 0, 0};
    // The hips drop 26 cm here and 42 cm in CrouchIdle, so he rises when he starts to creep.
    clips.CrouchWalk = MakeGait("CrouchWalk",
                                {.Cycle = 0.85f,
                                 .Speed = 2,
                                 .Stance = 0.6f,
                                 .Lift = 0.08f,
                                 .HipsDrop = 0.26f,
                                 .Bob = 0.01f,
                                 .Lean = 45,
                                 .PelvisYaw = 4,
                                 .ArmSwing = 12,
                                 .ArmForward = 25,
                                 .Elbow = 45,
                                 .HeelStrike = 5,
                                 .ToeOff = 20,
                                 .Centre = 0.02f},
                                crouched);
    clips.Jump = MakeJump();
    clips.Fall = MakeFall();
    clips.Land = MakeLand();
    clips.VaultLow = MakeVaultLow();
    clips.VaultMedium = MakeVaultMedium();
    clips.SwimIdle = MakeSwimIdle();
    clips.Swim = MakeSwim();
    return clips;
}

}  // namespace

const LocomotionClips& Locomotion() {
    // Built on the first call, which therefore bears the cost of making the whole set; later calls
    // return the same clips.
    static const LocomotionClips clips = MakeAll();
    return clips;
}

}  // namespace Content::People
