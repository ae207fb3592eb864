#include "game/npc/combat/NPCAssistants.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/weapons/model/Weapon.h"

namespace Game::Enemy {

namespace {
constexpr const char* ShootSpeed = "ShootSpeed";
constexpr const char* MeleeParameter = "Melee";
}  // namespace

Ref<SmartHumanoidWeaponController> CurrentNpcWeaponController(const Animator& animator) {
    const Ref<BaseNPC> npc = animator.Find<BaseNPC>();
    const Ref<SmartHumanoidController> smart = npc ? npc->CurrentController().As<SmartHumanoidController>() : nullptr;
    return smart ? smart->WeaponController : nullptr;
}

// The holder is looked up on every entry, as the NPC may have changed controllers or been pooled since.
void NPCShootingAssistant::OnEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    weaponController = CurrentNpcWeaponController(animator);
    if (weaponController) {
        if (const Ref<Weapons::Weapon> weapon = weaponController->CurrentWeapon()) {
            animator.SetFloat(ShootSpeed, 1 / weapon->AttackDelay);
        }
    }
    shooted = false;
    passes = 0;
}

// One shot at the start of each pass: the state's time keeps counting past 1, so a pass is its whole part.
void NPCShootingAssistant::OnAdvance(Animator& /*animator*/, const StateInfo& state, int /*layer*/) {
    if (!weaponController) return;
    const int pass = static_cast<int>(std::floor(state.NormalizedTime));
    if (pass > passes) {
        passes = pass;
        shooted = false;
    }
    if (shooted) return;
    weaponController->InvokedAttack();
    shooted = true;
}

void NPCMeleeHitAssistant::OnEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    weaponController = CurrentNpcWeaponController(animator);
    meleeAttackState = animator.Int(MeleeParameter);
    hitted = false;
}

void NPCMeleeHitAssistant::OnAdvance(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {
    if (hitted || !weaponController) return;
    weaponController->MeleeWeaponAttack(meleeAttackState);
    hitted = true;
}

}  // namespace Game::Enemy
