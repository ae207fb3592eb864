#pragma once

#include "content/Content.h"
#include "content/weapons/WeaponModels.h"
#include "game/economy/pickups/HealthPackType.h"
#include "game/weapons/ammo/AmmoTypes.h"

namespace Content::Economy {

/// The pick-ups' templates: a small model that spins a metre up over a glowing ring on the ground, in a trigger
/// that the player's sensor walks into.
const SceneObject& MoneyPickupTemplate();
const SceneObject& HealthPickupTemplate(PickUps::HealthPackType size);
const SceneObject& EnergyPickupTemplate();
const SceneObject& BulletsPickupTemplate(Game::Weapons::AmmoTypes ammo);
/// The catalogue's weapon item `itemId`, shown as its model.
const SceneObject& WeaponPickupTemplate(int itemId, Weapons::Model model);

}  // namespace Content::Economy
