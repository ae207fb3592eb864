#include "game/character/attack/ShootingAssistant.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

void ShootingAssistant::OnEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    if (!weaponController) {
        weaponController = animator.Find<Weapons::WeaponController>();
        if (!weaponController) Log::Error("Can't find WeaponController");
    }
    // Found just now or before, the holder sets the pace from the first pass on.
    if (const Ref<Weapons::Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : nullptr) {
        animator.SetFloat(ShootSpeedParameter, 1 / weapon->AttackDelay);
    }
    shooted = false;
    rearmedInPass = -1;
}

void ShootingAssistant::OnAdvance(Animator& /*animator*/, const StateInfo& state, int /*layer*/) {
    if (!weaponController) return;
    if (!shooted) {
        weaponController->AttackWithWeapon();
        shooted = true;
    }
    // A looping state fires again in its next pass. Its time counts the passes, so the last tenth of each pass is
    // found in the fraction, and re-arms once per pass.
    const float pass = std::floor(state.NormalizedTime);
    if (state.NormalizedTime - pass > 0.9f && pass != rearmedInPass) {
        shooted = false;
        rearmedInPass = pass;
    }
}

void MeleeHitAssistant::OnEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    previousInteger = false;
    meleeAttackState = animator.Int(MeleeParameter);
    if (!weaponController) weaponController = animator.Find<Weapons::WeaponController>();
    if (!weaponController && EnableDisableDebugsLogs::EnableDebugLogs()) Log::Error("Can't find WeaponController");
}

void MeleeHitAssistant::OnAdvance(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {
    if (previousInteger || !weaponController) return;
    previousInteger = true;
    weaponController->MeleeWeaponAttack(meleeAttackState);
}

}  // namespace Game
