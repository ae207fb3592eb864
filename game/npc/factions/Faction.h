#pragma once

namespace Game::Factions {

/// The sides that every damageable thing belongs to.
enum class Faction {
    NoneFaction = 0,
    Player = 1,
    Civilian = 2,
    Gang = 3,
    Police = 4,
    Military = 5,
    Rednecks = 6,
    Mafia = 7,
    Yakuza = 8,
    Transformer = 9,  ///< Robots that fold into cars.
    BossMafia = 10,
};

/// How one faction stands with another, or with the player.
enum class Relations {
    Friendly = 0,
    Neutral = 1,
    Hostile = 2,
};

}  // namespace Game::Factions
