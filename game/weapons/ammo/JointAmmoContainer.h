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

    /// Stores the rounds the player owns of this kind as the item's owned count: the reserve and what the gun in his
    /// hand has loaded from it, so that a run that ends without putting the gun away loses none of them.
    void SaveAmmo() const;
    /// Reads the owned count back, less what the gun in his hand holds, and shows it when that gun draws on this
    /// container.
    void UpdateAmmo();

private:
    /// The rounds in the cartridge of the player's current gun, when it draws on this container.
    int Loaded() const;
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
