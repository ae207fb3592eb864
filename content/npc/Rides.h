#pragma once

#include "content/Content.h"
#include "game/npc/controllers/HumanoidBehaiviour.h"

namespace Content::Npc {

/// How fast each ride goes along the sidewalk, in metres a second; a walker strolls at 1.8.
float RidingSpeed(Game::Enemy::HumanoidBehaiviour ride);

/// The pedestrian controller of a rider: his board or bicycle, hidden until he gets on, the hand and foot anchors on
/// it, the riding graph that holds his stance, and the loose copy that he leaves in the street when he is knocked off.
/// Only the four rides have one; walking and idling go by `PedestrianControllerTemplate`.
const SceneObject& RideControllerTemplate(Game::Enemy::HumanoidBehaiviour ride);

/// The loose copy of a ride: a physical body that falls where it was left and lies there.
const SceneObject& LooseRideTemplate(Game::Enemy::HumanoidBehaiviour ride);

}  // namespace Content::Npc
