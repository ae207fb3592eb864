/*
 * Turns saved upgrade levels into working stats. The levels are first loaded from the profile into
 * the upgrade table, and the stamina maximum and regeneration rate are then taken from that table.
 */
#include "game/character/stats/StatsManager.h"

#include "engine/core/EnumNames.h"
#include "game/core/save/BaseProfile.h"

namespace Game {

void StatsManager::Init() {
    if (!instance) instance = this;
    UpdateSpentPoints();
    UpdateStats(true);
}

int StatsManager::GetStat(StatsList stat) {
    return BaseProfile::LoadValue<int>(NameOf(stat), 0);
}

void StatsManager::SaveStat(StatsList stat, int level) {
    BaseProfile::StoreValue(level, NameOf(stat));
    // Running the whole set-up again applies the saved level at once, and it also refills stamina,
    // since Init asks for a reset.
    if (instance) instance->Init();
}

void StatsManager::UpdateSpentPoints() {
    if (!upgradeValues) return;
    for (StatsMas& entry : upgradeValues->Entries()) entry.SpentPoints = GetStat(entry.stat);
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float maximum = GetPlayerStat(StatsList::Stamina);
    stamina.Setup(resetCurrent ? maximum : stamina.Current, maximum);
    stamina.RegenPerSecond = maximum / static_cast<float>(TimeForFullStaminaRegeneration);
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const StatsMas* entry = upgradeValues ? upgradeValues->GetStatMas(stat) : nullptr;
    return entry ? entry->ActualValue() : 0;
}

}  // namespace Game
