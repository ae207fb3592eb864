#pragma once

#include "content/Content.h"

namespace Content::Economy {

/// The catalogue under "Items", and the shop that reads it: weapons from the fists to the energy gun, their
/// ammunition, clothes, accessories, abilities, a starter pack, bonuses, a power-up and a car. IDs are fixed by
/// category (weapons 1xx, ammunition 3xx, clothes 4xx, ...), and prices are multiples of 10 that an hour of play
/// reaches for the cheaper half.
void AddCatalogue();

}  // namespace Content::Economy
