/*
 * Hand-set joint angles become the clips for wall climbing, rope work, flight, landing, throwing
 * and skating. Small pose functions return a Pose for one moment, and the clip functions change
 * copies of it and string them together through ClipMaker. ClipMaker appends keys in call order
 * without sorting, so each chain lists its times in rising order. PlaceFeet is not called here, so
 * the legs follow the hip, knee and ankle angles as given. Powers builds the whole set on its
 * first call and hands out the same one after that.
 */
#include "content/people/PowerClips.h"

#include "content/people/Posing.h"

namespace Content::People {
namespace {

// Indices into the paired arrays of Pose, which hold left before right.
constexpr int Left = 0, Right = 1;
constexpr float ClimbCycle = 1.2f;  ///< Seconds of one reach with each hand.

/// Flat against a wall: arms up the face, knees bent with the feet on it. `reach` swaps which hand is higher.
Pose OnTheWall(float reach, float side = 0) {
    // With reach 1 the left shoulder rises to 170 degrees and its elbow opens to 15, while the
    // right stays at 130 and 65. The leg under the high hand straightens too: left hip 15 and knee
    // 40, against 75 and 100 on the right. A reach of -1 gives the opposite, and 0 makes both
    // sides equal.
    Pose pose;
    pose.Hips = {0, -0.1f, 0.08f};
    pose.HipsTurn = {8, 0, 4 * side};
    pose.Spine = {4, 0, 0};
    pose.Head = {-18, 0, 0};
    for (int hand : {Left, Right}) {
        const float high = hand == Left ? reach : -reach;
        // The sideways part is uneven: side 1 spreads the left arm 30 degrees and the right 10,
        // side -1 swaps them, and side 0 leaves both at 20.
        pose.Shoulder[hand] = {150 + 20 * high, 0, 20 - 10 * side * (hand == Left ? -1 : 1)};
        pose.Elbow[hand] = {40 - 25 * high, 0, 0};
        pose.Wrist[hand] = {-20, 0, 0};
        pose.Hip[hand] = {45 - 30 * high, 0, 10};
        pose.Knee[hand] = {70 - 30 * high, 0, 0};
        pose.Ankle[hand] = {-20, 0, 0};
    }
    return pose;
}

// `travel` is a velocity in metres a second, so the root's last key is that times the cycle: 1 m/s
// gives 1.2 m a loop. The pose at the end repeats the one at the start, so the loop closes without
// a jump, and the middle key swaps the hands.
std::shared_ptr<AnimationClip> Climb(const char* name, Vec3 travel, float side) {
    ClipMaker clip(name, ClimbCycle, true);
    clip.Key(0, OnTheWall(1, side)).Key(ClimbCycle / 2, OnTheWall(-1, side)).Key(ClimbCycle, OnTheWall(1, side));
    return clip.Root(0, Vec3(0)).Root(ClimbCycle, travel * ClimbCycle).Make();
}

// A reach of 0.3 against 0.25 moves each shoulder by one degree, just enough to look alive, and
// keeps the left hand a little higher throughout.
std::shared_ptr<AnimationClip> MakeCling() {
    return ClipMaker("Cling", 2, true).Key(0, OnTheWall(0.3f)).Key(1, OnTheWall(0.25f)).Key(2, OnTheWall(0.3f)).Make();
}

/// Knees up onto the ledge, then standing over it.
std::shared_ptr<AnimationClip> MakeOverTheTop() {
    // Starting from the wall pose keeps its hip offset, head, wrists and ankles, so only the limbs
    // and spine set below change. The clip ends in the plain rest pose and has no root keys, so it
    // carries no travel onto the ledge itself.
    Pose push = OnTheWall(0);
    for (int hand : {Left, Right}) {
        push.Shoulder[hand] = {40, 0, 15};
        push.Elbow[hand] = {10, 0, 0};
        push.Hip[hand] = {95, 0, 8};
        push.Knee[hand] = {120, 0, 0};
    }
    push.Spine = {30, 0, 0};
    return ClipMaker("OverTheTop", 0.5f, false).Key(0, OnTheWall(0)).Key(0.25f, push).Key(0.5f, Pose()).Make();
}

/// One arm thrown out to the aim, the other drawn back.
Pose Shooting(float lean) {
    Pose pose;
    // The turn is shared by spine and chest, which add up to about 22 degrees because the chest
    // hangs from the spine.
    pose.Spine = {lean, -12, 0};
    pose.Chest = {0, -10, 0};
    pose.Shoulder[Right] = {95, 0, 5};
    pose.Elbow[Right] = {5, 0, 0};
    pose.Wrist[Right] = {-30, 0, 0};
    pose.Shoulder[Left] = {-10, 0, 25};
    pose.Elbow[Left] = {60, 0, 0};
    return pose;
}

// Ends with the arm still out, not at rest, so that the aim holds until another clip takes over.
std::shared_ptr<AnimationClip> MakeRopeShot() {
    return ClipMaker("RopeShot", 0.4f, false).Key(0, Pose()).Key(0.15f, Shooting(4)).Key(0.4f, Shooting(2)).Make();
}

/// Pulled along the line: arm still out ahead, legs trailing together.
std::shared_ptr<AnimationClip> MakeRopeFlight() {
    Pose pose = Shooting(20);
    // Shoulder angles are relative to the trunk, so 165 degrees is almost overhead to the body and
    // lies along the line of a body that is being pulled.
    pose.Shoulder[Right] = {165, 0, 5};
    pose.Shoulder[Left] = {150, 0, 15};
    pose.Elbow[Left] = {20, 0, 0};
    for (int leg : {Left, Right}) {
        pose.Hip[leg] = {-10, 0, 3};
        pose.Knee[leg] = {25, 0, 0};
        pose.Ankle[leg] = {-30, 0, 0};
    }
    // Only the left knee moves, from 25 to 40 degrees and back, which keeps the loop from looking
    // frozen.
    Pose sway = pose;
    sway.Knee[Left] = {40, 0, 0};
    return ClipMaker("RopeFlight", 0.8f, true).Key(0, pose).Key(0.4f, sway).Key(0.8f, pose).Make();
}

/// Both hands haul the line in: out at the shot, pulled in hard at 0.5 s.
std::shared_ptr<AnimationClip> MakeRopeDrag() {
    // A negative lean tips the spine back against the pull, and the hips drop 12 cm and shift 5 cm
    // back with it.
    Pose haul = Shooting(-8);
    haul.Shoulder[Right] = {30, 0, 10};
    haul.Elbow[Right] = {110, 0, 0};
    haul.Shoulder[Left] = {35, 0, 10};
    haul.Elbow[Left] = {100, 0, 0};
    haul.Hips = {0, -0.12f, -0.05f};
    return ClipMaker("RopeDrag", 1, false).Key(0, Pose()).Key(0.3f, Shooting(4)).Key(0.5f, haul).Key(1, Pose()).Make();
}

// Opens on the same pose that RopeShot reaches at 0.15 s, then lets the arm sink to rest.
std::shared_ptr<AnimationClip> MakeRopeFail() {
    Pose shrug = Shooting(0);
    shrug.Shoulder[Right] = {60, 0, 20};
    shrug.Elbow[Right] = {40, 0, 0};
    return ClipMaker("RopeFail", 0.7f, false).Key(0, Shooting(4)).Key(0.4f, shrug).Key(0.7f, Pose()).Make();
}

/// Upright in the air, arms down and a little out from the sides with the fists closed, legs a little apart and
/// treading.
Pose Hovering(float tread) {
    Pose pose;
    for (int side : {Left, Right}) {
        // The legs tread in opposition: with tread 1 the left hip is at 18 degrees and its knee at
        // 10, the right at 2 and 26. Zero gives both legs 10 and 18.
        const float s = side == Left ? tread : -tread;
        pose.Shoulder[side] = {4, 0, 20};
        pose.Elbow[side] = {22, 0, 0};
        pose.Hip[side] = {10 + 8 * s, 0, 6};
        pose.Knee[side] = {18 - 8 * s, 0, 0};
        pose.Ankle[side] = {-25, 0, 0};
    }
    return pose;
}

std::shared_ptr<AnimationClip> MakeHover() {
    return ClipMaker("Hover", 1.6f, true).Key(0, Hovering(1)).Key(0.8f, Hovering(-1)).Key(1.6f, Hovering(1)).Make();
}

std::shared_ptr<AnimationClip> MakeTakeOff() {
    Pose crouch = Hovering(0);
    crouch.Hips = {0, -0.3f, 0};
    for (int side : {Left, Right}) {
        crouch.Hip[side] = {60, 0, 6};
        crouch.Knee[side] = {100, 0, 0};
        crouch.Shoulder[side] = {-20, 0, 20};
    }
    Pose spring = Hovering(0);
    for (int side : {Left, Right}) spring.Shoulder[side] = {170, 0, 10};
    // The last pose is the even hover, halfway between the two extremes that Hover swings through.
    return ClipMaker("TakeOff", 0.5f, false).Key(0, crouch).Key(0.25f, spring).Key(0.5f, Hovering(0)).Make();
}

/// Leaning into the flight, body tipped forward, legs trailing.
Pose Flying(float lean, float arms) {
    Pose pose;
    // Pitching the hips tips the whole body, since every other bone hangs below them. The head
    // turns back by 0.7 of that, so a lean of 40 leaves the face 12 degrees below level.
    pose.HipsTurn = {lean, 0, 0};
    pose.Head = {-lean * 0.7f, 0, 0};
    for (int side : {Left, Right}) {
        pose.Shoulder[side] = {arms, 0, 18};
        pose.Elbow[side] = {15, 0, 0};
        pose.Hip[side] = {-5, 0, 4};
        pose.Knee[side] = {20, 0, 0};
        pose.Ankle[side] = {-40, 0, 0};
    }
    return pose;
}

std::shared_ptr<AnimationClip> MakeFly() {
    Pose flutter = Flying(38, 20);
    flutter.Knee[Left] = {32, 0, 0};
    return ClipMaker("Fly", 1.2f, true).Key(0, Flying(40, 20)).Key(0.6f, flutter).Key(1.2f, Flying(40, 20)).Make();
}

/// Flat out with one fist ahead.
std::shared_ptr<AnimationClip> MakeFlySprint() {
    Pose pose = Flying(80, 0);
    // With the trunk pitched 80 degrees, an arm raised nearly overhead points ahead along the
    // flight.
    pose.Shoulder[Right] = {175, 0, 5};
    pose.Elbow[Right] = {0, 0, 0};
    pose.Shoulder[Left] = {-10, 0, 12};
    pose.Head = {-60, 0, 0};
    Pose trail = pose;
    trail.Knee[Left] = {15, 0, 0};
    return ClipMaker("FlySprint", 0.8f, true).Key(0, pose).Key(0.4f, trail).Key(0.8f, pose).Make();
}

/// Arms spread wide to catch the air, legs together.
std::shared_ptr<AnimationClip> MakeGlide() {
    Pose pose = Flying(55, 80);
    for (int side : {Left, Right}) {
        pose.Shoulder[side] = {0, 0, 85};
        pose.Elbow[side] = {5, 0, 0};
    }
    Pose tilt = pose;
    // The roll goes to one side and back to level, not to both sides.
    tilt.HipsTurn.z = 4;
    return ClipMaker("Glide", 2, true).Key(0, pose).Key(1, tilt).Key(2, pose).Make();
}

/// A three-point landing: one knee and a fist down.
std::shared_ptr<AnimationClip> MakeSuperLand() {
    Pose down;
    down.Hips = {0, -0.55f, 0};
    down.HipsTurn = {30, 0, 0};
    down.Hip[Left] = {95, 0, 8};
    down.Knee[Left] = {110, 0, 0};
    down.Hip[Right] = {20, 0, 8};
    down.Knee[Right] = {120, 0, 0};
    down.Shoulder[Right] = {60, 0, 10};
    down.Shoulder[Left] = {-20, 0, 30};
    down.Elbow[Left] = {40, 0, 0};
    // Two equal keys hold the crouch for 0.3 s; without the second, the body would start to rise
    // at once.
    return ClipMaker("SuperLand", 0.6f, false).Key(0, down).Key(0.3f, down).Key(0.6f, Pose()).Make();
}

/// Wind up over the shoulder and throw; the hand lets go at 0.5 s.
std::shared_ptr<AnimationClip> MakeThrow() {
    Pose windUp;
    windUp.Spine = {-6, 25, 0};
    windUp.Shoulder[Right] = {150, 0, 40};
    windUp.Elbow[Right] = {90, 0, 0};
    windUp.Shoulder[Left] = {60, 0, 10};
    Pose release;
    release.Spine = {10, -20, 0};
    release.Shoulder[Right] = {90, 0, 0};
    release.Elbow[Right] = {5, 0, 0};
    release.Shoulder[Left] = {-10, 0, 20};
    // The event shares its time with the release key, so move both together, or the web will
    // appear before or after the hand lets go.
    return ClipMaker("Throw", 1.2f, false)
        .Key(0, Pose())
        .Key(0.35f, windUp)
        .Key(0.5f, release)
        .Key(1.2f, Pose())
        .Event(0.5f, "WebSpawn")
        .Make();
}

/// Side-on on a board: knees bent, hips turned, arms out for balance, swaying a little.
std::shared_ptr<AnimationClip> MakeSkate() {
    const auto stance = [](float sway) {
        Pose pose;
        pose.Hips = {0, -0.12f, 0};
        // The yaws of hips, chest and head, 55, -35 and -25, nearly cancel, so the body stands
        // side-on while the face looks ahead.
        pose.HipsTurn = {6, 55, sway};
        pose.Chest = {0, -35, 0};
        pose.Head = {0, -25, 0};
        for (int side : {Left, Right}) {
            pose.Hip[side] = {35, 0, side == Left ? 14.0f : 10.0f};
            pose.Knee[side] = {45, 0, 0};
            pose.Ankle[side] = {-12, 0, 0};
            // Sway also moves the arms: from -2 to 2 the spread goes from 49 to 61 degrees on both
            // sides.
            pose.Shoulder[side] = {20, 0, 55 + sway * 3};
            pose.Elbow[side] = {25, 0, 0};
        }
        return pose;
    };
    return ClipMaker("Skate", 2, true).Key(0, stance(-2)).Key(1, stance(2)).Key(2, stance(-2)).Make();
}

PowerClips Make() {
    PowerClips clips;
    clips.Cling = MakeCling();
    // Up and down share the same poses and differ only in the root's travel; left and right also
    // change the roll and the arm spread.
    clips.ClimbUp = Climb("ClimbUp", {0, 1, 0}, 0);
    clips.ClimbDown = Climb("ClimbDown", {0, -1, 0}, 0);
    clips.ClimbLeft = Climb("ClimbLeft", {-1, 0, 0}, -1);
    clips.ClimbRight = Climb("ClimbRight", {1, 0, 0}, 1);
    clips.OverTheTop = MakeOverTheTop();
    clips.RopeShot = MakeRopeShot();
    clips.RopeFlight = MakeRopeFlight();
    clips.RopeDrag = MakeRopeDrag();
    clips.RopeFail = MakeRopeFail();
    clips.TakeOff = MakeTakeOff();
    clips.Hover = MakeHover();
    clips.Fly = MakeFly();
    clips.FlySprint = MakeFlySprint();
    clips.Glide = MakeGlide();
    clips.SuperLand = MakeSuperLand();
    clips.Throw = MakeThrow();
    clips.Skate = MakeSkate();
    return clips;
}

}  // namespace

const PowerClips& Powers() {
    // A local static is initialised once, even when several threads call first, and the reference
    // stays valid until the program exits.
    static const PowerClips clips = Make();
    return clips;
}

}  // namespace Content::People
