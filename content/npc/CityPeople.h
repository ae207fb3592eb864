#pragma once

#include "content/Content.h"

namespace Game::Traffic {
class TrafficManager;
}

namespace Content::Npc {

/// The relation tables of the city: civilians and police are friends, police and each gang stand together, the two
/// gangs are at war with each other and with the police, and the purple gang starts hostile to the player.
void AddFactions();

/// Who walks the sidewalks: mostly townspeople, with the odd officer and gang member, as one mix for the whole city
/// under the traffic manager. Its pools are stocked too for the drivers of the cars already added, who get out.
void AddPedestrians(Traffic::TrafficManager& traffic);

}  // namespace Content::Npc
