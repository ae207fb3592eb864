/*
 * Implements what each combo effect does when a combo starts it. The burst effects and the fall
 * immunity run the base timer, stacks and visual, then copy the current values of the weapon,
 * player or motor. The experience and healing effects bypass the base and pay out at once on each
 * call, so they never become active through it.
 */
#include "game/weapons/combos/ComboBuffs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/stats/LevelManager.h"
#include "game/core/startup/GameManager.h"
#include "game/weapons/combos/SpecialWeaponComboController.h"
#include "game/weapons/model/Weapon.h"

namespace Game::Weapons {

namespace {

Ref<Player> CurrentPlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player : nullptr;
}

}  // namespace

void DamageBurstCombo::StartEffect(const ComboInfo& info) {
    BaseComboEffect::StartEffect(info);
    // Looked up again on each start, so a changed linked weapon is picked up; without a controller
    // the earlier one stays.
    if (const Ref<SpecialWeaponComboController> controller = FindInParents<SpecialWeaponComboController>()) {
        linkedWeapon = controller->LinkedWeapon;
    }
    if (linkedWeapon) originalDamage = linkedWeapon->Damage;
}

void DefenceBurstCombo::StartEffect(const ComboInfo& info) {
    BaseComboEffect::StartEffect(info);
    player = CurrentPlayer();
    if (player) originalDefence = player->Defence;
}

void SpeedBurstCombo::StartEffect(const ComboInfo& info) {
    BaseComboEffect::StartEffect(info);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    animationController = players ? players->AnimationController : nullptr;
    // The base has already started by now, so the timer and visual run even when there is no motor
    // to read.
    if (!animationController) return;
    originalSpeedMults = animationController->SpeedMults();
    originalAirSpeed = animationController->AirSpeed();
    originalClimbeSpeed = animationController->ClimbingForwardSpeed;
}

void ImuneToFallCombo::StartEffect(const ComboInfo& info) {
    BaseComboEffect::StartEffect(info);
    player = CurrentPlayer();
    if (!player) return;
    originalCollisionInvul = player->RDCollInvul();
    originalExplosionInvul = player->RDExpInvul();
}

void ExperienceBurstCombo::StartEffect(const ComboInfo& info) {
    if (!info.LastVictim) return;
    // With the default 0.05 per kill, a count of 3 gives 0.15, so a victim worth 50 adds 7 after
    // rounding down. The cap of 1 is reached at 20 kills.
    const float bonus = std::min(PerKillExpMult * static_cast<float>(info.ComboMultiplier), MaxAdditionalExpMult);
    const int experience = static_cast<int>(std::floor(bonus * info.LastVictim->ExperienceForAKill));
    if (const Ref<LevelManager> levels = LevelManager::Instance()) levels->AddExperience(experience, false);
    if (DebugLog && GameManager::ShowDebugs) Log::Info("Combo experience {}", experience);
}

void HPRegenCombo::StartEffect(const ComboInfo& info) {
    const Ref<Player> player = CurrentPlayer();
    if (!player) return;
    // By default a count of 4 heals a fifth of maximum health, and from 10 kills on the share
    // stays at half.
    const float share = std::min(PerKillHPRegen * static_cast<float>(info.ComboMultiplier), MaxAdditionalHPRegen);
    player->Health.Current += share * player->Health.Max;
    if (DebugLog) Log::Info("Combo healing {}", share);
}

}  // namespace Game::Weapons
