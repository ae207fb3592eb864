#pragma once

#include <map>
#include <vector>

#include "game/Game.h"

namespace Game {
class HitEntity;
}

namespace Game::Character::Extras {

/// The registry of the city's damageable entities: which were registered alive, which were reported killed, and
/// which is the player. An entity is named by the object of its damageable component.
class EntityManager {
public:
    /// Seconds during which one disturber raises no second alarm.
    static constexpr float AlarmRepeatTime = 2;

    /// Made on first use; it holds only references, so it may outlive a world.
    static EntityManager& Instance();

    /// Counts the entity alive again, forgetting earlier deaths inside its tree.
    void Register(const SceneObject& entity);
    void Register(HitEntity& entity);
    void OnDeath(SceneObject& victim);
    /// Also tells of a kill by the player.
    void OnDeath(HitEntity& victim);

    /// Whether the entity, or one inside its tree, was reported killed since it was last registered.
    bool EntityWasKilled(const SceneObject& entity) const;
    bool IsLiving(const HitEntity& entity) const;

    void RegisterPlayer(HitEntity& player);
    /// The registered player that still exists; none otherwise.
    Ref<HitEntity> Player() const;

    /// Alarms the surroundings of `position` against the disturber, at most once per `AlarmRepeatTime` for each.
    void OverallAlarm(const Ref<HitEntity>& disturber, const Ref<HitEntity>& victim, Vec3 position, float range);

    /// The victim of each kill that the player made.
    Signal<Ref<HitEntity>> PlayerKill;
    /// Disturber, victim, centre and range of each alarm that was raised.
    Signal<Ref<HitEntity>, Ref<HitEntity>, Vec3, float> Alarm;

private:
    std::vector<Ref<SceneObject>> killed;
    std::vector<Ref<HitEntity>> living;  ///< In order of registration.
    std::vector<Ref<HitEntity>> players;
    std::map<Ref<HitEntity>, float> lastAlarmTime;  ///< Game time of each disturber's latest alarm.
};

}  // namespace Game::Character::Extras
