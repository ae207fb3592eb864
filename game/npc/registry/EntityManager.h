#pragma once

#include <map>
#include <vector>

#include "engine/scene/World.h"
#include "game/Game.h"

namespace Game {

class HitEntity;

namespace Enemy {
class BaseStatusNPC;
class RagdollStatus;
}  // namespace Enemy

/// The registry of damageable things: who lives, who was killed, and who the player is. It pays for the player's
/// kills, spreads alarms to the NPCs around a disturbance, and clears the surroundings when the player comes back.
/// One per world, made on first use.
class EntityManager final : public System {
public:
    /// Seconds during which one disturber raises no second alarm.
    static constexpr float CallOverallReloadTime = 2;
    static constexpr float AlarmRepeatTime = CallOverallReloadTime;

    static EntityManager& Instance() { return World::Get<EntityManager>(); }

    /// Into the living set, out of the killed set.
    void Register(HitEntity& entity);
    void RegisterPlayer(HitEntity& player);
    /// The registered player that still exists; none otherwise.
    Ref<HitEntity> Player() const;

    void RegisterLivingRagdoll(Enemy::RagdollStatus& ragdoll);
    void UnregisterRagdoll(const Enemy::RagdollStatus& ragdoll);

    /// Experience for a kill by the player of anyone not friendly to him, the kill event, and the move from the
    /// living to the killed set.
    void OnDeath(HitEntity& victim);
    bool EntityWasKilled(const HitEntity& entity) const;
    bool IsLiving(const HitEntity& entity) const;

    /// Wakes the NPCs around `position` that see the player against the disturber: cowards and police always, and
    /// friends of the victim. At most once per `CallOverallReloadTime` for each disturber.
    void OverallAlarm(const Ref<HitEntity>& disturber, const Ref<HitEntity>& victim, Vec3 position, float range);
    /// Tells one NPC of a disturber.
    static void SingleAlarm(const Ref<HitEntity>& disturber, const Ref<HitEntity>& victim);

    /// Active NPCs within `radius`, optionally only those on the player's sight line, in order of registration.
    std::vector<Ref<Enemy::BaseStatusNPC>> FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                              bool onPlayerSignlineOnly) const;
    /// The nearest living entity strictly within `radius` whose object is not tagged `ignoreTag`.
    Ref<HitEntity> Find(Vec3 position, float radius, std::string_view ignoreTag) const;

    /// Sends the NPCs and vehicles within `radius` back to their pools, then ends far ragdolls.
    void ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius);
    /// Ends, 0.2 s later, every active ragdoll farther than `radius`; those within stay.
    void ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius);

    /// The victim of each kill that the player made.
    Signal<Ref<HitEntity>> PlayerKillEvent;
    /// Disturber, victim, centre and range of each alarm that was raised.
    Signal<Ref<HitEntity>, Ref<HitEntity>, Vec3, float> Alarm;

    const std::vector<Ref<Enemy::RagdollStatus>>& LivingRagdolls() const { return livingRagdolls; }

private:
    static void Forget(std::vector<Ref<HitEntity>>& set, const HitEntity& entity);
    static bool Holds(const std::vector<Ref<HitEntity>>& set, const HitEntity& entity);
    void PayForKill(const HitEntity& victim) const;
    bool AlarmIsDue(const Ref<HitEntity>& disturber);

    std::vector<Ref<HitEntity>> living;  ///< In order of registration.
    std::vector<Ref<HitEntity>> killed;
    std::vector<Ref<HitEntity>> players;
    std::vector<Ref<Enemy::RagdollStatus>> livingRagdolls;
    std::map<Ref<HitEntity>, float> overallCallers;  ///< Game time of each disturber's latest alarm.
};

}  // namespace Game
