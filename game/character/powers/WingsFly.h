#pragma once

#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Spreads the wings while the body flies and sweeps them back while it sprints, by handing the body's flight
/// parameters to the wings' own animator every frame.
class WingsFly final : public Component {
public:
    Ref<Animator> MainAnimator;   ///< The body's.
    Ref<Animator> WingsAnimator;  ///< The wings'.

private:
    void OnFrame() override;
};

/// Keeps a wing rigid on a ragdoll: the pose it had when the ragdoll started is put back after every frame.
class RagdollWingsHelper final : public Component {
public:
    Vec3 IniPos;
    Quat IniRot = NoRotation;

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
};

/// A cape of a few stiff panels hung from the shoulders, each swinging on a damped spring: it streams back in the
/// wind of running and flying and settles when the body stands.
class Cloak final : public Component {
public:
    std::vector<Ref<Transform>> Panels;  ///< From the shoulders down, each the child of the one above.
    float Stiffness = 60;                ///< Per second squared, of the swing back to hanging.
    float Damping = 8;                   ///< Per second.
    float Drag = 6;                      ///< Degrees of lift for each metre a second of the body's speed.
    float MaxLift = 80;                  ///< Degrees, of the top panel.

    /// Hangs straight down at rest again.
    void Settle();

private:
    void OnEnable() override { Settle(); }
    void OnFrame() override;

    Vec3 lastPosition;
    bool hasLast = false;
    std::vector<float> angles, speeds;  ///< Degrees and degrees a second of each panel's lift.
};

/// Restarts the cloak cleanly a few frames after the body is switched on or moved at once, so that it does not
/// swing in from where the body was before.
class CloakResetter final : public Component {
public:
    bool DebugLog = false;
    Ref<Game::Cloak> cloak;  ///< The own one when not set.
    int Frames = 1;

private:
    void OnEnable() override;
    void OnFrame() override;

    int framesToWait = 0;
    bool reseted = false;
};

/// A volume round a building's inside: a player who enters is put back onto open ground nearby.
class DontGoTrowBuilding final : public Component {
public:
    static constexpr int MaxTries = 131;
    static constexpr float StandingHeight = 1;  ///< Metres above the ground of the room a body needs to stand.
    static constexpr float StandingRadius = 0.4f;

private:
    void OnTriggerEnter(Collider& other) override;
    static bool RoomToStand(Vec3 ground, const Transform& body);
};

}  // namespace Game
