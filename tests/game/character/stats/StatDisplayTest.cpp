/*
 * Connects a stamina stat to the real bar and text displays and reads the result from the slider,
 * the fill image and the label. A change to the stat reaches the display it is assigned to, which
 * writes to the canvas element beside it. A display without that element reports an error and
 * disables itself.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "game/character/stats/CharacterStat.h"
#include "game/character/stats/StatBar.h"
#include "game/character/stats/StatText.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

class StatDisplays : public Harness::WorldTest {
protected:
    StatBar& MakeBar(float fillAmountPercent) {
        SceneObject& object = SceneObject::Create("Bar");
        // The object stays inactive until its slider, fill and colour are set, so the bar comes to
        // life fully configured.
        object.SetActive(false);
        object.Add<CanvasRect>();
        Slider& slider = object.Add<Slider>();
        SceneObject& fill = object.AddChild("Fill");
        slider.FillRect = fill.Add<CanvasRect>();
        fillImage = fill.Add<Image>();
        StatBar& bar = object.Add<StatBar>();
        bar.fillAmountPercent = fillAmountPercent;
        bar.DoSetColor = true;
        bar.BarColor = Color{0.2f, 0.8f, 0.3f};
        object.SetActive(true);
        return bar;
    }

    Ref<Image> fillImage;
    CharacterStat stamina{"Stamina", 100, 0};
};

TEST_F(StatDisplays, ABarFillsItsShareOfTheSliderInItsColour) {
    StatBar& bar = MakeBar(0.5f);
    stamina.StatDisplay = bar;
    // A full stat fills the bar's share, 1 * 0.5. At 50 of 100 the slider reads 0.5 * 0.5 = 0.25.
    stamina.Setup();
    EXPECT_FLOAT_EQ(bar.Find<Slider>()->Value(), 0.5f);
    stamina.SetAmount(-50);
    EXPECT_FLOAT_EQ(bar.Find<Slider>()->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fillImage->Color().G, 0.8f);
}

TEST_F(StatDisplays, ATextShowsWholeNumbersAndADisplayWithoutItsElementSwitchesOff) {
    SceneObject& text = SceneObject::Create("Text");
    text.Add<CanvasRect>();
    Label& label = text.Add<Label>();
    StatText& number = text.Add<StatText>();
    stamina.StatDisplay = number;
    // 36.6 reads as 37, so the text rounds and does not truncate.
    stamina.Setup(36.6f, 100);
    EXPECT_EQ(label.Text(), "37");

    StatBar& orphan = SceneObject::Create("Orphan").Add<StatBar>();
    stamina.StatDisplay = orphan;
    stamina.Change(-1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can't find Slider"));
    EXPECT_FALSE(orphan.IsEnabled());
}

}  // namespace
}  // namespace Game
