#pragma once

#include <vector>

#include "content/Content.h"

namespace Content::Npc {

// Templates last as long as their world, so each call answers those of the current one.

/// A townsman, dressed at each taking as one of the civilian outfits, with a voice and temper of his own: they walk
/// the sidewalks and flee when attacked.
const SceneObject& CitizenTemplate();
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

}  // namespace Content::Npc
