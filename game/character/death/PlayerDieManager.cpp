#include "game/character/death/PlayerDieManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/timing/MainThreadDispatcher.h"
#include "game/missions/quests/GameEventManager.h"

namespace Game {

namespace {

DethType DeathKind(DamageType lastDamage) {
    switch (lastDamage) {
        case DamageType::Water: return DethType::Drowing;
        case DamageType::Explosion: return DethType::Explosion;
        case DamageType::Collision: return DethType::Falling;
        case DamageType::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

}  // namespace

Ref<PlayerDieManager> PlayerDieManager::Instance() {
    if (!instance) instance = FindInScene<PlayerDieManager>();
    return instance;
}

void PlayerDieManager::OnPlayerDie() {
    if (deadEventTriggered) return;
    deadEventTriggered = true;
    PlayerDiedEvent.Raise(Time::Now());
    StartRoutine(DeathRoutine());
}

Routine PlayerDieManager::DeathRoutine() {
    co_await MainThreadDispatcher::GetWaitForRealTimeSeconds(WaitingTime);
    deadEventTriggered = false;
    co_await MainThreadDispatcher::GetWaitForSeconds(DeadEventDelay);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player) co_return;
    ReportDeath(*players->Player);
    RessurectPlayer();
}

void PlayerDieManager::ReportDeath(const Player& player) {
    const DethType kind = dieInCar ? DethType::CarAccident : DeathKind(player.LastDamageType);
    dieInCar = false;
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) events->Event(PlayerDeadEvent(kind));
}

void PlayerDieManager::RessurectPlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player) return;
    Player& player = *players->Player;
    player.Resurrect();
    if (const Ref<SceneObject> point = RespawnPoint(player)) {
        player.GetTransform().SetPose(point->GetTransform().Position(), point->GetTransform().Rotation());
    }
    PlayerResurrectEvent(Time::Now());
}

Ref<SceneObject> PlayerDieManager::RespawnPoint(Player& player) const {
    if (player.LastDamageType == DamageType::Water) {
        if (LostWeaponAfterDead) player.LostCurrentWeapon();
        Ref<SceneObject> nearest;
        const Vec3 from = player.GetTransform().Position();
        for (const Ref<SceneObject>& port : Ports) {
            if (!port) continue;
            if (!nearest ||
                Distance(port->GetTransform().Position(), from) < Distance(nearest->GetTransform().Position(), from)) {
                nearest = port;
            }
        }
        return nearest;
    }
    if (player.LastHitOwner && player.LastHitOwner->Faction == Factions::Faction::Police) {
        if (LostWeaponAfterDead) player.LostCurrentWeapon();
        return PoliceRessurectPoint;
    }
    return HospitalRessurectPoint;
}

Ref<const SceneObject> PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    const bool debug = EnableDisableDebugsLogs::EnableDebugLogs();
    for (const RagdolChanger& changer : RagdolChangers) {
        if (debug) {
            Log::Info("GetSpecificRagdoll :: {} {}", NameOf(lastDamageType), NameOf(changer.LastHitDamageType));
        }
        if (changer.LastHitDamageType != lastDamageType) continue;
        if (debug) Log::Info("Coming Here to Change ragdoll");
        return changer.ChangedRagdoll;
    }
    return nullptr;
}

}  // namespace Game
