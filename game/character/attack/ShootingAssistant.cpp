#include "game/character/attack/ShootingAssistant.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

void ShootingAssistant::OnEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    if (!weaponController) {
        weaponController = animator.Find<Weapons::WeaponController>();
        if (!weaponController) Log::Error("Can't find WeaponController");
    } else if (const Ref<Weapons::Weapon>& weapon = weaponController->CurrentWeapon()) {
        animator.SetFloat(ShootSpeedParameter, 1 / weapon->AttackDelay);
    }
    shooted = false;
}

void ShootingAssistant::OnAdvance(Animator& /*animator*/, const StateInfo& state, int /*layer*/) {
    if (!weaponController) return;
    if (!shooted) {
        weaponController->AttackWithWeapon();
        shooted = true;
    }
    // A looping state fires again in its next pass.
    if (state.NormalizedTime > 0.9f) shooted = false;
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
