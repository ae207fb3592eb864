#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game {

/// A head gesture: the camera holds its place and swings to and fro, then rejoins its mode during the fade-out.
class Gesture : public CameraEffect {
public:
    float Angle = 1;   ///< Degrees of the swing.
    float Speed = 10;  ///< Radians of the swing's phase a second.

protected:
    void OnPlay() override;
    void OnUpdate() override;
    /// Turns the camera by `offset` degrees about the gesture's own axis.
    virtual void Swing(float offset) = 0;

    Vec3 diff;  ///< The rotation offset added last frame.
    float size = 0;
    Vec3 origPos;
    Vec3 currPos;
};

/// A nod: the pitch of the world rotation swings.
class Yes final : public Gesture {
private:
    void Swing(float offset) override;
};

/// A head shake: the yaw of the local rotation swings.
class No final : public Gesture {
private:
    void Swing(float offset) override;
};

}  // namespace Game
