/*
 * Builds one animator graph for the people of the city and hands the same shared, read-only
 * instance to each caller. MakeGraph declares the parameters, fills the base layer with gaits,
 * get-up states and car exits, then lets the weapons code add combat to the graph. States and
 * parameters are tied together by name alone, so a string used in a transition or blend tree must
 * match its declaration exactly. Since the graph is const and shared, nothing that belongs to a
 * single person can be kept in it.
 */
#include "content/npc/NpcGraph.h"

#include "content/Content.h"
#include "content/people/GetUpClips.h"
#include "content/people/Locomotion.h"
#include "content/vehicles/RiderClips.h"
#include "content/weapons/CombatLayer.h"
#include "game/npc/combat/NPCAssistants.h"

namespace Content::Npc {
namespace {

using Test = Condition::Test;
using Kind = ParameterKind;
using People::LocomotionClips;

void AddParameters(AnimatorGraph& graph) {
    const std::pair<const char*, Kind> parameters[] = {
        {"Forward", Kind::Float},          {"Turn", Kind::Float},
        {"OnGround", Kind::Bool},          {"Strafe", Kind::Bool},
        {"StrafeDir", Kind::Float},        {"Walk", Kind::Bool},
        {"DoMelee", Kind::Bool},           {"Melee", Kind::Int},
        {"MeleeWeaponType", Kind::Int},    {"RangedWeaponType", Kind::Int},
        {"RangedWeaponShoot", Kind::Bool}, {"RangedWeaponRecharge", Kind::Bool},
        {"IsMoving", Kind::Bool},          {"ForceGet", Kind::Bool},
        {"StartInCar", Kind::Trigger},     {"DeadInCar", Kind::Bool},
        {"VehicleType", Kind::Int},        {"BiCycle", Kind::Bool},
        {"GetUpFromBack", Kind::Bool},     {"GetUpFromChest", Kind::Bool},
        {"RangedWeaponIdle", Kind::Bool},  {"MeleeWeaponAttackSpeed", Kind::Float},
    };
    for (const auto& [name, kind] : parameters) graph.AddParameter(name, kind);
    // Runs by reference over the graph's own list, so the new defaults land there. A body thus
    // counts as standing on the ground until something clears the flag.
    for (ParameterDefinition& parameter : graph.Parameters) {
        if (parameter.Name == "OnGround" || parameter.Name == "MeleeWeaponAttackSpeed") parameter.Default = 1;
    }
}

std::shared_ptr<BlendTree> Planar(std::initializer_list<std::pair<std::shared_ptr<const AnimationClip>, Vec2>> points,
                                  std::string x = "Turn") {
    auto tree = std::make_shared<BlendTree>();
    tree->Type = BlendTree::Kind::Planar;
    tree->ParameterX = std::move(x);
    tree->ParameterY = "Forward";
    for (const auto& [clip, point] : points) tree->Children.push_back({.Clip = clip, .Point = point});
    return tree;
}

// Grounded is the hub: Stroll and Strafe lead only back to it, so a walker who raises his gun
// passes through Grounded on the way.
void AddGroundStates(AnimatorLayer& layer, const LocomotionClips& clips) {
    AnimatorState& grounded = layer.AddState("Grounded", Planar({{clips.Idle, {0, 0}},
                                                                 {clips.Walk, {0, 0.4f}},
                                                                 {clips.Run, {0, 0.8f}},
                                                                 {clips.Sprint, {0, 1}},
                                                                 {clips.TurnLeft, {-1.5f, 0}},
                                                                 {clips.TurnRight, {1.5f, 0}}}));
    // The target is named before it exists; Stroll is added further down.
    grounded.AddTransition("Stroll").When("Walk").Duration = 0.3f;
    // A fighter holding his gun up keeps facing his target and steps sideways or backwards as he moves.
    grounded.AddTransition("Strafe").When("Strafe").Duration = 0.2f;
    // A single clip rather than a blend, so "Forward" and "Turn" do not choose the gait here.
    AnimatorState& stroll = layer.AddState("Stroll", clips.Walk);
    stroll.AddTransition("Grounded").When("Walk", Test::IsClear).Duration = 0.3f;
    // Sideways movement reads "StrafeDir" instead of "Turn", and a negative "Forward" reaches the
    // backward walk. There is no sprint point: the fastest gait ahead is Run at 0.8.
    AnimatorState& strafe = layer.AddState("Strafe", Planar({{clips.Idle, {0, 0}},
                                                             {clips.Walk, {0, 0.4f}},
                                                             {clips.Run, {0, 0.8f}},
                                                             {clips.WalkBack, {0, -0.8f}},
                                                             {clips.StrafeLeft, {-0.8f, 0}},
                                                             {clips.StrafeRight, {0.8f, 0}}},
                                                            "StrafeDir"));
    strafe.AddTransition("Grounded").When("Strafe", Test::IsClear).Duration = 0.2f;
}

std::shared_ptr<const AnimatorGraph> MakeGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    AddParameters(*graph);
    AnimatorLayer& base = graph->AddLayer("Base Layer");
    base.KinematicsPass = true;
    // Must match the name that AddGroundStates gives its first state.
    base.DefaultState = "Grounded";
    AddGroundStates(base, People::Locomotion());
    People::AddGetUpStates(base);
    Vehicles::AddCarExitStates(base);
    // The assistants are passed as factories because the graph is shared: each call makes a new
    // one, owned by whoever asked for it.
    Weapons::AddCombatLayer(
        *graph, [] { return std::make_unique<Enemy::NPCShootingAssistant>(); },
        [] { return std::make_unique<Enemy::NPCMeleeHitAssistant>(); });
    return graph;
}

}  // namespace

std::shared_ptr<const AnimatorGraph> NpcGraph() {
    static const std::shared_ptr<const AnimatorGraph> graph = MakeGraph();
    return graph;
}

}  // namespace Content::Npc
