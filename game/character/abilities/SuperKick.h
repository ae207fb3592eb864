#pragma once

#include <string_view>

#include "game/Game.h"
#include "game/weapons/explosions/ForceMultipliers.h"

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine

namespace Game {
class AnimationController;
class HitEntity;
class Player;
}  // namespace Game

namespace Game::Character {

/// The player's super kick. It sits on a trigger volume in front of the player's body: while something kickable stays
/// in it, close, and the player stands on the ground with stamina enough, the kick button shows. A press plays the
/// ability animation and, a moment later, kicks the target: people and NPCs are hurt, knocked down and thrown, and
/// ragdolls, cars, zombies and props are pushed, each kind by its own multiplier.
class SuperKick final : public Component {
public:
    static constexpr std::string_view SuperKickAxisName = "SuperKick";  ///< The button's virtual name.
    static constexpr float MaxKickDistance = 5;                         ///< Metres from the player to the target.
    static constexpr float KickCooldown = 3;                            ///< Seconds between kicks.

    /// A kick is under way; the player cannot get into a vehicle meanwhile.
    static inline bool isInKickState = false;

    Ref<SceneObject> SuperKickButton;     ///< Shown exactly while a kick is possible.
    float TimeOffsetForAnimation = 0.5f;  ///< Seconds from the press to the blow.
    float kickDamage = 100;
    float HorizontalPushForce = 700;  ///< Along the kicker's forward vector.
    float VerticalPushForce = 250;    ///< Along the kicker's up vector.
    bool IgnoreMass = true;           ///< Scales the push by the pushed body's mass, so light and heavy fly alike.
    int staminaForKick = 50;
    ForceMultipliers multipliers;

    /// All the conditions of a kick hold now.
    bool KickConditions() const;
    /// Drops the target, ends a kick under way and hides the button.
    void Reset();
    /// The blow itself, `TimeOffsetForAnimation` after the press.
    void Kick();
    /// Throws the body forward and up from the kicker, scaled by `multiplier`.
    void Push(RigidBody& body, float multiplier);

    const Ref<SceneObject>& Target() const { return lastTarget; }
    float Cooldown() const { return kickTimer; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { Reset(); }

    void StartKick();
    void DropTarget();
    /// The cases of the blow; whichever ends it, the kick state is cleared after.
    void KickTarget(SceneObject& target);
    bool KickZombie(SceneObject& target);
    bool KickHuman(SceneObject& target, bool killed);
    bool KickNpc(SceneObject& target);
    bool KickBody(SceneObject& target);
    bool KickVehicle(SceneObject& target);
    bool KickProp(SceneObject& target);
    Vec3 KickerForward() const;
    Vec3 KickerPosition() const;
    void PlaySound(int kind) const;

    Ref<SceneObject> lastTarget;
    Vec3 hitPosition;
    float distance = 0;
    float currentMultipler = 1;  ///< Kept from one kick to the next.
    float kickTimer = 0;         ///< Seconds of cooldown left; counts down every physics step.
    bool isAbleToKick = false;   ///< A target is held.
    bool isGrounded = false, isEnoughStamina = false, isEnoughClose = false;
    Ref<AnimationController> animationController;
    Ref<Game::Player> player;
};

}  // namespace Game::Character
