#pragma once

#include "game/Game.h"
#include "game/missions/achievements/DethType.h"
#include "game/npc/factions/Faction.h"

namespace Game {

class HitEntity;

/// Something that happened in play that quest tasks and achievements may count.
class IEvent {
public:
    virtual ~IEvent() = default;
};

/// A damageable thing other than the player was killed.
struct NpcKilledEvent final : IEvent {
    Vec3 Position;
    Factions::Faction NpcFaction = Factions::Faction::NoneFaction;
    Ref<HitEntity> Victim;
    Ref<HitEntity> Killer;  ///< None when nobody dealt the last hit.

    NpcKilledEvent(Vec3 position, Factions::Faction faction, Ref<HitEntity> victim, Ref<HitEntity> killer)
        : Position(position), NpcFaction(faction), Victim(std::move(victim)), Killer(std::move(killer)) {}
};

/// The player died, and how.
struct PlayerDeadEvent final : IEvent {
    DethType Type = DethType::None;

    explicit PlayerDeadEvent(DethType type) : Type(type) {}
};

/// The player reached a new level.
struct GetLevelEvent final : IEvent {
    int Level = 0;

    explicit GetLevelEvent(int level) : Level(level) {}
};

}  // namespace Game
