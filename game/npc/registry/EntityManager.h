#pragma once

#include <map>
#include <vector>

#include "engine/scene/World.h"
#include "game/Game.h"

namespace Game {

class HitEntity;

/// The registry of damageable things: who lives, who was killed, and who the player is. One per world, made on
/// first use.
class EntityManager final : public System {
public:
    /// Seconds during which one disturber raises no second alarm.
    static constexpr float AlarmRepeatTime = 2;

    static EntityManager& Instance() { return World::Get<EntityManager>(); }

    /// Into the living set, out of the killed set.
    void Register(HitEntity& entity);
    void RegisterPlayer(HitEntity& player);
    /// The registered player that still exists; none otherwise.
    Ref<HitEntity> Player() const;

    /// Moves the victim from the living to the killed set, and tells of a kill by the player.
    void OnDeath(HitEntity& victim);
    bool EntityWasKilled(const HitEntity& entity) const;
    bool IsLiving(const HitEntity& entity) const;

    /// Alarms the surroundings of `position` against the disturber, at most once per `AlarmRepeatTime` for each.
    void OverallAlarm(const Ref<HitEntity>& disturber, const Ref<HitEntity>& victim, Vec3 position, float range);

    /// The victim of each kill that the player made.
    Signal<Ref<HitEntity>> PlayerKill;
    /// Disturber, victim, centre and range of each alarm that was raised.
    Signal<Ref<HitEntity>, Ref<HitEntity>, Vec3, float> Alarm;

private:
    static void Forget(std::vector<Ref<HitEntity>>& set, const HitEntity& entity);
    static bool Holds(const std::vector<Ref<HitEntity>>& set, const HitEntity& entity);

    std::vector<Ref<HitEntity>> living;  ///< In order of registration.
    std::vector<Ref<HitEntity>> killed;
    std::vector<Ref<HitEntity>> players;
    std::map<Ref<HitEntity>, float> lastAlarmTime;  ///< Game time of each disturber's latest alarm.
};

}  // namespace Game
