#pragma once

#include "content/Content.h"

namespace Content::City {
struct CityModel;
}

namespace Content::Interface {
struct GameScreen;
}

namespace Content::Economy {

/// Where the hero starts and the way he faces, for the pick-ups laid out ahead of him.
struct Lookout {
    Vec3 Position;
    Vec3 Facing;
};

/// Spawn points of pick-ups: a trail of cash, a first-aid kit, an energy can and ammunition ahead of the start, and
/// cash, health and energy on sidewalks all over the island. Call before the city is handed to the stash manager.
void PlacePickUps(const City::CityModel& city, Lookout start);

/// The services of money and things: the profile values, the catalogue and the shop, the pick-up manager with its
/// templates and sounds, the pick-up button on the on-foot controls, and a cash machine a few steps from the start.
void AddEconomy(const Interface::GameScreen& screen, Lookout start);

}  // namespace Content::Economy
