/*
 * Counts the player's kills in two streaks, one overall and one per weapon, and raises an event
 * for each after a kill. A kill event feeds ComboCount, which stamps the time; OnFrame compares
 * that stamp with the window and clears both streaks when it runs out. The same stamp drives the
 * meter's slider, and zero in it means the end has already been handled. The player's death clears
 * the streaks at once.
 */
#include "game/weapons/combos/ComboManager.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/quality/QualityManager.h"
#include "game/npc/registry/EntityManager.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/model/Weapon.h"

namespace Game {

using Shop::WeaponNameList;

Ref<ComboManager> ComboManager::Instance() {
    if (!instance) instance = FindInScene<ComboManager>();
    return instance;
}

void ComboManager::OnFirstFrame() {
    instance = this;
    if (DebugLog) Log::Info("Combo manager started");
    EntityManager::Instance().PlayerKillEvent.Add(this, [this](Ref<HitEntity> victim) { ComboCount(victim); });
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) {
        deaths->PlayerDiedEvent.Add(this, [this](float at) { OnPlayerDie(at); });
    }
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) {
        player = players->Player;
        weaponController = players->WeaponController;
    }
    CalculateWindow();
    if (MeterIsSet()) {
        ShowMeter(false);
    } else {
        Log::Info("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    }
}

void ComboManager::CalculateWindow() {
    if (AutoCalculateMaxTime) {
        // The division is between integers, so the window moves in steps: 40 pedestrians give 2
        // times AutoCalculateMult, and 46 to 90 give 1 times.
        const int pedestrians = QualityManager::CountPedestrians();
        // A crowd above 90 leaves no window, and so does an empty street.
        MaxTimeBetweenKills = pedestrians > 0 ? AutoCalculateMult * static_cast<float>(90 / pedestrians) : 0;
    }
    // Kills and the meter are timed by this copy, so a change to MaxTimeBetweenKills takes effect
    // only when this method runs again.
    maxTimeBetweenKills = MaxTimeBetweenKills;
}

float ComboManager::TimeLeft() const {
    // A kill at 100 with a window of 5 leaves 2 seconds at 103 and zero from 105 on.
    return std::max(0.0f, previousKillTime + maxTimeBetweenKills - Time::Now());
}

float ComboManager::KillingDellay() const {
    return Time::Now() - previousKillTime;
}

WeaponNameList ComboManager::WeaponOfKill(const HitEntity& victim) const {
    // A kill by an ability is credited to it, whatever weapon is in hand.
    if (victim.KilledByAbillity != WeaponNameList::None) return victim.KilledByAbillity;
    const Ref<Weapons::WeaponController> holder =
        player && player->WeaponHolder() ? player->WeaponHolder() : weaponController;
    const Ref<Weapons::Weapon> weapon = holder ? holder->CurrentWeapon() : nullptr;
    return weapon ? weapon->WeaponNameInList : WeaponNameList::None;
}

void ComboManager::ComboCount(const Ref<HitEntity>& victim) {
    if (!victim) return;
    // A destroyed vehicle is no kill of a combo; whoever dies at its wheel is.
    if (victim.As<Vehicle::VehicleStatus>()) return;
    // True only when a kill arrives after the window has closed but before OnFrame has cleared the
    // streaks; after a reset previousWeapon is None and counting starts afresh.
    if (KillingDellay() > maxTimeBetweenKills && previousWeapon != WeaponNameList::None) {
        // Late, and not reset yet: this kill only closes the old combo.
        previousWeapon = WeaponNameList::None;
    } else {
        const WeaponNameList weapon = WeaponOfKill(*victim);
        overallComboInfo.WeaponNameInList = weapon;
        ++overallComboInfo.ComboMultiplier;
        overallComboInfo.LastVictim = victim;
        // Two pistol kills and then a rifle kill give 1, 2, 1 here, while the overall count
        // reaches 3. This must come before previousWeapon is overwritten below.
        weaponComboInfo.ComboMultiplier = weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1;
        weaponComboInfo.WeaponNameInList = weapon;
        weaponComboInfo.LastVictim = victim;
        previousKillTime = Time::Now();
        previousWeapon = weapon;
    }
    RaiseEvents();
    if (DebugLog) {
        Log::Info("{} killed. X{} overallCOMBO by {}", victim->Name(), overallComboInfo.ComboMultiplier,
                  Engine::NameOf(overallComboInfo.WeaponNameInList));
        Log::Info("{} killed. X{} weaponCOMBO by {}", victim->Name(), weaponComboInfo.ComboMultiplier,
                  Engine::NameOf(weaponComboInfo.WeaponNameInList));
    }
}

void ComboManager::RaiseEvents() {
    OverallComboEvent.Raise(overallComboInfo);
    // Kills made from a vehicle still advance the weapon streak; only its event is held back.
    if (!PlayerInteractionsManager::PlayerInVehicle()) WeaponComboEvent.Raise(weaponComboInfo);
}

void ComboManager::OnFrame() {
    // Repeats on every frame while the last kill is older than the window, which keeps the streaks
    // at zero until the next one.
    if (KillingDellay() > maxTimeBetweenKills) ResetAllCombos();
    const float left = TimeLeft();
    if (left <= 0.001f && previousKillTime != 0) {
        UpdateComboMeter(0, "", true);
        // Zero marks the end as handled, so this branch runs once per combo.
        previousKillTime = 0;
    }
    if (ComboMeterSlider && ComboMeterSlider->GetObject().IsActive()) {
        // A window of nothing shows an empty bar rather than a division by zero.
        ComboMeterSlider->SetValue(maxTimeBetweenKills > 0 ? left / maxTimeBetweenKills : 0);
    }
}

void ComboManager::ShowMeter(bool shown) {
    // All three widgets are used unchecked, so callers must test MeterIsSet first.
    ComboPanel->GetObject().SetActive(shown);
    ComboMeterText->GetObject().SetActive(shown);
    ComboMeterSlider->GetObject().SetActive(shown);
}

void ComboManager::UpdateComboMeter(int combo, const std::string& weaponName, bool hide) {
    if (!MeterIsSet()) return;
    if (DebugLog) Log::Info("Обновляю стату на экране.");
    // Hiding ignores the cooldown but restarts it, so a show request that follows too soon is
    // dropped.
    if (hide) {
        ShowMeter(false);
        ComboMeterText->SetText("");
        previousComboMeterUpdateTime = Time::Now();
        return;
    }
    // A request inside the cooldown is discarded, not queued; the text stays as it was until a
    // later call.
    if (Time::Now() - previousComboMeterUpdateTime < ComboMeterUpdateCooldown) return;
    ShowMeter(true);
    ComboMeterText->SetText("X" + std::to_string(combo) + " COMBO with " + weaponName);
    previousComboMeterUpdateTime = Time::Now();
}

void ComboManager::ResetWeaponCombo() {
    // Both resets clear the previous weapon, so clearing either streak also makes the next kill
    // with a named weapon start its weapon streak at 1.
    previousWeapon = WeaponNameList::None;
    weaponComboInfo.WeaponNameInList = WeaponNameList::None;
    weaponComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetOverallCombo() {
    previousWeapon = WeaponNameList::None;
    overallComboInfo.WeaponNameInList = WeaponNameList::None;
    overallComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetAllCombos() {
    UpdateComboMeter(0, "", true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

void ComboManager::OnPlayerDie(float /*deathTime*/) {
    // The time of the last kill is kept, yet a kill soon after still counts from 1 because the
    // streaks are cleared.
    ResetAllCombos();
}

}  // namespace Game
