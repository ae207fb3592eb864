#include "content/people/Posing.h"

#include "content/people/Rig.h"

namespace Content::People {
namespace {

constexpr int Left = 0, Right = 1;
const char* const Shoulders[] = {Bone::LeftArm, Bone::RightArm};
const char* const Elbows[] = {Bone::LeftForearm, Bone::RightForearm};
const char* const Wrists[] = {Bone::LeftHand, Bone::RightHand};
const char* const Hips[] = {Bone::LeftThigh, Bone::RightThigh};
const char* const Knees[] = {Bone::LeftShin, Bone::RightShin};
const char* const Ankles[] = {Bone::LeftFoot, Bone::RightFoot};
const char* const ToeBones[] = {Bone::LeftToes, Bone::RightToes};

float Mirror(int side) {
    return side == Left ? -1.0f : 1.0f;
}

/// Pitch (positive tips forward), yaw, roll for a trunk bone.
Quat Trunk(Vec3 degrees) {
    return FromEuler(degrees.x, degrees.y, degrees.z);
}

/// A limb that hangs down at rest: positive x swings it forward, positive z spreads it outwards.
Quat Hanging(Vec3 degrees, int side) {
    return FromEuler(-degrees.x, degrees.y * Mirror(side), degrees.z * Mirror(side));
}

/// A rotation from the columns of its basis.
Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
    return glm::quat_cast(Mat3(right, up, forward));
}

/// The bone that hangs from `from` to `to`, with its front towards `front`.
Quat HangingFrom(Vec3 from, Vec3 to, Vec3 front) {
    const Vec3 up = Normalized(from - to);
    const Vec3 forward = Normalized(front - up * Dot(front, up));
    return FromBasis(Cross(up, forward), up, forward);
}

/// An angle from a cosine that rounding may have pushed past one.
float SafeAcos(float cosine) {
    return std::acos(Clamp(cosine, -1.0f, 1.0f));
}

}  // namespace

Vec3 RestAnkle(int side) {
    return RestPosition(Ankles[side]);
}

void PlaceFeet(Pose& pose, const Vec3 (&ankle)[2], const float (&soleTilt)[2]) {
    const Quat hips = Trunk(pose.HipsTurn);
    const Vec3 hipsAt = RestPosition(Bone::Hips) + pose.Hips;
    for (int side : {Left, Right}) {
        const Vec3 joint = hipsAt + hips * (RestPosition(Hips[side]) - RestPosition(Bone::Hips));
        const float thigh = Limb::Thigh, shin = Limb::Shin;
        const Vec3 reach = ankle[side] - joint;
        const float distance = Clamp(Length(reach), 0.12f, thigh + shin - 0.0005f);
        const Vec3 along = Normalized(reach);
        const Vec3 ahead = Normalized(Axis::Forward - along * Dot(Axis::Forward, along));
        const float atHip = SafeAcos((thigh * thigh + distance * distance - shin * shin) / (2 * thigh * distance));
        const Vec3 thighDirection = along * std::cos(atHip) + ahead * std::sin(atHip);
        const Vec3 knee = joint + thighDirection * thigh;
        const Vec3 foot = joint + along * distance;
        const Quat thighTurn = HangingFrom(joint, knee, ahead);
        const Quat shinTurn = HangingFrom(knee, foot, ahead);
        const Quat soleTurn = FromEuler(soleTilt[side], 0, 0);
        pose.Leg[side][0] = Inverse(hips) * thighTurn;
        pose.Leg[side][1] = Inverse(thighTurn) * shinTurn;
        pose.Leg[side][2] = Inverse(shinTurn) * soleTurn;
    }
}

ClipMaker::ClipMaker(std::string name, float length, bool loop) : clip(std::make_shared<AnimationClip>()) {
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Loop = loop;
}

ClipMaker& ClipMaker::Key(float seconds, const Pose& pose) {
    const auto add = [&](const char* bone, Quat rotation) {
        clip->Curves(bone).Rotation.push_back({seconds, rotation});
    };
    clip->Curves(Bone::Hips).Position.push_back({seconds, RestPosition(Bone::Hips) + pose.Hips});
    add(Bone::Hips, Trunk(pose.HipsTurn));
    add(Bone::Spine, Trunk(pose.Spine));
    add(Bone::Chest, Trunk(pose.Chest));
    add(Bone::Neck, Trunk(pose.Neck));
    add(Bone::Head, Trunk(pose.Head));
    for (int side : {Left, Right}) {
        add(Shoulders[side], Hanging(pose.Shoulder[side], side));
        add(Elbows[side], Hanging(pose.Elbow[side], side));
        add(Wrists[side], Hanging(pose.Wrist[side], side));
        const auto& leg = pose.Leg[side];
        add(Hips[side], leg[0].value_or(Hanging(pose.Hip[side], side)));
        add(Knees[side], leg[1].value_or(FromEuler(pose.Knee[side].x, 0, 0)));
        add(Ankles[side], leg[2].value_or(FromEuler(-pose.Ankle[side].x, 0, 0)));
        add(ToeBones[side], FromEuler(-pose.Toes[side].x, 0, 0));
    }
    return *this;
}

ClipMaker& ClipMaker::Root(float seconds, Vec3 travel) {
    clip->RootPosition.push_back({seconds, travel});
    return *this;
}

ClipMaker& ClipMaker::Event(float seconds, std::string name) {
    clip->Events.push_back({.Time = seconds, .Name = std::move(name)});
    return *this;
}

std::shared_ptr<AnimationClip> ClipMaker::Make() {
    return clip;
}

