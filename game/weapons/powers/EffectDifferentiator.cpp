#include "game/weapons/powers/EffectDifferentiator.h"

namespace Game::Weapons {

void EffectDifferentiator::OnEnable() {
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (!effects[i]) continue;
        if (type == 0) {
            if (i != 0) effects[i]->SetActive(false);  // the plain one keeps its own state
        } else {
            effects[i]->SetActive(static_cast<int>(i) == type);
        }
    }
}

void EffectDifferentiator::OnDisable() {
    if (!isActualSpawm) return;
    for (const Ref<SceneObject>& effect : effects) {
        if (effect) effect->SetActive(false);
    }
    // The balloon and the bubble float off while they show; each goes back to where it starts from.
    if (effects.size() > 2 && effects[2]) effects[2]->GetTransform().SetLocalPosition(BallonStartPos);
    if (effects.size() > 3 && effects[3]) effects[3]->GetTransform().SetLocalPosition(BubbleStartPos);
    // A body put away for good takes its burst with it.
    if ((type == 2 || type == 3) && !DisableEffects.empty() && DisableEffects.front() &&
        !GetObject().IsBeingDestroyed()) {
        SceneObject& burst = *DisableEffects.front();
        burst.SetActive(true);
        burst.GetTransform().SetParent(nullptr);
    }
    isActualSpawm = false;
}

}  // namespace Game::Weapons
