/*
 * Checks, books and shows the raising of a stat. A raise passes the point, player-level and
 * top-level checks, then spends the point, saves the level, moves the bar and refreshes the
 * player's stats. Switching tabs stands apart and only toggles scene objects.
 */
#include "game/character/stats/upgrades/UpgradeManager.h"

#include "engine/canvas/Slider.h"
#include "engine/core/Log.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/stats/StatsManager.h"
#include "game/character/stats/upgrades/UpgradeElement.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/economy/profile/PlayerInfoManager.h"

namespace Game {

using Character::PlayerInfoManager;

Ref<UpgradeManager> UpgradeManager::Instance() {
    // Covers calls made before `OnCreate` has run; the component found is cached for the next
    // call.
    if (!instance) instance = FindInScene<UpgradeManager>();
    return instance;
}

void UpgradeManager::OnCreate() {
    if (!instance) instance = this;
}

void UpgradeManager::OnDestroy() {
    // Only the registered manager clears the pointer, so the end of a second one leaves it alone.
    if (instance == this) instance = nullptr;
}

bool UpgradeManager::EnoughLevelForStatUping(const UpgradeElement& element) const {
    if (LevelPerStatLevel.empty()) return true;
    const int level = PlayerInfoManager::Level();
    // Reaching the last entry passes for every stat level, which presumes that the entries never
    // fall from one to the next.
    if (level >= LevelPerStatLevel.back()) return true;
    const int statLevel = StatsManager::GetStat(element.stat);
    // A stat past the table's entries is at its top, which `Upgrade` refuses by itself.
    if (statLevel < 0 || statLevel >= static_cast<int>(LevelPerStatLevel.size())) return true;
    // With entries 1, 3, 6, 10, 15, a stat at level 2 needs player level 6 to reach level 3.
    return level >= LevelPerStatLevel[statLevel];
}

void UpgradeManager::Upgrade(UpgradeElement& element) {
    const bool debug = EnableDisableDebugsLogs::EnableDebugLogs();
    if (PlayerInfoManager::UpgradePoints() <= 0 || !EnoughLevelForStatUping(element)) {
        if (debug) Log::Info("Not enught upgrade points or not Enough Level For Stat Uping");
        return;
    }
    const int level = StatsManager::GetStat(element.stat);
    if (level >= MaxStatLevel) {
        if (debug) Log::Info("max lvl for this stat");
        return;
    }
    // All refusals lie above this line, so a refused raise costs no point.
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() - 1);
    StatsManager::SaveStat(element.stat, level + 1);
    if (element.progressBar) element.progressBar->SetValue(static_cast<float>(level + 1));
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->Player) {
        players->Player->stats.UpdateSpentPoints();
        players->Player->UpdateStats(true);
    }
}

void UpgradeManager::SwitchBackground(PanelsList panel) {
    for (const UpgradePanel& each : Panels) {
        const bool chosen = each.type == panel;
        if (each.OnState) each.OnState->SetActive(chosen);
        if (each.OffState) each.OffState->SetActive(!chosen);
    }
}

}  // namespace Game
