/*
 * Sorts the pick-up templates by kind once, then serves drops: a Generate method chooses a
 * template, Place draws a copy from the pool, and RegisterPickup counts it. Two records are kept,
 * a list of dropped pick-ups, oldest first, and a set of those taken since they were last placed.
 * PickUp reports back through OnTakedPickup when it is taken and through OnPickupReturned when it
 * is shut down for its pool.
 */
#include "game/economy/pickups/PickUpManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/math/Random.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/economy/pickups/PickUpKinds.h"

namespace Game::PickUps {

PickUpManager& PickUpManager::Instance() {
    if (!instance) instance = FindInScene<PickUpManager>();
    // The new component's OnCreate sets the instance, which the return below relies on. It has no
    // templates, so its Generate methods throw.
    if (!instance) SceneObject::Create("PickUpManager").Add<PickUpManager>();
    return *instance;
}

void PickUpManager::OnCreate() {
    instance = this;
    // SortTemplates appends to the lists, so it may run only once; a template added to Pickups
    // afterwards is not found by the Generate methods.
    SortTemplates();
}

void PickUpManager::OnDestroy() {
    // A manager that has been replaced by a later one must not clear the newer reference.
    if (instance == this) instance = nullptr;
}

// A bullets template goes to the bullets only, else a health template to the health packs only; any other is
// filed under every kind it carries.
void PickUpManager::SortTemplates() {
    for (const Ref<const SceneObject>& prefab : Pickups) {
        if (!prefab) continue;
        if (const Ref<const BulletsPickup> bullets = prefab->Find<BulletsPickup>()) {
            bulletsPickupPrefabs.push_back(bullets);
            continue;
        }
        if (const Ref<const HealthPickup> health = prefab->Find<HealthPickup>()) {
            healthPackPrefabs.push_back(health);
            continue;
        }
        if (const Ref<const MoneyPickup> money = prefab->Find<MoneyPickup>()) moneyPickupPrefabs.push_back(money);
        if (const Ref<const EnergyPickup> energy = prefab->Find<EnergyPickup>()) energyPackPrefabs.push_back(energy);
        if (const Ref<const WeaponPickup> weapon = prefab->Find<WeaponPickup>()) weaponPackPrefabs.push_back(weapon);
    }
}

// ---- Drops

void PickUpManager::GenerateMoneyOnPoint(Vec3 position) {
    if (moneyPickupPrefabs.empty()) throw std::logic_error("Pickup Money not assigned!");
    Place(moneyPickupPrefabs.front()->GetObject(), position);
}

void PickUpManager::GenerateBulletsOnPoint(Vec3 position, Weapons::AmmoTypes bulletsType) {
    const auto found = std::ranges::find_if(bulletsPickupPrefabs, [&](const Ref<const BulletsPickup>& prefab) {
        return prefab->BulletType == bulletsType;
    });
    if (found == bulletsPickupPrefabs.end()) {
        throw std::logic_error("Pickup bullets for weapon " + NameOf(bulletsType) + " not assigned!");
    }
    Place((*found)->GetObject(), position);
}

void PickUpManager::GenerateEnergyOnPoint(Vec3 position) {
    if (energyPackPrefabs.empty()) throw std::logic_error("Energy prefab not assigned!");
    // Of several energy templates the last one is used, while for money it is the first.
    Place(energyPackPrefabs.back()->GetObject(), position);
}

void PickUpManager::GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType) {
    // Range(0, 3) gives 0, 1 or 2, the values of Small, Medium and Large. The size is drawn once,
    // before the search, so that every template is compared with the same one.
    const HealthPackType size =
        healthPackType == HealthPackType::Random ? static_cast<HealthPackType>(Random().Range(0, 3)) : healthPackType;
    const auto found = std::ranges::find_if(
        healthPackPrefabs, [&](const Ref<const HealthPickup>& prefab) { return prefab->HealthPackType == size; });
    if (found == healthPackPrefabs.end()) {
        throw std::logic_error("Pickup for Helathpack type of " + NameOf(healthPackType) + " not assigned!");
    }
    Place((*found)->GetObject(), position);
}

void PickUpManager::Place(const SceneObject& prefab, Vec3 position) {
    SceneObject& placed = PoolManager::Instance().GetFromPool(prefab, position, NoRotation);
    // An object without a PickUp is still placed, but does not count towards the limit.
    if (const Ref<PickUp> pickUp = placed.Find<PickUp>()) RegisterPickup(*pickUp);
}

// ---- Counting

void PickUpManager::RegisterPickup(PickUp& pickUp) {
    // Dead references go first, so that they take up none of the places and front() below is a
    // live pick-up.
    std::erase_if(dropedPickup, [](const Ref<PickUp>& dropped) { return !dropped; });
    if (static_cast<int>(dropedPickup.size()) >= MaxPlacedPickups) {
        // The copy keeps the reference past the erase. The entry leaves the list before the object
        // is pooled, so the oldest is dropped just once: 20 become 19, and the newcomer makes 20
        // again. It is also marked as taken, so PickupWasTaked answers true for it.
        const Ref<PickUp> oldest = dropedPickup.front();
        dropedPickup.erase(dropedPickup.begin());
        takedPickup.insert(oldest);
        PoolManager::Instance().ReturnToPool(oldest);
    }
    dropedPickup.emplace_back(pickUp);
    // Pooled objects are used again, so a mark left from an earlier take has to be cleared.
    takedPickup.erase(Ref<PickUp>(pickUp));
}

void PickUpManager::OnPickupPlaced(const SceneObject& pickUp) {
    // Inactive parts are included, since a mark left on one would make PickupWasTaked report the
    // whole object as taken.
    for (const Ref<PickUp>& part : pickUp.FindAllInChildren<PickUp>(Inactive::Include)) takedPickup.erase(part);
}

void PickUpManager::OnTakedPickup(PickUp& pickUp) {
    PlayTakeSound(pickUp);
    takedPickup.insert(Ref<PickUp>(pickUp));
    // Does nothing for a pick-up that was never counted as a drop, such as one from a respawner.
    std::erase(dropedPickup, Ref<PickUp>(pickUp));
}

void PickUpManager::OnPickupReturned(PickUp& pickUp) {
    // Uses the field and not Instance(), so that a pick-up returned when no manager is left does
    // not create one. The taken mark is left alone: it lasts until the next placing.
    if (instance) std::erase(instance->dropedPickup, Ref<PickUp>(pickUp));
}

bool PickUpManager::PickupWasTaked(const SceneObject& pickUp) const {
    return std::ranges::any_of(pickUp.FindAllInChildren<PickUp>(Inactive::Include),
                               [&](const Ref<PickUp>& part) { return takedPickup.contains(part); });
}

// Money, bullets and health packs have a clip of their own; the other kinds play theirs themselves or none.
void PickUpManager::PlayTakeSound(const PickUp& pickUp) const {
    // The three classes are final and unrelated, so at most one cast succeeds; for other kinds the
    // clip stays null and nothing is played.
    const AudioClip* clip = nullptr;
    if (dynamic_cast<const MoneyPickup*>(&pickUp)) clip = &MoneyPickupSound;
    if (dynamic_cast<const BulletsPickup*>(&pickUp)) clip = &BulletsPickupSound;
    if (dynamic_cast<const HealthPickup*>(&pickUp)) clip = &HealthPackPickupSound;
    const Ref<PointSoundManager> sounds = clip && *clip ? PointSoundManager::Instance() : nullptr;
    if (sounds) sounds->PlaySoundAtPoint(pickUp.GetTransform().Position(), *clip, 1);
}

}  // namespace Game::PickUps
