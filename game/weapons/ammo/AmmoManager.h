#pragma once

#include <vector>

#include "game/Game.h"
#include "game/weapons/ammo/AmmoTypes.h"

namespace Game::Items {
class GameItemAmmo;
}

namespace Game::Weapons {

class JointAmmoContainer;

/// Keeps one reserve per kind of ammunition for the player, as its children.
class AmmoManager final : public Component {
public:
    std::vector<Ref<JointAmmoContainer>> ammoContainers;

    /// The manager of the scene, found on first use; none when there is none.
    static Ref<AmmoManager> Instance();

    /// The first container for that kind, if any.
    Ref<JointAmmoContainer> GetContainer(AmmoTypes type);
    /// Adds one stack to the reserve of that kind and stores it, so that no picked-up round is lost.
    void AddAmmo(AmmoTypes type);
    /// A container for the item's kind, one stack full, unless one exists.
    void CreateContainer(Items::GameItemAmmo& item);
    /// One more stack in the item's container, which is made when missing.
    void AddContainer(Items::GameItemAmmo& item);
    /// Reads that kind's reserve back from the shop's table.
    void UpdateAmmo(AmmoTypes type);

private:
    void OnCreate() override { instance = this; }
    void Init();
    static void RefreshAmmoText(AmmoTypes type);

    static inline Ref<AmmoManager> instance;
    bool inited = false;
};

}  // namespace Game::Weapons
