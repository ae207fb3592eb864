#include "game/core/sound/SoundSliderController.h"

#include "engine/canvas/Slider.h"
#include "game/core/sound/SoundManager.h"

namespace Game {

// Silently: the slider's handler would only write the same volume back.
void SoundSliderController::OnCreate() {
    if (const Ref<Slider> slider = Find<Slider>()) {
        slider->SetValueWithoutNotify(SoundManager::Instance().GetValueByType(SoundType));
    }
}

}  // namespace Game
