#pragma once

#include <vector>

#include "content/Content.h"

namespace Game::Enemy {
class SimpleHumanoidController;
}

namespace Content::Npc {

// Templates last as long as their world, so each call answers those of the current one.

/// A townsman, dressed at each taking as one of the civilian outfits, with a voice and temper of his own: they walk
/// the sidewalks and flee when attacked.
const SceneObject& CitizenTemplate();
/// Townspeople of the same outfits who go along the sidewalk on a ride: a skateboard, a hover-board, a gyro and a
/// small bicycle, in that order. Knocked off, they fight or flee as walkers do, and their ride lies in the street.
std::vector<Ref<SceneObject>> StreetRiderTemplates();
/// Drivers and riders of the city's vehicles, who fight back when dragged out.
std::vector<Ref<SceneObject>> RiderTemplates();
/// A police officer: friendly to citizens, he fights whoever attacks them.
const SceneObject& PoliceTemplate();
/// One member of each of the two gangs; they start a fight with anyone they dislike.
std::vector<Ref<SceneObject>> GangTemplates();

/// The controllers that the NPCs take from their pools.
const SceneObject& SimpleControllerTemplate();
const SceneObject& PedestrianControllerTemplate();
const SceneObject& SmartControllerTemplate();

/// A trigger box `depth` metres deep in front of a quiet walker, at body height so that the ground never fills it:
/// it holds him while anyone stands there.
void AddObstacleSensor(SceneObject& controller, Game::Enemy::SimpleHumanoidController& walker, float depth = 0.6f);

}  // namespace Content::Npc
