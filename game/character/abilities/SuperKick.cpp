/*
 * Finds a target through a trigger volume, checks whether a kick is possible, and lands the blow a
 * moment after the button press. OnTriggerStay picks the target, the physics step keeps its
 * distance, the ground check and the cooldown up to date, and OnFrame reads the button. StartKick
 * pays the stamina and schedules Kick, which looks at the target again when the blow lands.
 * KickTarget then offers it to one handler after another until one accepts it, and most handlers
 * end in Push, which applies the force.
 */
#include "game/character/abilities/SuperKick.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/camera/input/panels/Controls.h"
#include "game/character/body/Human.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/npc/zombie/ZombieHealth.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"

namespace Game::Character {

namespace {

constexpr AnimatorKey DoAbilityHash{"DoAbility"};

/// Whether a collider in the kick volume is something a kick can act on: a body, a person, a zombie or a prop, and
/// neither a trigger nor a part of the kicker.
bool Kickable(const Collider& collider, const Player* kicker) {
    if (collider.IsTrigger()) return false;
    if (kicker && collider.GetTransform().IsWithin(kicker->GetTransform())) return false;
    // A prop is looked for on the collider's own object only, as KickProp does, while persons and
    // zombies may sit on a parent.
    return collider.AttachedBody() || collider.FindInParents<HitEntity>() ||
           collider.FindInParents<Enemy::ZombieHealth>() || collider.Find<PseudoDynamicObject>();
}

}  // namespace

void SuperKick::OnEnable() {
    animationController = FindInParents<AnimationController>();
    // Without a player manager the player stays as it was. While it is null, KickConditions
    // refuses each kick.
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) player = players->Player;
}

// The timer must be below zero, so a kick is still refused at exactly 0. StartKick relies on the
// player check made here and uses the player without testing it again.
bool SuperKick::KickConditions() const {
    // The player's body must be the one in play, and not on its way into a car.
    return isAbleToKick && isGrounded && isEnoughStamina && isEnoughClose && player && !player->MoveToCar &&
           player->IsEnabled() && player->GetObject().IsActive() && IsEnabled() && GetObject().IsActive() &&
           kickTimer < 0;
}

void SuperKick::OnFrame() {
    if (SuperKickButton) SuperKickButton->SetActive(KickConditions());
    if (Controls::GetButtonDown(SuperKickAxisName) && KickConditions()) StartKick();
    // Worked out after the button check, so a press is judged by the stamina seen on the frame
    // before.
    isEnoughStamina = player && player->stats.stamina.Current >= static_cast<float>(staminaForKick);
}

void SuperKick::StartKick() {
    kickTimer = KickCooldown;
    isInKickState = true;
    if (animationController && animationController->MainAnimator) {
        animationController->MainAnimator->SetTrigger(DoAbilityHash);
    }
    // The call carries a name so that Reset can cancel a blow that has not landed yet.
    CallAfter("Kick", TimeOffsetForAnimation, [this] { Kick(); });
    // The cost is taken at the start and not at the blow, so a kick that meets nothing still uses
    // stamina.
    player->stats.stamina.SetAmount(-static_cast<float>(staminaForKick));
}

void SuperKick::OnPhysicsStep() {
    isGrounded = animationController && animationController->AnimOnGround && player && !player->IsSwiming;
    if (isAbleToKick) {
        // The target may have been destroyed or switched off since the trigger saw it, so it is
        // tested before its position is read.
        if (!lastTarget || !lastTarget->IsActive()) {
            DropTarget();
        } else {
            distance = Distance(KickerPosition(), lastTarget->GetTransform().Position());
            isEnoughClose = distance <= MaxKickDistance;
            // Dropping a target that is too far frees the place, so the next OnTriggerStay can
            // pick it again or take another one.
            if (!isEnoughClose) DropTarget();
        }
    }
    // Runs down whether or not there is a target. With a cooldown of 2 seconds, the next kick is
    // possible once slightly more than 2 seconds have been taken off.
    kickTimer -= Time::Delta();
}

void SuperKick::OnTriggerStay(Collider& other) {
    // The first kickable collider holds the place: while isAbleToKick is set, others in the volume
    // are ignored.
    if (isAbleToKick || !Kickable(other, player.Get())) return;
    lastTarget = other.GetObject();
    hitPosition = lastTarget->GetTransform().Position();
    isAbleToKick = true;
    distance = Distance(KickerPosition(), hitPosition);
    isEnoughClose = distance <= MaxKickDistance;
}

void SuperKick::OnTriggerExit(Collider& other) {
    if (lastTarget.Get() != &other.GetObject()) return;
    // The reference to the target stays, but Kick tests this flag first, so a target that leaves
    // between the button press and the blow is not hit.
    isAbleToKick = false;
    isInKickState = false;
}

void SuperKick::DropTarget() {
    lastTarget = nullptr;
    isAbleToKick = false;
}

