/*
 * Both behaviours play through the stored PointSoundManager when a state is entered; without one
 * they stay silent.
 */
#include "game/core/sound/PlaySoundOnAnimation.h"

#include "engine/animation/Animator.h"
#include "game/core/sound/PointSoundManager.h"

namespace Game {

void PlaySoundOnAnimation::OnEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        // PlaySound takes its volume as final, so the current volume is passed in here.
        sounds->PlaySound(sound, animator.GetTransform().Position(), sounds->CurrentVolume(), nullptr);
    }
}

void PlaySoundTypeOnAnimation::OnEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        sounds->PlaySoundAtPoint(animator.GetTransform().Position(), soundType);
    }
}

}  // namespace Game
