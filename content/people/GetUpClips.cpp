/*
 * Poses two one-shot clips that bring a lying body to its feet, and wires them into an animator
 * layer. Both clips have four keys: lying flat, propped up, low on bent knees, and the standing
 * pose, which they share so that they end alike. `GetUp` makes the pair on its first call and
 * keeps it, and `AddGetUpStates` takes the clips from there. One string names the clip, its state
 * and the bool that enters it, so a rename has to reach all three.
 */
#include "content/people/GetUpClips.h"

#include "content/people/Posing.h"

namespace Content::People {
namespace {

constexpr int Left = 0, Right = 1;
constexpr float Lying = -0.89f;  ///< Metres that the hips lie below their rest height.
constexpr float Length = 1.6f;   ///< Seconds of either clip.

Pose Standing() {
    Pose pose;
    for (int side : {Left, Right}) {
        pose.Shoulder[side] = {2, 0, 7};
        pose.Elbow[side] = {12, 0, 0};
        pose.Wrist[side] = {4, 0, 0};
    }
    const Vec3 ankles[2] = {RestAnkle(Left), RestAnkle(Right)};
    const float flat[2] = {0, 0};
    // The legs are set from the rest places of the ankles, not from angles as the arms are.
    PlaceFeet(pose, ankles, flat);
    return pose;
}

/// Both limbs of a pair at once.
void Both(Vec3 (&limb)[2], Vec3 angles) {
    limb[Left] = angles;
    // Only y changes sign between the sides: {75, 0, 6} turns both hips by the same numbers.
    limb[Right] = {angles.x, -angles.y, angles.z};
}

std::shared_ptr<AnimationClip> MakeFromBack() {
    Pose flat;
    flat.Hips = {0, Lying, 0};
    flat.HipsTurn = {-90, 0, 0};
    Both(flat.Shoulder, {10, 0, 25});
    Both(flat.Elbow, {15, 0, 0});
    Both(flat.Knee, {10, 0, 0});

    Pose sitting;
    sitting.Hips = {0, -0.84f, 0.04f};
    sitting.HipsTurn = {-25, 0, 0};
    sitting.Spine = {10, 0, 0};
    sitting.Chest = {10, 0, 0};
    Both(sitting.Shoulder, {-35, 0, 15});
    Both(sitting.Elbow, {5, 0, 0});
    Both(sitting.Hip, {75, 0, 6});
    Both(sitting.Knee, {70, 0, 0});

    Pose crouched;
    crouched.Hips = {0, -0.46f, 0.08f};
    crouched.HipsTurn = {30, 0, 0};
    crouched.Spine = {10, 0, 0};
    Both(crouched.Shoulder, {30, 0, 12});
    Both(crouched.Elbow, {40, 0, 0});
    Both(crouched.Hip, {110, 0, 8});
    Both(crouched.Knee, {125, 0, 0});
    Both(crouched.Ankle, {-20, 0, 0});

    ClipMaker clip("GetUpFromBack", Length, false);
    // The middle keys have fixed times, so `Length` must stay above 1.05 for the keys to remain in
    // order.
    clip.Key(0, flat).Key(0.5f, sitting).Key(1.05f, crouched).Key(Length, Standing());
    return clip.Make();
}

std::shared_ptr<AnimationClip> MakeFromChest() {
    Pose flat;
    flat.Hips = {0, Lying, 0};
    flat.HipsTurn = {90, 0, 0};
    Both(flat.Shoulder, {60, 0, 40});
    Both(flat.Elbow, {70, 0, 0});
    Both(flat.Knee, {5, 0, 0});

    Pose allFours;
    allFours.Hips = {0, -0.5f, -0.05f};
    allFours.HipsTurn = {75, 0, 0};
    allFours.Head = {-30, 0, 0};
    Both(allFours.Shoulder, {75, 0, 8});
    Both(allFours.Elbow, {5, 0, 0});
    Both(allFours.Hip, {80, 0, 4});
    Both(allFours.Knee, {95, 0, 0});

    Pose kneeling;
    kneeling.Hips = {0, -0.45f, 0};
    kneeling.HipsTurn = {25, 0, 0};
    Both(kneeling.Shoulder, {20, 0, 12});
    Both(kneeling.Elbow, {30, 0, 0});
    Both(kneeling.Hip, {105, 0, 8});
    Both(kneeling.Knee, {120, 0, 0});
    Both(kneeling.Ankle, {-20, 0, 0});

    ClipMaker clip("GetUpFromChest", Length, false);
    clip.Key(0, flat).Key(0.5f, allFours).Key(1.05f, kneeling).Key(Length, Standing());
    return clip.Make();
}

}  // namespace

const GetUpClips& GetUp() {
    static const GetUpClips clips{MakeFromBack(), MakeFromChest()};
    return clips;
}

void AddGetUpStates(AnimatorLayer& layer) {
    for (const auto& [state, clip] :
         {std::pair{"GetUpFromBack", GetUp().FromBack}, std::pair{"GetUpFromChest", GetUp().FromChest}}) {
        Transition& fall = layer.AddTransitionFromAnyState(state).When(state);
        // No blend, or the body would be seen passing from its previous pose into the lying one.
        fall.Duration = 0;
        Transition& done = layer.AddState(state, clip).AddTransition("Grounded");
        // The bool must be cleared before the clip ends, or "Grounded" would lead straight back
        // here.
        done.ExitTime = 1;
        done.Duration = 0.2f;
    }
}

}  // namespace Content::People
