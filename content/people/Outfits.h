#pragma once

#include <vector>

#include "content/people/BodyMesh.h"

namespace Content::People {

/// A red jacket over a white shirt, dark jeans and white trainers: told apart from anyone at 30 m.
Outfit HeroOutfit();
/// A navy uniform with a peaked cap.
Outfit PoliceOutfit();
/// The colours of the city's two gangs.
Outfit GreenGangOutfit();
Outfit PurpleGangOutfit();
/// Townspeople in everyday clothes, of varied skin and hair.
const std::vector<Outfit>& CivilianOutfits();

}  // namespace Content::People
