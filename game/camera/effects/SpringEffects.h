#pragma once

#include "game/camera/effects/CameraEffect.h"
#include "game/camera/effects/Spring.h"

namespace Game {

/// An effect that moves the camera by a spring that starts displaced and rings down. The spring values are set on
/// the component; a spring without positive mass stays where it starts.
class SpringEffect : public CameraEffect {
public:
    float Mass = 1;
    float Distance = 0;  ///< The spring's displacement at the start.
    float Strength = 0;  ///< The spring's constant.
    float Damping = 0;

protected:
    void OnPlay() override { spring.Setup(Mass, Distance, Strength, Damping); }
    /// The spring's displacement under the envelope: whole while full, eased in and out over the fades.
    float Weight() const;

    Spring spring;
};

/// A blast: the camera shakes and is pushed towards the blast point.
class ExplosionCFX final : public SpringEffect {
public:
    Vec3 position;   ///< The blast point, set before play.
    float Size = 1;  ///< Degrees of the shake.
    float Speed = 10;

private:
    void OnPlay() override;
    void OnUpdate() override;

    float size = 0;
    Vec3 v0;    ///< Unit direction from the camera to the blast.
    Vec3 diff;  ///< The rotation offset added last frame.
};

/// The dip of a hard landing: the harder the landing, the deeper, up to 2 m from 10 m/s on.
class Fall final : public SpringEffect {
public:
    float Force = 0;           ///< Velocity added to the spring in each of the first frames.
    int ForceFrames = 0;       ///< How many frames get `Force`.
    float ImpactVelocity = 0;  ///< Metres a second of the landing, set before play.

private:
    void OnPlay() override;
    void OnUpdate() override;

    int frameCounter = 0;
    float DistanceMax = 0;  ///< Metres the camera may dip at most for this landing.
};

/// A bounce along world up, for stomps.
class Stomp final : public SpringEffect {
private:
    void OnUpdate() override;
};

}  // namespace Game
