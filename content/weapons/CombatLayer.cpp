#include "content/weapons/CombatLayer.h"

#include "content/people/Rig.h"
#include "content/weapons/CombatClips.h"
#include "game/character/attack/AttackState.h"
#include "game/character/attack/ShootingAssistant.h"

namespace Content::Weapons {
namespace {

using Test = Condition::Test;
namespace Bone = People::Bone;

/// The trunk and arms; the neck and head stay with the look-at of the layer below, the legs with the locomotion.
BoneMask UpperBody() {
    BoneMask mask;
    for (const char* bone : {Bone::Spine, Bone::Chest}) mask.Entries.push_back({bone, false});
    for (const char* bone : {Bone::LeftShoulder, Bone::RightShoulder}) mask.Entries.push_back({bone, true});
    return mask;
}

struct GunStates {
    const char* Aim;
    const char* Shoot;
    const char* Reload;
    CombatClips::Clip AimClip, ShootClip, ReloadClip;
    bool OneHanded;  ///< Pistols and revolvers.
};

/// The gun kinds held in one hand have values below this.
constexpr float OneHandedBelow = 1.5f;

/// The state behaviours that fire the holder: the player's unless a body names its own.
struct Assistants {
    BehaviourMaker Shooting = [] { return std::make_unique<ShootingAssistant>(); };
    BehaviourMaker Striking = [] { return std::make_unique<MeleeHitAssistant>(); };
    /// The hero's graph: in the moves whose arms are part of the pose (super-flight and its hover, gliding, the pull
    /// along the rope, clinging to and climbing a wall) a gun held at rest is carried in that pose or put away, and the
    /// layer takes the arms only while he aims or fires ("Strafe" is set while he aims, which he cannot on a wall).
    bool ArmsFreeInOwnPoses = false;
};

/// The hero's parameters of the moves that keep their own arm poses: flight, gliding, the rope's pull and the wall.
constexpr const char* OwnArmPoses[] = {"IsFlying", "Gliding", "Flying", "NearWall"};

void AddGunStates(AnimatorLayer& layer, const GunStates& gun, const Assistants& assistants) {
    const Test kind = gun.OneHanded ? Test::Below : Test::Above;
    const auto take = [&]() -> Transition& {
        Transition& transition = layer.States.front().AddTransition(gun.Aim);
        transition.When("RangedWeaponIdle").When("RangedWeaponType", kind, OneHandedBelow).Duration = 0.2f;
        return transition;
    };
    if (!assistants.ArmsFreeInOwnPoses) {
        take();
    } else {
        Transition& atRest = take();
        for (const char* pose : OwnArmPoses) atRest.When(pose, Test::IsClear);
        take().When("Strafe");
    }

    AnimatorState& aim = layer.AddState(gun.Aim, gun.AimClip);
    if (assistants.ArmsFreeInOwnPoses) {
        for (const char* pose : OwnArmPoses)
            aim.AddTransition("Empty").When(pose).When("Strafe", Test::IsClear).Duration = 0.25f;
    }
    aim.AddTransition(gun.Shoot).When("RangedWeaponShoot").Duration = 0.03f;
    aim.AddTransition(gun.Reload).When("RangedWeaponRecharge").Duration = 0.1f;
    aim.AddTransition("Empty").When("RangedWeaponIdle", Test::IsClear).Duration = 0.2f;
    aim.AddTransition("Empty")
        .When("RangedWeaponType", gun.OneHanded ? Test::Above : Test::Below, OneHandedBelow)
        .Duration = 0.15f;

    // One pass is the weapon's attack delay; the assistant fires at its start.
    AnimatorState& shoot = layer.AddState(gun.Shoot, gun.ShootClip);
    shoot.SpeedParameter = ShootingAssistant::ShootSpeedParameter;
    shoot.Behaviours.push_back(assistants.Shooting);
    shoot.AddTransition(gun.Aim).When("RangedWeaponShoot", Test::IsClear).Duration = 0.05f;
    shoot.AddTransition(gun.Reload).When("RangedWeaponRecharge").Duration = 0.1f;

    AnimatorState& reload = layer.AddState(gun.Reload, gun.ReloadClip);
    reload.AddTransition(gun.Aim).When("RangedWeaponRecharge", Test::IsClear).Duration = 0.15f;
}

/// A blow starts from wherever the layer is, and plays to its end.
void AddBlow(AnimatorLayer& layer, MeleeAttackState blow, const char* state, const CombatClips::Clip& clip,
             const Assistants& assistants) {
    Transition& start = layer.AddTransitionFromAnyState(state);
    start.When("DoMelee").When("Melee", Test::Equal, static_cast<float>(blow)).Duration = 0.05f;
    start.MayRestart = true;
    AnimatorState& strike = layer.AddState(state, clip);
    strike.SpeedParameter = "MeleeWeaponAttackSpeed";
    strike.Behaviours.push_back(assistants.Striking);
    Transition& done = strike.AddTransition("Empty");
    done.ExitTime = 1;
    done.Duration = 0.1f;
}

void AddLayer(AnimatorGraph& graph, const Assistants& assistants) {
    graph.AddParameter(ShootingAssistant::ShootSpeedParameter, ParameterKind::Float, 1);
    AnimatorLayer& layer = graph.AddLayer("UpperBody");
    layer.Mask = UpperBody();
    layer.DefaultState = "Empty";
    layer.AddState("Empty");
    const CombatClips& clips = Combat();
    AddGunStates(
        layer,
        {"PistolAim", "PistolShoot", "PistolReload", clips.PistolAim, clips.PistolShoot, clips.PistolReload, true},
        assistants);
    AddGunStates(layer,
                 {"RifleAim", "RifleShoot", "RifleReload", clips.RifleAim, clips.RifleShoot, clips.RifleReload, false},
                 assistants);
    AddBlow(layer, MeleeAttackState::PunchLeft1, "PunchLeft1", clips.PunchLeft, assistants);
    AddBlow(layer, MeleeAttackState::PunchRight1, "PunchRight1", clips.PunchRight, assistants);
    AddBlow(layer, MeleeAttackState::DoubleArmHit1, "DoubleArmHit1", clips.BatSwing, assistants);
    AddBlow(layer, MeleeAttackState::StabRight1, "StabRight1", clips.BladeStab, assistants);
}

/// The hero's super kick over everything else he does, from "DoAbility" to the end of its clip.
void AddAbilityLayer(AnimatorGraph& graph) {
    graph.AddParameter("DoAbility", ParameterKind::Trigger);
    AnimatorLayer& layer = graph.AddLayer("Ability");
    layer.DefaultState = "Empty";
    layer.AddState("Empty");
    Transition& start = layer.AddTransitionFromAnyState("SuperKick");
    start.When("DoAbility").Duration = 0.08f;
    AnimatorState& kick = layer.AddState("SuperKick", Combat().SuperKick);
    Transition& done = kick.AddTransition("Empty");
    done.ExitTime = 1;
    done.Duration = 0.15f;
}

}  // namespace

void AddCombatLayer(AnimatorGraph& graph) {
    AddLayer(graph, {.ArmsFreeInOwnPoses = true});
    AddAbilityLayer(graph);
}

void AddCombatLayer(AnimatorGraph& graph, const BehaviourMaker& shooting, const BehaviourMaker& striking) {
    AddLayer(graph, {shooting, striking});
}

}  // namespace Content::Weapons
