/*
 * Builds the state machine that turns the motor's parameters into movement clips, once, and shares
 * it among all who ask. "Grounded" is the hub: crouching and strafing start from it, and moves
 * that play to their end return to it, from where its own tests send a body without ground on to
 * "Air" and a swimming one to "Swim". Vaults, walls, ropes, gliding and the like break in from any
 * state. States, parameters and transitions refer to each other by name, so a string changed in
 * one place has to change in the others. The order in which `MakeGraph` adds the states matters,
 * since the flight step walks over those already there.
 */
#include "content/people/HeroGraph.h"

#include "content/Content.h"
#include "content/people/GetUpClips.h"
#include "content/people/Locomotion.h"
#include "content/people/Posing.h"
#include "content/people/PowerClips.h"
#include "content/vehicles/RiderClips.h"
#include "content/weapons/CombatLayer.h"

namespace Content::People {
namespace {

using Test = Condition::Test;
using Kind = ParameterKind;

// Triggers are for moments such as "GetIn", bools for conditions that last such as "OnGround". The
// list also serves users outside this file: the combat layer is added to the same graph, and the
// two get-up bools are needed by `AddGetUpStates`, which leaves declaring them to the graph.
void AddParameters(AnimatorGraph& graph) {
    const std::pair<const char*, Kind> parameters[] = {
        {"Forward", Kind::Float},
        {"Stamina", Kind::Float},
        {"Turn", Kind::Float},
        {"Crouch", Kind::Bool},
        {"OnGround", Kind::Bool},
        {"Jump", Kind::Float},
        {"JumpLeg", Kind::Float},
        {"DoSmash", Kind::Bool},
        {"Strafe", Kind::Bool},
        {"StrafeDir", Kind::Float},
        {"Sprint", Kind::Bool},
        {"Reset", Kind::Trigger},
        {"Die", Kind::Trigger},
        {"ClimbLow", Kind::Trigger},
        {"ClimbMedium", Kind::Trigger},
        {"ClimbHigh", Kind::Trigger},
        {"DoMelee", Kind::Bool},
        {"Melee", Kind::Int},
        {"GunHolding", Kind::Bool},
        {"RangedWeaponIdle", Kind::Bool},
        {"RangedWeaponType", Kind::Int},
        {"RangedWeaponShoot", Kind::Bool},
        {"RangedWeaponRecharge", Kind::Bool},
        {"GetIn", Kind::Trigger},
        {"GetOut", Kind::Trigger},
        {"JumpOut", Kind::Bool},
        {"ForceGet", Kind::Bool},
        {"MeleeWeaponType", Kind::Int},
        {"IsMoving", Kind::Bool},
        {"MeleeWeaponAttackSpeed", Kind::Float},
        {"StartInCar", Kind::Trigger},
        {"DeadInCar", Kind::Bool},
        {"VehicleType", Kind::Int},
        {"out", Kind::Bool},
        {"GetOutHeli", Kind::Bool},
        {"CharacterLeftFromVehicle", Kind::Bool},
        {"NearWall", Kind::Bool},
        {"IsOnWater", Kind::Bool},
        {"ShootRopeFly", Kind::Trigger},
        {"ShootRopeDrag", Kind::Trigger},
        {"UseSuperheroLandings", Kind::Bool},
        {"Flying", Kind::Bool},
        {"RopeFail", Kind::Trigger},
        {"Gliding", Kind::Bool},
        {"IsFlying", Kind::Bool},
        {"GroundedSpeedMultiplier", Kind::Float},
        {"IsWebThrow", Kind::Trigger},
        {"IsSkateBoard", Kind::Bool},
        {"GetUpFromBack", Kind::Bool},
        {"GetUpFromChest", Kind::Bool},
    };
    for (const auto& [name, kind] : parameters) graph.AddParameter(name, kind);
    // A body starts on its feet, at full speed and stamina.
    for (ParameterDefinition& parameter : graph.Parameters) {
        const std::string_view name = parameter.Name;
        // One number serves as the default of every kind, so 1 makes the bool "OnGround" true.
        // Without it a new body would leave "Grounded" for "Air" before the motor had written
        // anything.
        if (name == "OnGround" || name == "GroundedSpeedMultiplier" || name == "MeleeWeaponAttackSpeed") {
            parameter.Default = 1;
        }
        if (name == "Stamina") parameter.Default = 0.9f;
    }
}

// A blend over two parameters, each clip sitting at a point of the plane. The first name is the
// sideways axis and the second the forward one, so {0, 0.4f} means no turn and a forward value of
// 0.4.
std::shared_ptr<BlendTree> Planar(std::string x, std::string y,
                                  std::initializer_list<std::pair<std::shared_ptr<const AnimationClip>, Vec2>> points) {
    auto tree = std::make_shared<BlendTree>();
    tree->Type = BlendTree::Kind::Planar;
    tree->ParameterX = std::move(x);
    tree->ParameterY = std::move(y);
    for (const auto& [clip, point] : points) tree->Children.push_back({.Clip = clip, .Point = point});
    return tree;
}

// A blend along one parameter, with the clips listed by rising threshold. With clips at 0 and 0.8,
// a value of 0.4 lies halfway and mixes the two equally. The tree's type stays at its default.
std::shared_ptr<BlendTree> Linear(std::string parameter,
                                  std::initializer_list<std::pair<std::shared_ptr<const AnimationClip>, float>> steps) {
    auto tree = std::make_shared<BlendTree>();
    tree->ParameterX = std::move(parameter);
    for (const auto& [clip, threshold] : steps) tree->Children.push_back({.Clip = clip, .Threshold = threshold});
    return tree;
}

/// States that leave for the air when the feet lose the ground, and for the water when the body swims.
void LeaveForAirAndWater(AnimatorState& state) {
    // Shared by the three ground states, so that walking off an edge or into water works alike
    // whether the body stands, strafes or crouches.
    state.AddTransition("Air").When("OnGround", Test::IsClear).Duration = 0.1f;
    state.AddTransition("Swim").When("IsOnWater").Duration = 0.3f;
}

void AddGroundStates(AnimatorLayer& layer, const LocomotionClips& clips) {
    // Forward 0.4 walks, 0.8 runs and 1 sprints; a turn on the spot steps round.
    AnimatorState& grounded = layer.AddState("Grounded", Planar("Turn", "Forward",
                                                                {{clips.Idle, {0, 0}},
                                                                 {clips.Walk, {0, 0.4f}},
                                                                 {clips.Run, {0, 0.8f}},
                                                                 {clips.Sprint, {0, 1}},
                                                                 {clips.TurnLeft, {-1.5f, 0}},
                                                                 {clips.TurnRight, {1.5f, 0}}}));
    // "Strafe" and "Crouch" are entered only from here, so going from one to the other passes
    // through "Grounded". Here as in the functions below, a state gets its transitions before the
    // next state is added, so no reference to a state is used after the layer's list has grown.
    grounded.AddTransition("Strafe").When("Strafe").Duration = 0.2f;
    grounded.AddTransition("Crouch").When("Crouch").Duration = 0.2f;
    LeaveForAirAndWater(grounded);

    AnimatorState& strafe = layer.AddState("Strafe", Planar("StrafeDir", "Forward",
                                                            {{clips.Idle, {0, 0}},
                                                             {clips.Walk, {0, 0.4f}},
                                                             {clips.Run, {0, 0.8f}},
                                                             {clips.WalkBack, {0, -0.8f}},
                                                             {clips.StrafeLeft, {-0.8f, 0}},
                                                             {clips.StrafeRight, {0.8f, 0}}}));
    strafe.AddTransition("Grounded").When("Strafe", Test::IsClear).Duration = 0.2f;
    LeaveForAirAndWater(strafe);

    AnimatorState& crouch =
        layer.AddState("Crouch", Linear("Forward", {{clips.CrouchIdle, 0}, {clips.CrouchWalk, 0.8f}}));
    crouch.AddTransition("Grounded").When("Crouch", Test::IsClear).Duration = 0.25f;
    LeaveForAirAndWater(crouch);
}

void AddAirStates(AnimatorLayer& layer, const LocomotionClips& clips) {
    // The parameter "Jump" runs from falling to rising: at -6 the body is wholly in the fall, at 3
    // wholly in the jump, and at -1.5, midway, half in each.
    AnimatorState& air = layer.AddState("Air", Linear("Jump", {{clips.Fall, -6}, {clips.Jump, 3}}));
    air.AddTransition("Land").When("OnGround").Duration = 0.04f;
    air.AddTransition("Swim").When("IsOnWater").Duration = 0.2f;
    // Back in "Grounded" within a quarter of a second of touching down.
    AnimatorState& land = layer.AddState("Land", clips.Land);
    Transition& stand = land.AddTransition("Grounded");
    // With no condition, the time alone ends the landing: half of the clip is played and the rest
    // is given up, so that the player can move again soon.
    stand.ExitTime = 0.5f;
    stand.Duration = 0.06f;
    // Ground lost during the landing, as at the edge of a roof, leads back to the fall without
    // waiting for the exit time.
    land.AddTransition("Air").When("OnGround", Test::IsClear).Duration = 0.1f;

    AnimatorState& swim = layer.AddState("Swim", Linear("Forward", {{clips.SwimIdle, 0}, {clips.Swim, 0.8f}}));
    // Needs no test for the ground: if there is none on leaving the water, "Grounded" itself
    // passes the body on to "Air".
    swim.AddTransition("Grounded").When("IsOnWater", Test::IsClear).Duration = 0.3f;
}

void AddVaults(AnimatorLayer& layer, const LocomotionClips& clips) {
    // A vault plays to its end: cut short, its closing event would never put the collider back.
    for (const auto& [state, trigger, clip] : {std::tuple{"VaultLow", "ClimbLow", clips.VaultLow},
                                               std::tuple{"VaultMedium", "ClimbMedium", clips.VaultMedium}}) {
        // The state names have to begin with "Vault", because `AddFlightStates` goes by that
        // prefix to keep a take-off from interrupting them.
        layer.AddTransitionFromAnyState(state).When(trigger).Duration = 0.1f;
        Transition& done = layer.AddState(state, clip).AddTransition("Grounded");
        done.ExitTime = 1;
        done.Duration = 0.15f;
    }
}

/// Leaves a move made in the air: standing again on landing, falling otherwise.
void BackToAirOrGround(AnimatorState& state, const char* unless, float duration = 0.2f) {
    // Conditions chained on one transition must all hold. Nothing happens while `unless` is set;
    // once it clears, "OnGround" picks exactly one of the two, so the state cannot be left without
    // a way out.
    state.AddTransition("Grounded").When(unless, Test::IsClear).When("OnGround").Duration = duration;
    state.AddTransition("Air").When(unless, Test::IsClear).When("OnGround", Test::IsClear).Duration = duration;
}

/// On a wall the stick climbs through the blend; over its top the body stands up into "Grounded".
void AddWallStates(AnimatorLayer& layer, const PowerClips& clips) {
    layer.AddTransitionFromAnyState("WallClimb").When("NearWall").Duration = 0.15f;
    AnimatorState& wall = layer.AddState("WallClimb", Planar("StrafeDir", "Forward",
                                                             {{clips.Cling, {0, 0}},
                                                              {clips.ClimbUp, {0, 0.8f}},
                                                              {clips.ClimbDown, {0, -0.8f}},
                                                              {clips.ClimbLeft, {-0.8f, 0}},
                                                              {clips.ClimbRight, {0.8f, 0}}}));
    // The wall ends in two ways. With ground under the feet the body has reached the top and plays
    // the step over it; without ground it has let go or slipped off, and falls.
    wall.AddTransition("OverTheTop").When("NearWall", Test::IsClear).When("OnGround").Duration = 0.05f;
    wall.AddTransition("Air").When("NearWall", Test::IsClear).When("OnGround", Test::IsClear).Duration = 0.2f;
    Transition& stand = layer.AddState("OverTheTop", clips.OverTheTop).AddTransition("Grounded");
    stand.ExitTime = 1;
    stand.Duration = 0.1f;
}

/// The rope's shot, the pull along it, the yank of what it caught and a shot that missed. "RopeDrag" and "Fail" end
/// by themselves.
void AddRopeStates(AnimatorLayer& layer, const PowerClips& clips) {
    layer.AddTransitionFromAnyState("RopeShot").When("ShootRopeFly").Duration = 0.08f;
    AnimatorState& shot = layer.AddState("RopeShot", clips.RopeShot);
    // The ways out cover every case: "Flying" set goes on along the rope, and "Flying" clear goes
    // back to the ground or the air, by "OnGround".
    shot.AddTransition("RopeFlight").When("Flying").Duration = 0.15f;
    BackToAirOrGround(shot, "Flying", 0.3f);
    BackToAirOrGround(layer.AddState("RopeFlight", clips.RopeFlight), "Flying");
    for (const auto& [state, trigger, clip] :
         {std::tuple{"RopeDrag", "ShootRopeDrag", clips.RopeDrag}, std::tuple{"Fail", "RopeFail", clips.RopeFail}}) {
        layer.AddTransitionFromAnyState(state).When(trigger).Duration = 0.08f;
        Transition& done = layer.AddState(state, clip).AddTransition("Grounded");
        // Both play out and go to "Grounded" even in mid-air, where the missing ground then sends
        // the body on to "Air".
        done.ExitTime = 1;
        done.Duration = 0.15f;
    }
}

/// Flight hovers at rest and leans into the way at speed; a fall without it spreads the arms into a glide.
void AddFlightStates(AnimatorLayer& layer, const PowerClips& clips) {
    // Not from any state: "Flight" itself holds "IsFlying", and would take off again and again.
    for (AnimatorState& state : layer.States) {
        // The loop sees only the states added so far, so the ground, air, vault, wall and rope
        // states must come before this function. States added later, such as the get-ups, gain no
        // take-off. The vaults are left out because they have to play to their end.
        if (state.Name == "SitInCar" || state.Name.starts_with("Vault")) continue;
        state.AddTransition("TakeOff").When("IsFlying").Duration = 0.1f;
    }
    Transition& lift = layer.AddState("TakeOff", clips.TakeOff).AddTransition("Flight");
    // This is the state's one exit of its own. If "IsFlying" clears during the take-off, the body
    // still goes through "Flight", which then lets it down.
    lift.ExitTime = 0.9f;
    lift.Duration = 0.2f;
    AnimatorState& flight = layer.AddState("Flight", Linear("Forward", {{clips.Hover, 0}, {clips.Fly, 0.8f}}));
    flight.AddTransition("FlySprint").When("Sprint").Duration = 0.25f;
    BackToAirOrGround(flight, "IsFlying", 0.3f);
    AnimatorState& sprint = layer.AddState("FlySprint", clips.FlySprint);
    sprint.AddTransition("Flight").When("Sprint", Test::IsClear).Duration = 0.3f;
    // A sprint that loses its flight goes directly to the ground or the air, without slowing to
    // "Flight" first.
    BackToAirOrGround(sprint, "IsFlying", 0.3f);

    // Here the state entered is the one that lasts as long as its bool, with none in between as
    // "TakeOff" is for flight.
    layer.AddTransitionFromAnyState("Glide").When("Gliding").Duration = 0.4f;
    AnimatorState& glide = layer.AddState("Glide", clips.Glide);
    glide.AddTransition("Land").When("Gliding", Test::IsClear).When("OnGround").Duration = 0.05f;
    glide.AddTransition("Air").When("Gliding", Test::IsClear).When("OnGround", Test::IsClear).Duration = 0.3f;

    layer.AddTransitionFromAnyState("Skate").When("IsSkateBoard").Duration = 0.3f;
    layer.AddState("Skate", clips.Skate).AddTransition("Grounded").When("IsSkateBoard", Test::IsClear).Duration = 0.3f;

    // With superhero landings, a fall ends on one knee and a fist.
    Transition& superLand = layer.AddState("SuperLand", clips.SuperLand).AddTransition("Grounded");
    superLand.ExitTime = 1;
    superLand.Duration = 0.1f;
    // Runs after "Air" and "Glide" have been added, or it would not find them.
    for (AnimatorState& state : layer.States) {
        if (state.Name != "Air" && state.Name != "Glide") continue;
        Transition down{.Destination = "SuperLand", .Duration = 0.04f};
        down.When("OnGround").When("UseSuperheroLandings");
        // Goes in front because the transition to "Land" waits for "OnGround" too, and would
        // otherwise be met first. With "UseSuperheroLandings" clear this one does not hold, and
        // the plain landing follows.
        state.Transitions.insert(state.Transitions.begin(), down);
    }

    layer.AddTransitionFromAnyState("Throw").When("IsWebThrow").Duration = 0.1f;
    Transition& thrown = layer.AddState("Throw", clips.Throw).AddTransition("Grounded");
    thrown.ExitTime = 1;
    thrown.Duration = 0.15f;
}

/// Into the seat on "GetIn" from wherever the body is, and back on its feet on "GetOut".
void AddVehicleStates(AnimatorLayer& layer) {
    layer.AddTransitionFromAnyState("SitInCar").When("GetIn").Duration = 0.35f;
    // A seated body has no tests for ground or water, so a seat high above the road does not drop
    // it into "Air". It stays until "GetOut".
    layer.AddState("SitInCar", Vehicles::SeatedClip()).AddTransition("Grounded").When("GetOut").Duration = 0.3f;
}

std::shared_ptr<const AnimatorGraph> MakeGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    AddParameters(*graph);
    AnimatorLayer& base = graph->AddLayer("Base Layer");
    base.KinematicsPass = true;
    // Only a name at this point; the state itself is added by `AddGroundStates` below.
    base.DefaultState = "Grounded";
    const LocomotionClips& clips = Locomotion();
    AddGroundStates(base, clips);
    AddAirStates(base, clips);
    AddVaults(base, clips);
    AddWallStates(base, Powers());
    AddRopeStates(base, Powers());
    AddFlightStates(base, Powers());
    AddVehicleStates(base);
    AddGetUpStates(base);
    // Comes after the last use of `base`, since another layer may move the ones the graph already
    // holds.
    Weapons::AddCombatLayer(*graph);
    return graph;
}

}  // namespace

// Constant, because the normal and the large hero are driven by the same graph.
std::shared_ptr<const AnimatorGraph> HeroGraph() {
    static const std::shared_ptr<const AnimatorGraph> graph = MakeGraph();
    return graph;
}

}  // namespace Content::People
