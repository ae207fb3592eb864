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
    const bool bursts = type == 2 || type == 3;
    // The balloon and the bubble float off while they show: the burst comes where the power has got to.
    const Vec3 ended = bursts && static_cast<int>(effects.size()) > type && effects[type]
                           ? effects[type]->GetTransform().Position()
                           : GetTransform().Position();
    for (const Ref<SceneObject>& effect : effects) {
        if (effect) effect->SetActive(false);
    }
    // Each goes back to where it starts from.
    if (effects.size() > 2 && effects[2]) effects[2]->GetTransform().SetLocalPosition(BallonStartPos);
    if (effects.size() > 3 && effects[3]) effects[3]->GetTransform().SetLocalPosition(BubbleStartPos);
    // A body put away for good takes its burst with it.
    if (bursts && !DisableEffects.empty() && DisableEffects.front() && !GetObject().IsBeingDestroyed()) {
        // Left in the world, the burst stays where it goes off; a body that comes out of its pool again bursts
        // anew, from the same object, wherever its own power ends.
        SceneObject& burst = *DisableEffects.front();
        burst.SetActive(false);
        burst.GetTransform().SetParent(nullptr);
        burst.GetTransform().SetPosition(ended);
        burst.SetActive(true);
    }
    isActualSpawm = false;
}

}  // namespace Game::Weapons
