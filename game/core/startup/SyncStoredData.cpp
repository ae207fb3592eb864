#include "game/core/startup/SyncStoredData.h"

#include "engine/canvas/Label.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Preferences.h"
#include "game/core/save/BaseProfile.h"
#include "game/economy/loadout/PlayerStoreProfile.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/weapons/WeaponNameList.h"

namespace Game {

using Character::PlayerInfoManager;

void SyncStoredData::OnCreate() {
    for (const auto& member : MembersOf<Shop::WeaponNameList>()) WeaponsNames.emplace_back(member.Name);
}

void SyncStoredData::OnFirstFrame() {
    if (!work) return;
    if (HasActualVersion()) {
        ShowMessage("User already have version actual key");
    } else {
        Migrate();
        // A device without old data is marked too: left unmarked, the first start after the player has earned
        // money would take that new progress for old data and convert it away.
        MarkVersion();
    }
    CallAfter("HidePanel", PanelTime, [this] {
        if (Panel) Panel->SetActive(false);
    });
}

bool SyncStoredData::HasActualVersion() const {
    const PreferenceStore& preferences = Preferences::Store();
    return preferences.Has(VersionKeyHesh) && preferences.GetText(VersionKeyHesh) == VersionKey;
}

bool SyncStoredData::Migrate() {
    currentMoney = PlayerInfoManager::Money();
    currentExp = PlayerInfoManager::Experience();
    currentSP = PlayerInfoManager::UpgradePoints();
    for (const std::string& weapon : WeaponsNames) {
        if (PlayerStoreProfile::GetOldWeapon(weapon)) currentMoney += OldWeaponPrice;
    }
    if (currentMoney == 0 && currentExp == 0) return false;

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    newMoney = TruncateToInt(MoneyExchangeRate * static_cast<float>(currentMoney));
    newExp = TruncateToInt(ExpExchangeRate * static_cast<float>(currentExp));
    PlayerInfoManager::SetMoney(newMoney);
    PlayerInfoManager::SetExperience(newExp);
    PlayerInfoManager::SetUpgradePoints(currentSP);
    // The profile reads the plain "Money" at its start; left at the old amount it would undo the conversion.
    Preferences::Store().SetInt("Money", PlayerInfoManager::Money());
    ShowMessage(fmt::format("old money {0}, new money {1} \n old exp {2}, new exp {3}", currentMoney, newMoney,
                            currentExp, newExp));
    return true;
}

void SyncStoredData::MarkVersion() const {
    PreferenceStore& preferences = Preferences::Store();
    preferences.SetText(VersionKeyHesh, VersionKey);
    preferences.Save();
}

void SyncStoredData::ShowMessage(std::string text) {
    message = std::move(text);
    if (debug) debug->SetText(message);
}

}  // namespace Game