// Cancels a pending blow and hides the button, but leaves the cooldown running and does not give
// back stamina.
void SuperKick::Reset() {
    DropTarget();
    isInKickState = false;
    CancelCalls("Kick");
    if (SuperKickButton) SuperKickButton->SetActive(false);
}

// ---- The blow

void SuperKick::Kick() {
    // Whatever the blow meets, or if it meets nothing, the kick is over when it has landed.
    if (isAbleToKick && lastTarget && lastTarget->IsActive()) KickTarget(*lastTarget);
    isInKickState = false;
}

void SuperKick::KickTarget(SceneObject& target) {
    if (KickZombie(target)) return;
    // Read again because the target may have moved since the trigger found it; the handlers pass
    // this point on to OnHit.
    hitPosition = target.GetTransform().Position();
    bool killed = false;
    if (const Ref<HitEntity> entity = target.FindInParents<HitEntity>(); entity && entity->DeadByDamage(kickDamage)) {
        killed = true;
        // The ability is noted before any handler calls OnHit, so it is already set when the
        // damage arrives.
        entity->KilledByAbillity = Shop::WeaponNameList::SuperKick;
    }
    // The first handler that returns true ends the chain, so the order decides what a target
    // counts as. KickVehicle accepts whatever has a rigid body on a parent, which leaves KickProp
    // only targets for which no body was found.
    if (KickHuman(target, killed) || KickNpc(target) || KickBody(target) || KickVehicle(target)) return;
    KickProp(target);
}

bool SuperKick::KickZombie(SceneObject& target) {
    const Ref<Enemy::ZombieHealth> zombie = target.FindInParents<Enemy::ZombieHealth>();
    if (!zombie) return false;
    if (const Ref<RigidBody> body = zombie->Find<RigidBody>()) Push(*body, currentMultipler);
    // The damage is the zombie's full health and not kickDamage.
    zombie->TakeDamage(zombie->maxHealth);
    return true;
}

bool SuperKick::KickHuman(SceneObject& target, bool killed) {
    const Ref<Human> human = target.Find<Human>();
    if (!human || human.Get() == player.Get()) return false;
    currentMultipler = multipliers.human;
    human->ReplaceOnRagdoll(!killed, false);
    human->OnHit(DamageType::MeleeHit, player, kickDamage, hitPosition, KickerForward(), 0, true);
    // The push goes to the ragdoll, so it can only be fetched after ReplaceOnRagdoll has run.
    if (const Ref<SceneObject> ragdoll = human->CurrentRagdoll()) {
        if (const Ref<RigidBody> body = ragdoll->FindInChildren<RigidBody>()) Push(*body, multipliers.human);
    }
    PlaySound(static_cast<int>(TypeOfSound::KickHumen));
    return true;
}

bool SuperKick::KickNpc(SceneObject& target) {
    const Ref<Enemy::HumanoidStatusNPC> npc = target.FindInParents<Enemy::HumanoidStatusNPC>();
    // A dead NPC is passed on, so that its body can still be handled by KickBody or KickVehicle.
    if (!npc || npc->Dead) return false;
    if (const Ref<Enemy::BaseNPC> shell = npc->BaseNPC) {
        // The switch to the smart controller must come first, because the cast below takes the
        // controller that is current by then. The NPC then gets the kicker as a target.
        shell->ChangeController(Enemy::NPCControllerType::Smart);
        if (const Ref<Enemy::SmartHumanoidController> fighter =
                shell->CurrentController().As<Enemy::SmartHumanoidController>()) {
            fighter->AddTarget(player, false);
            fighter->InitBackToDummyLogic();
        }
    }
    if (npc->DeadByDamage(kickDamage)) npc->KilledByAbillity = Shop::WeaponNameList::Ability;
    if (npc->Ragdollable) {
        Ref<SceneObject> ragdoll;
        // OnHit comes only later, so the damage is subtracted by hand here: health 80 and
        // kickDamage 50 hand over 30. The result can be negative.
        npc->ReplaceOnRagdoll(npc->Health.Current - kickDamage, ragdoll);
        if (ragdoll) {
            const Ref<Transform> hips = ragdoll->GetTransform().FindChild(Enemy::HumanoidStatusNPC::HipsPath);
            if (const Ref<RigidBody> body = hips ? hips->Find<RigidBody>() : nullptr) Push(*body, multipliers.human);
        }
    }
    npc->OnHit(DamageType::MeleeHit, player, kickDamage, hitPosition, KickerForward(), 0, true);
    PlaySound(static_cast<int>(TypeOfSound::KickHumen));
    return true;
}

