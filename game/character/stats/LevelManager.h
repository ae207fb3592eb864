#pragma once

#include <optional>

#include "game/Game.h"

namespace Game {

/// Turns the player's experience into levels, each of which grants an upgrade point. The numbers themselves are
/// profile values; this keeps the requirement of the current level.
class LevelManager final : public Component {
public:
    int ExpForFirstLevel = 1000;           ///< Experience a new player needs for his first level-up.
    float PercenOfExpForNextLevel = 0.1f;  ///< Growth of the requirement per level.
    /// Requirement of the current level: `ExpForFirstLevel` grown once for each level climbed since the first.
    int ExpForNextLevel = 1000;
    Signal<> OnLevelUpAction;
    /// A sky gradient, straight up, at the horizon and below it.
    struct Sky {
        Color Zenith, Horizon, Ground;
    };
    /// The sky the scene starts with, and the night one; none leaves the scene's own sky alone.
    std::optional<Sky> DaySky, NightSky;

    /// None when the scene has none.
    static Ref<LevelManager> Instance() { return instance; }

    /// The requirement at `lvl` when level 0 needs `exp`: 10% more (by default) per level, truncated each time. It
    /// stops growing at the largest int, so that no level asks for a negative amount.
    int CalculateExpForLvl(int lvl, int exp) const;
    /// Adds to the stored experience (with the VIP bonus when asked, for this addition only) and levels up as often
    /// as it reaches the requirement, carrying the rest over.
    void AddExperience(int exp, bool useVIPmult);
    /// One more level and upgrade point, announced to the quests and achievements and to `OnLevelUpAction`.
    void LevelUp();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<LevelManager> instance;
};

}  // namespace Game
