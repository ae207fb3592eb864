#pragma once

#include "game/Game.h"
#include "game/character/powers/Cloak.h"

namespace Engine {
class Animator;
class MeshRenderer;
}  // namespace Engine

namespace Game {

/// Spreads the wings while the body flies and sweeps them back while it sprints, by handing the body's flight
/// parameters to the wings' own animator every frame. Folded away, a wing shrinks to nothing, and its feathers are
/// not drawn at all.
class WingsFly final : public Component {
public:
    /// The size at or below which a wing counts as folded away.
    static constexpr float FoldedSize = 0.02f;

    Ref<Animator> MainAnimator;               ///< The body's.
    Ref<Animator> WingsAnimator;              ///< The wings'.
    std::vector<Ref<Transform>> Wings;        ///< The objects that the wings' animator grows and shrinks.
    std::vector<Ref<MeshRenderer>> Feathers;  ///< What draws them.

private:
    void OnFrame() override;
    void OnAfterFrame() override;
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
