#pragma once

#include <vector>

#include "game/Game.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {

class BaseNPC;
class SmartHumanoidWeaponController;

/// The pooled set of weapons that one NPC model carries, with a placeholder for each hand. A pooled gunman taken
/// again starts with the reserve his guns had when the set was first used.
class WeaponForSmartHumanoidNPC final : public Component {
public:
    Ref<SceneObject> RightHandWeaponPlaceholder, LeftHandWeaponPlaceholder;

    /// Moves the placeholders into the model's hands and hands every weapon to the holder.
    void Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parentWeaponController);
    /// Takes the placeholders back and forgets the holder.
    void DeInit();

    const std::vector<Ref<Weapons::Weapon>>& WeaponsInCase() const { return weaponsInCase; }

private:
    void RecordOrRestoreAmmo();

    std::vector<Ref<Weapons::Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;  ///< The reserve of each gun when first seen; 0 for the others.
    Ref<SmartHumanoidWeaponController> currentWeaponController;
};

}  // namespace Game::Enemy
