#pragma once

#include <vector>

#include "game/Game.h"
#include "game/economy/pickups/HealthPackType.h"
#include "game/weapons/ammo/AmmoTypes.h"

namespace Game::PickUps {

/// Knows which pick-ups the player has taken. A pick-up is named by its object.
class PickUpManager {
public:
    /// Made on first use; it holds only references, so it may outlive a world.
    static PickUpManager& Instance();

    void OnPickupTaken(SceneObject& pickup);
    /// Whether the player took the pick-up, or one inside its tree, since it was last placed.
    bool PickupWasTaked(const SceneObject& pickup) const;
    /// A pick-up placed anew has not been taken.
    void OnPickupPlaced(const SceneObject& pickup);

    /// The templates of the pick-ups that dying characters drop.
    Ref<const SceneObject> MoneyPickup;
    Ref<const SceneObject> HealthPacks[3];  ///< Small, medium and large.
    Ref<const SceneObject> AmmoPickup;

    /// Places a money pick-up; throws when none is configured.
    void GenerateMoneyOnPoint(Vec3 point);
    /// `Random` picks one of the three sizes.
    void GenerateHealthPackOnPoint(Vec3 point, HealthPackType type);
    void GenerateBulletsOnPoint(Vec3 point, Weapons::AmmoTypes ammo);

private:
    void Place(const Ref<const SceneObject>& prefab, Vec3 point);

    std::vector<Ref<SceneObject>> taken;
};

}  // namespace Game::PickUps
