#pragma once

#include "game/Game.h"

namespace Game {

class AnimationController;
class HitEntity;
namespace Character::Modes {
class CameraMode;
}
class Player;
class PlayerSetuperHelper;

namespace Weapons {
class WeaponController;
}

/// Where every part of the game finds the player: its body, motor and weapon holder, what enemies should attack,
/// its shared ragdoll, and whether it can see a target.
class PlayerManager final : public Component {
public:
    LayerMask PlayerSignlineMask;     ///< Layers that block the player's line of sight.
    float PlayerSignlineRadius = 50;  ///< Metres, the default length of a sight test.

    Ref<Game::Player> Player;
    Ref<Weapons::WeaponController> WeaponController;
    Ref<Game::AnimationController> AnimationController;

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<PlayerManager> Instance();

    /// The player's driver status in a vehicle, the status of its ragdoll, or the player itself.
    Ref<HitEntity> PlayerAsTarget() const;
    /// The ragdoll in use, made on first use.
    SceneObject* PlayerRagdoll();
    bool PlayerIsDefault() const { return Player && Player == defaultPlayer; }
    bool IsOriginalPlayer() const { return currPlayerInstance == defaultPlayerInstance; }
    bool IsGettingInOrOut() const;
    Ref<Game::Player> DefaulPlayer() const { return defaultPlayer; }

    /// Whether nothing blocks the line between the aim points of the player and the target.
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }
    bool OnPlayerSignline(const Transform& target) const;

    /// Finds the scene's player and wires it.
    void SetDefualtPlayer();
    /// Replaces the player by a copy of another model at the same place; the scene's own player waits, switched off.
    void SwitchPlayer(const SceneObject& newPlayerPrefab);
    /// Returns to the scene's own player.
    void ResetPlayer();
    Ref<PlayerSetuperHelper> GetDefaultHelper();

private:
    void OnCreate() override;
    static Vec3 AimPoint(const HitEntity& entity);
    /// The first steps of every switch: out of robot form and vehicles, ragdoll ended.
    void LeaveCurrentPlayer();
    void UseSetUp(PlayerSetuperHelper& helper);
    void ReplaceRagdoll(const Ref<const SceneObject>& ragdollTemplate);
    /// Keeps the camera's start mode of the scene's own player, once there is one to keep.
    void KeepDefaultCameraMode();

    static inline Ref<PlayerManager> instance;

    Ref<Game::Player> defaultPlayer;
    Ref<PlayerSetuperHelper> defaultHelper;
    Ref<SceneObject> defaultPlayerInstance, currPlayerInstance;
    Ref<SceneObject> defaultRagdollInstance, playerRagdollInstance;
    /// The start mode of the scene's own player. The camera rig may be built after this manager, so it is also kept
    /// at the first switch, before the new model's mode replaces it.
    Ref<Character::Modes::CameraMode> defaulCameraMode;
};

}  // namespace Game