bool SuperKick::KickBody(SceneObject& target) {
    const Ref<RigidBody> own = target.Find<RigidBody>();
    // A vehicle whose colliders sit on its body is kicked as a vehicle, not as a loose body.
    if (!own || own->Find<Vehicle::DrivableVehicle>()) return false;
    // A ragdoll part with a damage receiver takes a hit of a fixed 1000 and returns before any
    // push.
    if (const Ref<Enemy::RagdollDamageReciever> bone = target.Find<Enemy::RagdollDamageReciever>()) {
        if (bone->rootParent) {
            if (const Ref<Enemy::RagdollWakeUper> wakeUper = bone->rootParent->Find<Enemy::RagdollWakeUper>();
                wakeUper && wakeUper->CurrentState() != Enemy::RagdollState::Ragdolled) {
                wakeUper->SetRagdollWakeUpStatus(false);
            }
        }
        bone->OnHit(DamageType::MeleeHit, player, 1000, hitPosition, KickerForward(), 0, true);
        PlaySound(static_cast<int>(TypeOfSound::KickHumen));
        return true;
    }
    Ref<RigidBody> pushed = own;
    // Climbs towards the root until it meets a parent named "hips" that has a rigid body, and
    // pushes that one instead of the limb that was hit. Without such a parent the target's own
    // body is pushed, with the same ragdoll multiplier.
    for (Ref<Transform> above = target.GetTransform().Parent(); above; above = above->Parent()) {
        if (above->GetObject().Name() != "hips" || !above->Find<RigidBody>()) continue;
        pushed = above->Find<RigidBody>();
        if (const Ref<Enemy::RagdollWakeUper> wakeUper = above->FindInChildren<Enemy::RagdollWakeUper>()) {
            wakeUper->DeInitRagdoll(true, true, false);
        }
        PlaySound(static_cast<int>(TypeOfSound::KickHumen));
        break;
    }
    Push(*pushed, multipliers.ragdoll);
    return true;
}

bool SuperKick::KickVehicle(SceneObject& target) {
    const Ref<RigidBody> body = target.FindInParents<RigidBody>();
    if (!body) return false;
    if (const Ref<Vehicle::DrivableVehicle> vehicle = body->Find<Vehicle::DrivableVehicle>()) {
        if (const Ref<Vehicle::DrivableCar> car = vehicle.As<Vehicle::DrivableCar>()) {
            for (const Ref<WheelCollider>& wheel : car->FindAllInChildren<WheelCollider>()) {
                // With the brakes released, the wheels do not hold the car against the push.
                if (wheel) wheel->BrakeTorque = 0;
            }
        }
        PlaySound(static_cast<int>(TypeOfSound::KickCar));
        currentMultipler = multipliers.car;
    }
    // Tested after the general vehicle check, so for a motorcycle this multiplier is the one the
    // push uses.
    if (const Ref<Vehicle::DrivableMotorcycle> bike = body->Find<Vehicle::DrivableMotorcycle>()) {
        bike->ThrowOffRider(player);
        currentMultipler = multipliers.motorcycle;
    }
    PlaySound(static_cast<int>(TypeOfSound::KickCar));
    Push(*body, currentMultipler);
    return true;
}

bool SuperKick::KickProp(SceneObject& target) {
    const Ref<PseudoDynamicObject> prop = target.Find<PseudoDynamicObject>();
    if (!prop) return false;
    prop->ReplaceOnDynamic(Vec3(0), Vec3(0));
    PlaySound(static_cast<int>(TypeOfSound::KickObj));
    // KickBody has already taken targets with a loose body of their own, so a body found here
    // comes from the swap above and must be looked up after it.
    if (const Ref<RigidBody> body = target.Find<RigidBody>()) Push(*body, multipliers.PDO);
    return true;
}

void SuperKick::Push(RigidBody& body, float multiplier) {
    const Transform& kicker = player ? player->GetTransform() : GetTransform();
    // With IgnoreMass the force grows with the mass, so light and heavy bodies speed up alike. For
    // a horizontal force of 10, a vertical one of 5, a mass of 80 and a multiplier of 2, the push
    // is 1600 forward and 800 up; without IgnoreMass it is 20 and 10.
    const float mass = IgnoreMass ? body.Mass() : 1;
    const Vec3 force = (kicker.Forward() * HorizontalPushForce + kicker.Up() * VerticalPushForce) * mass * multiplier;
    // Constraints and the kinematic state must go before the force is added, since a kinematic
    // body does not react to forces.
    body.SetFrozen(Freeze::None);
    body.SetKinematic(false);
    // The force acts one unit above the kicker's origin and not at the body's centre, so it can
    // also make the body spin.
    body.AddForceAtPosition(force, kicker.Position() + Axis::Up);
    body.AddTorque(-kicker.Up());
    isInKickState = false;
}

Vec3 SuperKick::KickerForward() const {
    return player ? player->GetTransform().Forward() : GetTransform().Forward();
}

Vec3 SuperKick::KickerPosition() const {
    return player ? player->GetTransform().Position() : GetTransform().Position();
}

// The sound is placed at the kicker and not at the target. The kind is a TypeOfSound passed as an
// int and cast back here.
void SuperKick::PlaySound(int kind) const {
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        sounds->PlaySoundAtPoint(KickerPosition(), static_cast<TypeOfSound>(kind));
    }
}

}  // namespace Game::Character
