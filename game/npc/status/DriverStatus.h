#pragma once

#include "game/character/damage/HitEntity.h"

namespace Game {
class Player;
}

namespace Game::Vehicle {
class DummyDriver;
}

namespace Game::Enemy {

/// The health of whoever sits at the wheel, placed in the vehicle while they drive. It starts as a copy of the
/// driver's own health; the player's hits go on to the player, an NPC driver's stay here.
class DriverStatus final : public HitEntity {
public:
    Ref<SceneObject> driver;
    Ref<Vehicle::DummyDriver> dummyDriver;
    Ref<Game::Player> playerScript;

    bool IsPlayer() const { return isPlayer; }
    bool InArmoredVehicle() const { return inArmoredVehicle; }

    /// Takes over the health, defence and side of the driver: a seated NPC or the player.
    void Init(SceneObject& originalDriverGO, bool vulnerable);
    /// Behind armour only an instant kill gets through, unless the player drives as a robot.
    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;
    void OnDie(DamageType damageType = DamageType::Energy) override;

private:
    void CopyFrom(const HitEntity& source);

    bool isPlayer = false;
    bool inArmoredVehicle = false;
};

}  // namespace Game::Enemy
