/*
 * Tests of small widgets drawn over the game: a pulsing warning panel, a tooltip, displays bound
 * to the player's profile, a bar for a world object's stat, and models that vanish while the
 * player is in a vehicle. The fixture supplies a canvas laid out for a 1920 by 1080 screen, and
 * each test builds its own widget on it or beside it. Where a widget needs its links as it wakes,
 * its object is switched off, wired, and then switched on. The tests then change the input and
 * check what is visible, advancing frames where the widget needs time to follow.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/ui/hud/HideMe.h"
#include "game/ui/hud/PlayerInfoDisplay.h"
#include "game/ui/hud/UIDescriptor.h"
#include "game/ui/hud/WorldStatBar.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {
using Character::PlayerInfoManager;
using Character::PlayerInfoType;

class HudWidgets : public Harness::WorldTest {
protected:
    HudWidgets() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        canvas.Add<CanvasRect>();
        // At 1 the canvas scale follows the screen's height alone. The layout is run at once, so
        // that rectangles can be measured without waiting for a frame.
        canvas.Add<Canvas>().MatchWidthOrHeight = 1;
        World::Get<CanvasSystem>().LayOut();
    }

    // Adds a child with a rectangle pinned to the given anchor. The rectangle is returned rather
    // than the object, so callers that need to add more components go through its object.
    CanvasRect& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
        CanvasRect& rect = parent.AddChild(std::move(name)).Add<CanvasRect>();
        rect.PinTo(anchor, position, size);
        return rect;
    }

    // Initialised before the constructor's body runs, which is why the body can already add
    // components to it.
    SceneObject& canvas = SceneObject::Create("Canvas");
};

TEST_F(HudWidgets, TheDangerPanelKeepsItsFirstMessageAndPulsesWhileShown) {
    SceneObject& holder = canvas.AddChild("Danger");
    // The indicator looks for its panel's image when it wakes. Adding it to an active object would
    // wake it with no panel and log the error that the next test expects.
    holder.SetActive(false);
    UI::DangerIndicator& danger = holder.Add<UI::DangerIndicator>();
    danger.Panel = Element(holder, "Panel", {0.5f, 1}, {0, -100}, {600, 80}).GetObject();
    Image& image = danger.Panel->Add<Image>();
    danger.Text = Element(*danger.Panel, "Text", {0.5f, 0.5f}, {}, {600, 80}).GetObject().Add<Label>();
    holder.SetActive(true);
    EXPECT_FALSE(danger.Panel->IsSwitchedOn()) << "hidden from the start";

    danger.Activate("Too high!");
    danger.Activate("Under water!");
    EXPECT_EQ(danger.Text->Text(), "Too high!");
    // The alpha goes from 1 to 0 and back again. It is near 0.5 after half a second on the way
    // down, and near 0.5 again a full second later on the way up, so the same value is checked in
    // both halves of the pulse.
    AdvanceSeconds(0.5);
    EXPECT_NEAR(image.Alpha(), 0.5f, 0.05f) << "fading out";
    AdvanceSeconds(1);
    EXPECT_NEAR(image.Alpha(), 0.5f, 0.05f) << "and in again";
    danger.Deactivate();
    EXPECT_FALSE(danger.Panel->IsSwitchedOn());
}

TEST_F(HudWidgets, ADangerPanelWithoutAnImageSaysSo) {
    // Added to an active object with no panel set, so the complaint comes straight away, with no
    // frame advanced. Taking the errors is also how the test claims the one it caused.
    SceneObject::Create("Danger").Add<UI::DangerIndicator>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Set panel for danger indicator")));
}

TEST_F(HudWidgets, ATooltipOpensOnTheSideOfItsButtonTowardsTheMiddle) {
    CanvasRect& button = Element(canvas, "Button", {0, 0}, {}, {200, 100});
    button.SetPivot(Vec2(0.5f));  // tooltips open from the middle of what they describe
    // In canvas units the button covers 100 to 300 across and 100 to 200 up, which is the lower
    // left of the screen. The middle therefore lies up and to the right, and the tooltip's lower
    // left corner should meet the button's upper right corner at (300, 200). The checks compare
    // the same corners in screen pixels.
    button.SetAnchoredPosition({200, 150});
    SceneObject& tipObject = Element(canvas, "Tip", {0.5f, 0.5f}, {}, {300, 120}).GetObject();
    UI::UIDescriptor& tip = tipObject.Add<UI::UIDescriptor>();
    tip.DescriptionText = Element(tipObject, "Text", {0.5f, 0.5f}, {}, {300, 120}).GetObject().Add<Label>();
    tip.ShowInfo(button, "Doubles the money of a pick-up", 2);
    const Rect shown = CanvasRect::Of(tipObject)->ScreenRect();
    const Rect under = button.ScreenRect();
    EXPECT_NEAR(shown.Min.x, under.Max.x, 0.5f) << "to the right";
    EXPECT_NEAR(shown.Min.y, under.Max.y, 0.5f) << "and above";
    EXPECT_EQ(tip.DescriptionText->Text(), "Doubles the money of a pick-up");
}

TEST_F(HudWidgets, ValueDisplaysFollowTheProfile) {
    SceneObject& badge = Element(canvas, "Money", {1, 1}, {}, {300, 60}).GetObject();
    UI::PlayerIntInfoDisplay& money = badge.Add<UI::PlayerIntInfoDisplay>();
    money.BeforeText = "$ ";
    money.TextLink = badge.Add<Label>();
    SceneObject& upgrade = canvas.AddChild("Upgrade");
    upgrade.Add<UI::LevelUpedButton>();
    AdvanceFrames(1);  // the profile takes the stored cash on its first frame
    PlayerInfoManager::SetMoney(250);
    AdvanceFrames(1);
    EXPECT_EQ(money.TextLink->Text(), "$ 250");
    EXPECT_FALSE(upgrade.IsSwitchedOn());

    // No frame passes between these changes and the checks below, so the displays must react to
    // the change itself. A widget that polled once a frame would still show 250 here.
    PlayerInfoManager::SetMoney(1300);
    PlayerInfoManager::SetUpgradePoints(2);
    EXPECT_EQ(money.TextLink->Text(), "$ 1300");
    EXPECT_TRUE(upgrade.IsSwitchedOn());
    PlayerInfoManager::SetUpgradePoints(0);
    EXPECT_FALSE(upgrade.IsSwitchedOn());
}

TEST_F(HudWidgets, AWorldBarShowsOnlyAPartlyUsedStat) {
    SceneObject& barObject = SceneObject::Create("HealthBar");
    barObject.SetActive(false);
    WorldStatBar& bar = barObject.Add<WorldStatBar>();
    bar.SpriteFrontTrf = barObject.AddChild("Front").GetTransform();
    // The bar's text link is not set by the test; the bar has to find this child itself, so the
    // child must exist before the object is switched on.
    barObject.AddChild("Text").Add<TextMesh>();
    barObject.SetActive(true);
    AdvanceFrames(1);

    // The text rounds to a whole number, 37.6 to 38, while the front sprite keeps the exact share,
    // 37.6 / 100 = 0.376.
    bar.Setup(100, 37.6f);
    EXPECT_EQ(bar.TextMesh->Text, "38/100");
    EXPECT_FLOAT_EQ(bar.SpriteFrontTrf->LocalScale().x, 0.376f);
    EXPECT_TRUE(bar.SpriteFrontTrf->GetObject().IsSwitchedOn());
    // Both ends of the range hide the front sprite: a full stat has nothing to report and an empty
    // one has nothing left to draw.
    for (const float full : {100.0f, 0.0f}) {
        bar.SetCurrent(full);
        EXPECT_FALSE(bar.SpriteFrontTrf->GetObject().IsSwitchedOn()) << full;
    }
}

TEST_F(HudWidgets, ModelsHideWhileThePlayerSitsInAVehicle) {
    PlayerInteractionsManager& interactions = SceneObject::Create("Interactions").Add<PlayerInteractionsManager>();
    HideMe& hider = SceneObject::Create("Hider").Add<HideMe>();
    hider.Models.push_back(SceneObject::Create("Hat"));
    AdvanceFrames(1);
    EXPECT_TRUE(hider.Models[0]->IsSwitchedOn());
    // The flag is written directly, without an event, so the hider gets one frame to notice after
    // each change. Going back to false proves that the models return.
    interactions.inVehicle = true;
    AdvanceFrames(1);
    EXPECT_FALSE(hider.Models[0]->IsSwitchedOn());
    interactions.inVehicle = false;
    AdvanceFrames(1);
    EXPECT_TRUE(hider.Models[0]->IsSwitchedOn());
}

}  // namespace
}  // namespace Game
