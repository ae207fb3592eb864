#pragma once

#include <set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/economy/pickups/HealthPackType.h"
#include "game/weapons/ammo/AmmoTypes.h"

namespace Game::PickUps {

class PickUp;
class MoneyPickup;
class BulletsPickup;
class HealthPickup;
class EnergyPickup;
class WeaponPickup;

/// Knows a template for each kind of pick-up, places pooled pick-ups where characters drop them, keeps at most
/// `MaxPlacedPickups` dropped ones about, remembers which were taken and plays the take sounds.
class PickUpManager final : public Component {
public:
    enum class PickupType {
        Money = 0,
        Bullets = 1,
        HealthPack = 2,
        QuestItem = 3,
        EnegryPack = 4,
        Weapon = 5,
        Collection = 6
    };

    static constexpr int MaxPlacedPickups = 20;
    static inline int MinMoney = 80;  ///< Cash in a money pick-up, inclusive.
    static inline int MaxMoney = 120;

    /// The templates, sorted by kind when the manager wakes.
    std::vector<Ref<const SceneObject>> Pickups;
    AudioClip MoneyPickupSound;
    AudioClip BulletsPickupSound;
    AudioClip HealthPackPickupSound;
    AudioClip QuestItemPickupSound;
    AudioClip WeaponItemPickupSound;

    /// The manager of the scene; an empty one is made when there is none.
    static PickUpManager& Instance();

    /// Places a pick-up of the kind; a kind without a template is a content error and throws.
    void GenerateMoneyOnPoint(Vec3 position);
    void GenerateBulletsOnPoint(Vec3 position, Weapons::AmmoTypes bulletsType);
    void GenerateEnergyOnPoint(Vec3 position);
    /// `Random` picks one of the three sizes.
    void GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType);

    /// Whether the pick-up, or one inside the object, was taken since it was last placed.
    bool PickupWasTaked(const SceneObject& pickUp) const;
    /// Counts a dropped pick-up; the oldest goes back to its pool when there are too many.
    void RegisterPickup(PickUp& pickUp);
    /// A pick-up placed by a respawner is fresh, but no drop.
    void OnPickupPlaced(const SceneObject& pickUp);
    void OnTakedPickup(PickUp& pickUp);
    /// A pick-up back in its pool, whatever sent it there, is no drop about any more.
    static void OnPickupReturned(PickUp& pickUp);

    /// The dropped pick-ups still about, oldest first.
    const std::vector<Ref<PickUp>>& DroppedPickups() const { return dropedPickup; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SortTemplates();
    void Place(const SceneObject& prefab, Vec3 position);
    void PlayTakeSound(const PickUp& pickUp) const;

    static inline Ref<PickUpManager> instance;

    std::vector<Ref<const MoneyPickup>> moneyPickupPrefabs;
    std::vector<Ref<const BulletsPickup>> bulletsPickupPrefabs;
    std::vector<Ref<const HealthPickup>> healthPackPrefabs;
    std::vector<Ref<const EnergyPickup>> energyPackPrefabs;
    std::vector<Ref<const WeaponPickup>> weaponPackPrefabs;
    std::vector<Ref<PickUp>> dropedPickup;
    std::set<Ref<PickUp>> takedPickup;
};

}  // namespace Game::PickUps
