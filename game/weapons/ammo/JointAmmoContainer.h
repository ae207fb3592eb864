#pragma once

#include "game/Game.h"

namespace Game {
class CharacterStat;
}
namespace Game::Items {
class GameItemAmmo;
}

namespace Game::Weapons {

/// The player's reserve of one kind of ammunition, shared by every gun that fires it. The count is kept as the shop's
/// owned count of the ammunition item, so buying ammunition and the reserve are one number.
class JointAmmoContainer : public Component {
public:
    Ref<Items::GameItemAmmo> GameItemAmmo;
    int ammoCount = 0;

    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }
    virtual int GetAmmoCount() const { return ammoCount; }

    /// Stores the count as the item's owned count.
    void SaveAmmo() const;
    /// Reads the count back, and shows it when the player's gun draws on this container.
    void UpdateAmmo();
};

/// A reserve that is the player's stamina, for energy guns.
class EnergyAmmoContainer final : public JointAmmoContainer {
public:
    bool IsPlayer = false;

    int GetAmmoCount() const override;

private:
    void OnCreate() override;
    const CharacterStat* Stamina() const;
};

}  // namespace Game::Weapons
