#pragma once

#include <vector>

#include "game/Game.h"
#include "game/character/damage/DamageType.h"

namespace Game {

class Player;

/// What follows the player's death: a pause, then a respawn at a hospital, police station or port.
class PlayerDieManager final : public Component {
public:
    static constexpr float DeadEventDelay = 2;  ///< Seconds of game time between the death screen and the respawn.

    /// The ragdoll the player leaves after a killing blow of this kind.
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        Ref<const SceneObject> ChangedRagdoll;
    };

    float WaitingTime = 1;  ///< Real-time seconds the death message stays.
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;
    Ref<SceneObject> HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    Ref<SceneObject> PoliceRessurectPoint;
    std::vector<Ref<SceneObject>> Ports;
    bool dieInCar = false;
    std::vector<RagdolChanger> RagdolChangers;

    Signal<float> PlayerDiedEvent;         ///< With the game time of the death.
    Callback<float> PlayerResurrectEvent;  ///< A single handler, with the game time of the respawn.

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<PlayerDieManager> Instance();

    /// Starts the death sequence; a death while one is handled is ignored.
    void OnPlayerDie();
    /// None when no special ragdoll is configured for that kind.
    Ref<const SceneObject> GetSpecificRagdoll(DamageType lastDamageType) const;
    void RessurectPlayer();
    bool DeadEventTriggered() const { return deadEventTriggered; }

private:
    void OnCreate() override { instance = this; }
    Routine DeathRoutine();
    void ReportDeath(const Player& player);
    Ref<SceneObject> RespawnPoint(Player& player) const;

    static inline Ref<PlayerDieManager> instance;

    bool deadEventTriggered = false;
};

}  // namespace Game
