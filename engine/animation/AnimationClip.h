#pragma once

#include <string>
#include <vector>

#include "engine/math/Rotation.h"

namespace Engine {

template <class Value>
struct Keyframe {
    float Time;  ///< Seconds from the start of the clip; keys come in order of time.
    Value Level;
};

/// How one bone moves in a clip, in its parent's space. A channel without keys leaves that part of the pose alone.
struct BoneCurves {
    std::string Bone;  ///< The bone's object name; empty for the animator's own object.
    std::vector<Keyframe<Vec3>> Position;
    std::vector<Keyframe<Quat>> Rotation;
    std::vector<Keyframe<Vec3>> Scale;
};

/// A moment in a clip at which components of the animated object are called by name.
struct ClipEvent {
    float Time = 0;  ///< Seconds from the start of the clip.
    std::string Name;
    float Float = 0;
    int Int = 0;
    std::string Text;
};

/// How far the root travels over a stretch of a clip: the position in the space the root faced when the stretch
/// began, and the turn over it.
struct RootDelta {
    Vec3 Position;
    Quat Rotation = NoRotation;

    /// This stretch followed by `next`.
    RootDelta Then(const RootDelta& next) const {
        return {Position + Rotation * next.Position, Rotation * next.Rotation};
    }
    RootDelta Inverse() const;
};

/// Key-framed motion of a set of bones, made by code. Root motion is given apart from the bones: where the character
/// has gone since the clip began, in the space of the animated object as it stood at the start.
struct AnimationClip {
    std::string Name;
    float Length = 1;  ///< Seconds.
    bool Loop = false;
    std::vector<BoneCurves> Bones;
    std::vector<Keyframe<Vec3>> RootPosition;
    std::vector<Keyframe<Quat>> RootRotation;
    std::vector<ClipEvent> Events;

    /// The curves of that bone, added when there are none yet.
    BoneCurves& Curves(const std::string& bone);

    /// Seconds into the clip at a normalised time: the loop repeats, and a clip that does not loop holds its ends.
    float TimeAt(float normalizedTime) const;

    /// The root's travel from one normalised time to another, over as many passes as lie between them. Going back in
    /// time gives the reverse travel.
    RootDelta RootMotion(float fromNormalized, float toNormalized) const;
};

Vec3 Sample(const std::vector<Keyframe<Vec3>>& keys, float time);
Quat Sample(const std::vector<Keyframe<Quat>>& keys, float time);

}  // namespace Engine
