#include "game/npc/status/DriverStatus.h"

#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Enemy {

void DriverStatus::Init(SceneObject& originalDriverGO, bool vulnerable) {
    Initialization(true);
    inArmoredVehicle = !vulnerable;
    driver = originalDriverGO;
    dummyDriver = originalDriverGO.Find<Vehicle::DummyDriver>();
    playerScript = nullptr;
    isPlayer = false;
    if (dummyDriver) {
        // A seated model that is only a body stands for the person who would get out of the car.
        const Ref<SceneObject> model = dummyDriver->SeatedModel();
        // The search takes in inactive objects, and a status on the seated model wins over the one
        // on DriverNPC. With neither, nothing is copied.
        Ref<const BaseStatusNPC> status = model ? model->FindInChildren<BaseStatusNPC>(Inactive::Include) : nullptr;
        if (!status && dummyDriver->DriverNPC) status = dummyDriver->DriverNPC->Find<BaseStatusNPC>();
        if (status) CopyFrom(*status);
        return;
    }
    playerScript = originalDriverGO.Find<Game::Player>();
    if (!playerScript) return;
    CopyFrom(*playerScript);
    isPlayer = true;
}

void DriverStatus::CopyFrom(const HitEntity& source) {
    Health.Setup(source.Health.Current, source.Health.Max);
    Defence = source.Defence;
    Faction = source.Faction;
}

void DriverStatus::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
                         float defenceReduction, bool /*isAlertOther*/) {
    const bool robot = isPlayer && playerScript && playerScript->IsTransformer;
    // Leaving here also skips the faction report below, so a shot stopped by armour does not count
    // as an attack on the driver.
    if (inArmoredVehicle && damageType != DamageType::Instant && !robot) return;
    if (owner && owner->Faction == Factions::Faction::Player && Factions::FactionsManager::Exists()) {
        Factions::FactionsManager::Instance().PlayerAttackHuman(*this);
    }
    if (isPlayer) {
        if (playerScript) playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, true);
        return;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, true);
}

void DriverStatus::OnDie(DamageType damageType) {
    // Without this guard a repeated call would announce the death and return the object to the
    // pool a second time.
    if (Dead) return;
    HitEntity::OnDie(damageType);
    if (isPlayer) {
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
            interactions->DieInCar();
        }
    } else if (dummyDriver) {
        dummyDriver->DriverDie();
    }
    PoolManager::Instance().ReturnToPool(GetObject());
}

}  // namespace Game::Enemy
