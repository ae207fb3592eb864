#pragma once

#include "content/Content.h"

namespace Content::City {
struct CityPlaces;
}

namespace Content::Economy {

/// The death panel over the game screen, "UI/Canvas/Game/DeadPanel": a black screen that fades up and a message
/// typed across the middle; and the death manager, which brings the hero back at the hospital, the police station
/// or the port.
void AddDeathScreen(const City::CityPlaces& places);

}  // namespace Content::Economy
