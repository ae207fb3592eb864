#pragma once

#include <vector>

#include "game/Game.h"
#include "game/weapons/ammo/AmmoTypes.h"

namespace Game::Items {
class GameItemAmmo;
}

namespace Game::Weapons {

/// The player's reserve of one kind of ammunition, which every gun of that kind draws on. It is stored as the
/// bought-item count of the kind's shop item.
class JointAmmoContainer : public Component {
public:
    Ref<Items::GameItemAmmo> GameItemAmmo;
    int ammoCount = 0;  ///< Rounds in reserve.

    virtual int GetAmmoCount() const { return ammoCount; }
    void SetAmmoCount(int count) { ammoCount = count; }
    AmmoTypes AmmoType() const;
    int PerStackAmount() const;

    /// Writes the reserve to the shop's table.
    void SaveAmmo() const;
    /// Reads the reserve from the shop's table.
    void UpdateAmmo();
};

/// Holds one reserve container for each kind of ammunition the catalogue sells, as its children.
class AmmoManager final : public Component {
public:
    std::vector<Ref<JointAmmoContainer>> ammoContainers;

    /// The manager of the scene; an empty one is made when there is none.
    static AmmoManager& Instance();

    /// The reserve of the kind; none when no item sells it.
    Ref<JointAmmoContainer> GetContainer(AmmoTypes type);
    /// One shop stack more, stored at once, so that a restart keeps the rounds that were picked up.
    void AddAmmo(AmmoTypes type);
    /// A reserve for the item's kind, holding one stack, unless the kind has one.
    void CreateContainer(Items::GameItemAmmo& item);
    /// Reads the kind's reserve from the shop's table.
    void UpdateAmmo(AmmoTypes type);

private:
    void OnCreate() override { instance = this; }
    void Init();

    static inline Ref<AmmoManager> instance;
    bool inited = false;
};

}  // namespace Game::Weapons