namespace {

/// Where a foot is at one moment of a cycle, in the model's space.
struct FootAt {
    Vec3 Ankle;
    float Tilt = 0;  ///< Degrees; positive points the toes down.
    float Toes = 0;  ///< Degrees that the toes bend up to stay flat on the ground.
};

/// The heel and the ball of a flat foot, from its ankle.
const Vec3 Heel{0, -Limb::AnkleHeight, -Limb::HeelBack};
const Vec3 Ball{0, 0.02f - Limb::AnkleHeight, Limb::BallForward};

/// A planted foot: it lands on its heel, lies flat, and peels off over its ball while the ground slides back under
/// the body. `w` runs through the stance from 0 to 1.
FootAt Planted(const Gait& gait, int side, float w) {
    const Vec2 way = Normalized(gait.Direction);
    const Vec3 travel{way.x, 0, way.y};
    const float stretch = gait.Speed * gait.Cycle * gait.Stance;
    const Vec3 ground =
        Vec3(RestAnkle(side).x + Mirror(side) * gait.Spread, 0, 0) + travel * (stretch * (0.5f - w) + gait.Centre);
    FootAt foot;
    if (w < 0.15f && gait.HeelStrike > 0) {
        foot.Tilt = -gait.HeelStrike * Square(1 - w / 0.15f);
        const Vec3 heel = ground + Vec3(0, 0, Heel.z);
        foot.Ankle = heel - FromEuler(foot.Tilt, 0, 0) * Heel;
    } else if (w > 0.6f && gait.ToeOff > 0) {
        foot.Tilt = gait.ToeOff * std::pow((w - 0.6f) / 0.4f, 1.5f);
        foot.Toes = foot.Tilt;
        const Vec3 ball = ground + Vec3(0, Ball.y + Limb::AnkleHeight, Ball.z);
        foot.Ankle = ball - FromEuler(foot.Tilt, 0, 0) * Ball;
    } else {
        foot.Ankle = ground + Vec3(0, Limb::AnkleHeight, 0);
    }
    return foot;
}

FootAt FootInCycle(const Gait& gait, int side, float phase) {
    if (phase < gait.Stance) return Planted(gait, side, phase / gait.Stance);
    const float w = (phase - gait.Stance) / (1 - gait.Stance);
    const FootAt from = Planted(gait, side, 1), to = Planted(gait, side, 0);
    const float ease = SmoothStep(0, 1, w);
    FootAt foot;
    foot.Ankle = LerpUnclamped(from.Ankle, to.Ankle, ease);
    foot.Ankle.y += gait.Lift * std::sin(Pi * w);
    const float kick = gait.HeelKick * std::sin(Pi * w) * Square(1 - w);
    foot.Ankle += Vec3(0, 1.4f * kick, -kick);
    foot.Tilt = LerpUnclamped(from.Tilt, to.Tilt, ease) + 15 * std::sin(Pi * w) * (1 - w);
    foot.Toes = from.Toes * (1 - ease);
    return foot;
}

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

std::shared_ptr<AnimationClip> MakeGait(std::string name, const Gait& gait, const Pose& base) {
    constexpr int Samples = 24;
    ClipMaker maker(std::move(name), gait.Cycle, true);
    for (int sample = 0; sample <= Samples; ++sample) {
        const float t = float(sample) / float(Samples);
        const float phase[2] = {Fraction(t), Fraction(t + 0.5f)};
        // Both feet are at mid-stance twice a cycle; the hips ride high (walking) or low (running) there.
        const float overStance = std::cos(4 * Pi * (t - gait.Stance / 2));
        const float swing = std::cos(2 * Pi * phase[Left]);  // +1 with the left foot forward.
        Pose pose = base;
        pose.Hips += Vec3(0, -gait.HipsDrop + gait.Bob * overStance, 0);
        pose.HipsTurn += Vec3(gait.Lean * 0.4f, gait.PelvisYaw * swing, 2 * overStance * Mirror(phase[Left] < 0.5f));
        pose.Spine += Vec3(gait.Lean * 0.3f, -gait.PelvisYaw * 0.6f * swing, 0);
        pose.Chest += Vec3(gait.Lean * 0.3f, -gait.PelvisYaw * 0.8f * swing, 0);
        pose.Neck += Vec3(-gait.Lean * 0.4f, gait.PelvisYaw * 0.2f * swing, 0);
        pose.Head += Vec3(-gait.Lean * 0.5f, gait.PelvisYaw * 0.2f * swing, 0);
        for (int side : {Left, Right}) {
            // Each arm swings with the opposite leg, a little behind it.
            const float arm = -std::cos(2 * Pi * (phase[side] - 0.05f));
            pose.Shoulder[side] += Vec3(gait.ArmForward + gait.ArmSwing * arm, 0, 6);
            pose.Elbow[side] += Vec3(gait.Elbow + gait.ElbowSwing * std::max(arm, 0.0f), 0, 0);
            pose.Wrist[side] += Vec3(5, 0, 0);
        }
        Vec3 ankles[2];
        float tilts[2];
        for (int side : {Left, Right}) {
            const FootAt foot = FootInCycle(gait, side, phase[side]);
            ankles[side] = foot.Ankle;
            tilts[side] = foot.Tilt;
            pose.Toes[side] = {foot.Toes, 0, 0};
        }
        PlaceFeet(pose, ankles, tilts);
        maker.Key(t * gait.Cycle, pose);
    }
    const Vec2 way = Normalized(gait.Direction);
    maker.Root(0, Vec3(0)).Root(gait.Cycle, Vec3(way.x, 0, way.y) * gait.Speed * gait.Cycle);
    return maker.Make();
}

}  // namespace Content::People
