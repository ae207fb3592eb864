#pragma once

#include "game/Game.h"
#include "game/missions/achievements/DethType.h"
#include "game/npc/factions/Faction.h"

namespace Game {

class HitEntity;

namespace Items {
class GameItem;
}

/// Something that happened in play that quest tasks and achievements may count.
class IEvent {
public:
    virtual ~IEvent() = default;
};

/// An item was paid for in the shop or unlocked by a video.
struct GetShopEvent final : IEvent {};

/// The item just bought, raised right after `GetShopEvent`.
struct BuyItemEvent final : IEvent {
    Ref<Items::GameItem> Item;

    explicit BuyItemEvent(Items::GameItem& item);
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
