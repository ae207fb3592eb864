#pragma once

#include "game/Game.h"

namespace Engine {
class Slider;
}

namespace Game {

/// The settings slider of the far clipping distance, 100 to 650 m. Its change calls `ChangeValue`.
class QualitySlider final : public Component {
public:
    bool ApplyNow = false;  ///< The camera follows at once; otherwise only the stored value changes.

    void ChangeValue(float value);
    void UpdateSlider();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateSlider(); }
    void OnDestroy() override;

    Ref<Slider> slider;
};

}  // namespace Game
