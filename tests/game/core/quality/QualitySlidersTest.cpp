/*
 * Checks that the two settings sliders and the stored quality values follow each other in both
 * directions. A fixture helper builds a slider with its control; the test then changes the quality
 * level and reads the slider, or moves the slider and reads the stored values and the camera. The
 * stored values are reached through static calls, so a slider can be built with no manager in the
 * scene.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Slider.h"
#include "engine/render/Camera.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/quality/QualitySlider.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "game/vehicles/traffic/TrafficSlider.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

/// The settings screen's far-clip and density sliders, wired to their handlers as the screen wires them.
class QualitySliders : public Harness::WorldTest {
protected:
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();

    Slider& MakeDistanceSlider(bool applyNow) {
        SceneObject& holder = SceneObject::Create("Distance");
        // The holder stays inactive until ApplyNow is set and the handler is connected, so
        // activation finds a complete control.
        holder.SetActive(false);
        holder.Add<CanvasRect>();
        QualitySlider& control = holder.Add<QualitySlider>();
        control.ApplyNow = applyNow;
        SceneObject& track = holder.AddChild("Track");
        track.Add<CanvasRect>();
        Slider& slider = track.Add<Slider>();
        slider.ValueChanged.Add([&control](float value) { control.ChangeValue(value); });
        holder.SetActive(true);
        return slider;
    }

    Slider& MakeDensitySlider() {
        SceneObject& holder = SceneObject::Create("Density");
        holder.SetActive(false);
        holder.Add<CanvasRect>();
        Slider& slider = holder.Add<Slider>();
        slider.SetMaxValue(10);
        Traffic::TrafficSlider& control = holder.Add<Traffic::TrafficSlider>();
        slider.ValueChanged.Add([&control](float value) { control.ChangeDensity(value); });
        holder.SetActive(true);
        return slider;
    }
};

TEST_F(QualitySliders, TheDistanceSliderShowsTheStoredDistanceAndStoresOnlyWhatIsMoved) {
    Slider& slider = MakeDistanceSlider(false);
    // Activation narrows the slider to 100..650 while its handler is already connected, so a value
    // change caused by that could have overwritten the stored 300.
    EXPECT_EQ(QualityManager::FarClipPlane(), 300) << "setting its range stored nothing";
    EXPECT_FLOAT_EQ(slider.Value(), 300);
    EXPECT_FLOAT_EQ(slider.MinValue(), 100);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 650);

    SceneObject::Create("Quality").Add<QualityManager>();
    QualityManager::ChangeQuality(QualityLvls::High, false);
    EXPECT_FLOAT_EQ(slider.Value(), 400) << "follows a level change";

    slider.SetValue(437.6f);
    // The fraction is dropped: 437.6 is stored as 437, where rounding would give 438.
    EXPECT_EQ(QualityManager::FarClipPlane(), 437);
    EXPECT_FLOAT_EQ(camera.FarClip, 1000) << "without ApplyNow only the stored value changes";
}

TEST_F(QualitySliders, AnApplyingDistanceSliderMovesTheFarClipAtOnce) {
    SceneObject::Create("Quality").Add<QualityManager>();
    Slider& slider = MakeDistanceSlider(true);
    slider.SetValue(437.6f);
    EXPECT_FLOAT_EQ(camera.FarClip, 437);
    EXPECT_EQ(QualityManager::FarClipPlane(), 437);
}

TEST_F(QualitySliders, ShowingTheDensityNeverRaisesIt) {
    Slider& slider = MakeDensitySlider();
    AdvanceFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    QualityManager::ChangeQuality(6, false);
    EXPECT_FLOAT_EQ(slider.Value(), 7) << "the stored pedestrian count";
    // Had showing 7 run the handler, the 5 vehicles would have been added to it, as in the move to
    // 8 below, and the stored count would have risen to its ceiling of 10.
    EXPECT_EQ(QualityManager::CountPedestrians(), 7) << "the slider's own handler did not run";
    EXPECT_EQ(QualityManager::CountVehicles(), 5);

    slider.SetValue(8);
    EXPECT_EQ(QualityManager::CountPedestrians(), 10) << "8 + 5, clamped";
    EXPECT_EQ(QualityManager::CountVehicles(), 8);
}

}  // namespace
}  // namespace Game
