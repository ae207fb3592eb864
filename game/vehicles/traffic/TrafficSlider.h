#pragma once

#include "game/Game.h"

namespace Engine {
class Slider;
}

namespace Game::Traffic {

/// The settings slider of traffic density. Its change calls `ChangeDensity`.
class TrafficSlider final : public Component {
public:
    /// The registered slider.
    static inline Ref<Slider> DensitySlider;

    /// Shows the stored pedestrian count on the registered slider, silently: its handler would raise the count again.
    static void UpdteValue();
    void ChangeDensity(float density);

private:
    void OnCreate() override;
    void OnFirstFrame() override { UpdteValue(); }
};

}  // namespace Game::Traffic
