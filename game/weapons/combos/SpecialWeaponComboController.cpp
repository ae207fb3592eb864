/*
 * Starts and stops combo buffs in answer to the combo manager's signals. OnFirstFrame subscribes
 * to one of the two combo signals, and each report goes to OnCombo, which updates the meter and
 * starts the effects whose count is reached. A finisher first ends the running effects and sets a
 * timed block, which AutoAllowCombo lifts from the frame update. The player's death and getting in
 * or out of a vehicle also end the effects, but leave the block as it is.
 */
#include "game/weapons/combos/SpecialWeaponComboController.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/weapons/combos/BaseBuff.h"
#include "game/weapons/combos/ComboManager.h"
#include "game/weapons/model/Weapon.h"

namespace Game::Weapons {

void SpecialWeaponComboController::OnFirstFrame() {
    if (const Ref<ComboManager> combos = ComboManager::Instance()) {
        ComboManager::ComboDelegate& event = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
        event.Add(this, [this](const ComboInfo& info) { OnCombo(info); });
    }
    if (WeaponDependent) {
        if (!LinkedWeapon) LinkedWeapon = Find<Weapon>();
        if (!LinkedWeapon) {
            // Set without an end time: stopCDTime stays 0, so AutoAllowCombo does not lift this
            // block.
            comboAllowed = false;
            if (DebugLog) Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
        }
    }
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) {
        deaths->PlayerDiedEvent.Add(this, [this](float at) { OnPlayerDie(at); });
    }
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->Player) {
        players->Player->PlayerGetInOutVehicleEvent.Add(this, [this](bool isIn) { OnPlayerEnterVehicle(isIn); });
    }
}

void SpecialWeaponComboController::AutoAllowCombo() {
    // Zero means that no timed block is running, which also keeps a controller without its weapon
    // blocked.
    if (stopCDTime == 0 || Time::Now() < stopCDTime) return;
    stopCDTime = 0;
    comboAllowed = true;
    if (const Ref<ComboManager> combos = ComboManager::Instance()) {
        combos->ResetWeaponCombo();
        combos->UpdateComboMeter(0, "", true);
    }
}

std::string SpecialWeaponComboController::NameOnMeter(const ComboInfo& info) const {
    // The overall combo can mix weapons, so the name comes from the kill itself.
    if (!WeaponDependent || !LinkedWeapon) return Engine::NameOf(info.WeaponNameInList);
    return LinkedWeapon->WeaponName.empty() ? Engine::NameOf(LinkedWeapon->WeaponNameInList) : LinkedWeapon->WeaponName;
}

void SpecialWeaponComboController::OnCombo(const ComboInfo& info) {
    const Ref<ComboManager> combos = ComboManager::Instance();
    const bool otherWeapon =
        WeaponDependent && (!LinkedWeapon || info.WeaponNameInList != LinkedWeapon->WeaponNameInList);
    if (!comboAllowed || otherWeapon) {
        if (combos) combos->UpdateComboMeter(0, "", true);
        return;
    }
    if (DebugLog) Log::Info("X{} COMBO with {}!", info.ComboMultiplier, Engine::NameOf(info.WeaponNameInList));
    if (combos) combos->UpdateComboMeter(info.ComboMultiplier, NameOnMeter(info), false);
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // The count is a threshold, not an exact match: with triggers at 3 and 5, a combo of 4
        // starts the first again and a combo of 5 starts both.
        if (trigger.ComboTriggerMultiplier > info.ComboMultiplier) continue;
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) {
            if (!effect) continue;
            if (effect->IsFinisher) {
                // Must come before StartEffect, as the finisher is itself in the lists that
                // StopAllEffects goes through.
                StopAllEffects();
                DisallowCombo(effect->EffectDuration);
            }
            effect->StartEffect(info);
        }
    }
}

void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) {
            if (effect) effect->StopEffect(ComboInfo{});
        }
    }
}

void SpecialWeaponComboController::DisallowCombo(float seconds) {
    // A later call replaces the end time: 8 seconds asked for at time 100 block until 108.
    stopCDTime = Time::Now() + seconds;
    comboAllowed = false;
}

void SpecialWeaponComboController::OnPlayerDie(float /*deathTime*/) {
    StopAllEffects();
}

void SpecialWeaponComboController::OnPlayerEnterVehicle(bool /*isIn*/) {
    StopAllEffects();
}

void CombosPlaceholder::OnFirstFrame() {
    if (const Ref<ComboManager> combos = ComboManager::Instance()) {
        GetTransform().SetParent(combos->GetTransform(), Keep::LocalPose);
    }
}

}  // namespace Game::Weapons
