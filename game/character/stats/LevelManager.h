#pragma once

#include "game/Game.h"

namespace Game {

/// Turns the player's experience into levels, each of which grants an upgrade point.
class LevelManager final : public Component {
public:
    int ExpForFirstLevel = 1000;           ///< Experience needed at level 0.
    float PercenOfExpForNextLevel = 0.1f;  ///< Growth of the requirement per level.
    int ExpForNextLevel = 1000;            ///< Requirement of the current level.
    Signal<> OnLevelUpAction;

    /// None when the scene has none.
    static Ref<LevelManager> Instance() { return instance; }

    /// The requirement at level `level` when level 0 needs `firstLevelExp`.
    int CalculateExpForLvl(int level, int firstLevelExp) const;
    /// Adds to the stored experience and levels up as often as it reaches the requirement.
    void AddExperience(int exp, bool useVIPmult);
    void LevelUp();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<LevelManager> instance;
};

}  // namespace Game
