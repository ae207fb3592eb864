#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/Content.h"
#include "engine/animation/AnimationClip.h"

/// Tools for key-framing the rig by hand: poses by joint angles, legs placed by their feet, and walking cycles whose
/// planted feet keep still on the ground.
namespace Content::People {

/// Degrees of flexion as an animator thinks of them: positive swings a limb forward or bends a joint the way it bends.
struct Pose {
    Vec3 Hips;                      ///< Offset of the hips from rest, in the model's space.
    Vec3 HipsTurn;                  ///< Pitch (positive tips forward), yaw, roll, in degrees.
    Vec3 Spine, Chest, Neck, Head;  ///< The same, each relative to its parent.
    /// Left then right. Shoulder: x raises the arm forward, z spreads it out from the side, y twists.
    Vec3 Shoulder[2], Elbow[2], Wrist[2];
    /// Hip: x lifts the thigh forward, z spreads it out. Knee: x bends. Ankle: x lifts the toes. Toes: x bends up.
    Vec3 Hip[2], Knee[2], Ankle[2], Toes[2];
    /// Set by `PlaceFeet`: the local rotations of thigh, shin and foot, which then replace the angles above.
    std::optional<Quat> Leg[2][3];
};

/// Sets the legs of `pose` so that each ankle reaches `ankle[side]` (model space, where the model's origin is the
/// ground under the hips) with its sole pitched by `soleTilt` degrees (positive points the toes down), knees ahead.
void PlaceFeet(Pose& pose, const Vec3 (&ankle)[2], const float (&soleTilt)[2]);

/// Where each ankle rests, in the model's space.
Vec3 RestAnkle(int side);

/// Builds a clip from poses at given seconds, with the root travelling by `rootKeys`.
class ClipMaker {
public:
    ClipMaker(std::string name, float length, bool loop);

    ClipMaker& Key(float seconds, const Pose& pose);
    ClipMaker& Root(float seconds, Vec3 travel);
    ClipMaker& Event(float seconds, std::string name);

    std::shared_ptr<AnimationClip> Make();

private:
    std::shared_ptr<AnimationClip> clip;
};

/// A walking or running cycle.
struct Gait {
    float Cycle = 1;         ///< Seconds of two steps.
    float Speed = 0;         ///< Metres a second that the root travels.
    Vec2 Direction{0, 1};    ///< Of travel in the body's ground plane: x right, y forward.
    float Stance = 0.6f;     ///< Share of the cycle that a foot spends on the ground.
    float Lift = 0.1f;       ///< Metres that a swinging ankle rises above its path.
    float HipsDrop = 0.04f;  ///< Metres below rest that the hips ride.
    float Bob = 0.02f;       ///< Metres; positive rides high over the planted foot (walking), negative low (running).
    float Lean = 3;          ///< Degrees forward.
    float PelvisYaw = 4;     ///< Degrees either way; the chest turns against it.
    float ArmSwing = 20;     ///< Degrees either way from the arm's mean.
    float ArmForward = 0;    ///< The arm's mean, in degrees forward.
    float Elbow = 15;        ///< Degrees of bend, and more as the arm swings forward.
    float ElbowSwing = 15;
    float HeelStrike = 12;  ///< Degrees that the toes point up when the heel lands.
    float ToeOff = 30;      ///< Degrees that the heel has risen when the toes leave.
    float Spread = 0;       ///< Metres that each foot stands out from under its hip.
    float Centre = 0.03f;   ///< Metres ahead of the hip that the planted stretch is centred.
    float HeelKick = 0;     ///< Metres that a running foot swings up behind before it comes through.
};

/// One cycle of `gait` as a looping clip. The planted foot stays where it landed while the root moves on.
std::shared_ptr<AnimationClip> MakeGait(std::string name, const Gait& gait, const Pose& base = {});

}  // namespace Content::People
