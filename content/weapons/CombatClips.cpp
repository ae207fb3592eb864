#include "content/weapons/CombatClips.h"

#include "content/people/Posing.h"

namespace Content::Weapons {
namespace {

using People::ClipMaker;
using People::Pose;
constexpr int Left = 0, Right = 1;

Pose Relaxed() {
    Pose pose;
    for (int side : {Left, Right}) {
        pose.Shoulder[side] = {2, 0, 7};
        pose.Elbow[side] = {12, 0, 0};
        pose.Wrist[side] = {4, 0, 0};
    }
    return pose;
}

/// The right arm straight out at the target, the left hanging; the chest turned a little into the shot.
Pose PistolAim(float recoil = 0) {
    Pose pose = Relaxed();
    pose.Chest = {0, 12, 0};
    pose.Shoulder[Right] = {84 + recoil * 10, -8, 6};
    pose.Elbow[Right] = {6 + recoil * 14, 0, 0};
    pose.Wrist[Right] = {-recoil * 18, 0, 0};
    pose.Shoulder[Left] = {12, 0, 10};
    pose.Elbow[Left] = {30, 0, 0};
    return pose;
}

/// The rifle at the shoulder: the right forearm level, the left hand reaching for the fore-grip.
Pose RifleAim(float recoil = 0) {
    Pose pose = Relaxed();
    pose.Spine = {2, 0, 0};
    pose.Chest = {-recoil * 4, 4, 0};
    pose.Shoulder[Right] = {40 - recoil * 6, -6, 12};
    pose.Elbow[Right] = {52 + recoil * 6, 0, 0};
    pose.Wrist[Right] = {-4, 0, 0};
    pose.Shoulder[Left] = {62, -24, -18};
    pose.Elbow[Left] = {38, 0, 0};
    return pose;
}

std::shared_ptr<AnimationClip> Hold(const char* name, const Pose& pose) {
    ClipMaker clip(name, 1, true);
    Pose breathe = pose;
    breathe.Chest.x -= 1;
    return clip.Key(0, pose).Key(0.5f, breathe).Key(1, pose).Make();
}

/// A kick of the gun at the start of the second, settled again by a third of it.
template <class PoseOf>
std::shared_ptr<AnimationClip> Shoot(const char* name, PoseOf poseOf) {
    ClipMaker clip(name, 1, true);
    return clip.Key(0, poseOf(0)).Key(0.06f, poseOf(1)).Key(0.3f, poseOf(0.1f)).Key(1, poseOf(0)).Make();
}

std::shared_ptr<AnimationClip> PistolReload() {
    Pose lowered = PistolAim();
    lowered.Shoulder[Right] = {40, -20, 4};
    lowered.Elbow[Right] = {70, 0, 0};
    Pose fetch = lowered;
    fetch.Shoulder[Left] = {20, 0, -5};
    fetch.Elbow[Left] = {60, 0, 0};
    Pose push = lowered;
    push.Shoulder[Left] = {38, -18, -14};
    push.Elbow[Left] = {78, 0, 0};
    ClipMaker clip("PistolReload", 1, false);
    return clip.Key(0, PistolAim()).Key(0.2f, lowered).Key(0.45f, fetch).Key(0.7f, push).Key(1, PistolAim()).Make();
}

std::shared_ptr<AnimationClip> RifleReload() {
    Pose tilted = RifleAim();
    tilted.Shoulder[Right] = {20, 10, 20};
    tilted.Elbow[Right] = {80, 0, 0};
    tilted.Chest = {6, 8, 0};
    Pose fetch = tilted;
    fetch.Shoulder[Left] = {10, 0, 0};
    fetch.Elbow[Left] = {70, 0, 0};
    ClipMaker clip("RifleReload", 1, false);
    return clip.Key(0, RifleAim()).Key(0.2f, tilted).Key(0.5f, fetch).Key(0.75f, tilted).Key(1, RifleAim()).Make();
}

/// A guard with both fists up, then one arm thrown straight out and drawn back.
std::shared_ptr<AnimationClip> Punch(const char* name, int side) {
    Pose guard = Relaxed();
    for (int s : {Left, Right}) {
        guard.Shoulder[s] = {45, -10, 8};
        guard.Elbow[s] = {110, 0, 0};
    }
    Pose windUp = guard;
    windUp.Chest = {0, side == Right ? -10.0f : 10.0f, 0};
    Pose strike = guard;
    strike.Chest = {4, side == Right ? 22.0f : -22.0f, 0};
    strike.Shoulder[side] = {86, side == Right ? -12.0f : -12.0f, 4};
    strike.Elbow[side] = {4, 0, 0};
    const float length = BlowLength::Punch;
    ClipMaker clip(name, length, false);
    return clip.Key(0, guard)
        .Key(length * 0.2f, windUp)
        .Key(length * 0.4f, strike)
        .Key(length * 0.6f, strike)
        .Key(length, guard)
        .Make();
}

/// Both hands on the bat over the right shoulder, then a swing across the body.
std::shared_ptr<AnimationClip> BatSwing() {
    Pose raised = Relaxed();
    raised.Chest = {0, -30, 0};
    raised.Shoulder[Right] = {70, 30, 40};
    raised.Elbow[Right] = {100, 0, 0};
    raised.Shoulder[Left] = {90, -10, -20};
    raised.Elbow[Left] = {90, 0, 0};
    Pose through = Relaxed();
    through.Chest = {6, 40, 0};
    through.Shoulder[Right] = {80, -20, -10};
    through.Elbow[Right] = {10, 0, 0};
    through.Shoulder[Left] = {80, -40, -30};
    through.Elbow[Left] = {20, 0, 0};
    const float length = BlowLength::BatSwing;
    ClipMaker clip("BatSwing", length, false);
    return clip.Key(0, Relaxed())
        .Key(length * 0.3f, raised)
        .Key(length * 0.55f, through)
        .Key(length * 0.7f, through)
        .Key(length, Relaxed())
        .Make();
}

/// The blade drawn back at the hip and driven forward.
std::shared_ptr<AnimationClip> BladeStab() {
    Pose back = Relaxed();
    back.Chest = {0, -12, 0};
    back.Shoulder[Right] = {-10, 0, 15};
    back.Elbow[Right] = {90, 0, 0};
    Pose thrust = Relaxed();
    thrust.Chest = {5, 18, 0};
    thrust.Shoulder[Right] = {75, -10, 5};
    thrust.Elbow[Right] = {15, 0, 0};
    const float length = BlowLength::BladeStab;
    ClipMaker clip("BladeStab", length, false);
    return clip.Key(0, Relaxed())
        .Key(length * 0.25f, back)
        .Key(length * 0.45f, thrust)
        .Key(length * 0.6f, thrust)
        .Key(length, Relaxed())
        .Make();
}

/// The right knee drawn up, the leg driven out at the target at half a second, held, and brought down; the body leans
/// back over the standing leg and the arms swing out for balance.
std::shared_ptr<AnimationClip> SuperKick() {
    Pose ready = Relaxed();
    for (int s : {Left, Right}) {
        ready.Shoulder[s] = {40, -10, 10};
        ready.Elbow[s] = {100, 0, 0};
    }
    ready.Knee[Left] = {10, 0, 0};
    Pose chamber = ready;
    chamber.Spine = {-8, 0, 0};
    chamber.Hip[Right] = {85, 0, 0};
    chamber.Knee[Right] = {110, 0, 0};
    chamber.Knee[Left] = {18, 0, 0};
    Pose strike = chamber;
    strike.Spine = {-18, 0, 0};
    strike.Chest = {-6, 0, 0};
    strike.Hip[Right] = {100, 0, 0};
    strike.Knee[Right] = {4, 0, 0};
    strike.Ankle[Right] = {-20, 0, 0};
    strike.Shoulder[Left] = {30, 0, 60};
    strike.Shoulder[Right] = {20, 0, 55};
    strike.Elbow[Left] = strike.Elbow[Right] = {20, 0, 0};
    const float length = BlowLength::SuperKick;
    ClipMaker clip("SuperKick", length, false);
    return clip.Key(0, Relaxed())
        .Key(length * 0.25f, ready)
        .Key(length * 0.42f, chamber)
        .Key(length * 0.55f, strike)
        .Key(length * 0.72f, strike)
        .Key(length, Relaxed())
        .Make();
}

CombatClips MakeClips() {
    CombatClips clips;
    clips.PistolAim = Hold("PistolAim", PistolAim());
    clips.PistolShoot = Shoot("PistolShoot", [](float k) { return PistolAim(k); });
    clips.PistolReload = PistolReload();
    clips.RifleAim = Hold("RifleAim", RifleAim());
    clips.RifleShoot = Shoot("RifleShoot", [](float k) { return RifleAim(k); });
    clips.RifleReload = RifleReload();
    clips.PunchLeft = Punch("PunchLeft", Left);
    clips.PunchRight = Punch("PunchRight", Right);
    clips.BatSwing = BatSwing();
    clips.BladeStab = BladeStab();
    clips.SuperKick = SuperKick();
    return clips;
}

}  // namespace

const CombatClips& Combat() {
    static const CombatClips clips = MakeClips();
    return clips;
}

}  // namespace Content::Weapons
