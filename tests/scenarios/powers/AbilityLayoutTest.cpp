/*
 * Puts every ability button and the board's get-off button on the game screen together, then
 * checks the layout at three screen widths. The buttons are switched on once, before the loop, and
 * each pass draws one width, runs a frame, saves a picture and measures. Overlaps are looked for
 * between those buttons and two places the player needs free, the crosshair's band and the move
 * stick.
 */
#include "engine/canvas/CanvasRect.h"
#include "tests/scenarios/powers/AbilitiesScene.h"
#include "tools/harness/PanelFit.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

/// Phones and tablets held sideways: 4:3, 16:9 and 21:9, all 1080 units high.
constexpr int Widths[] = {1440, 1920, 2520};

constexpr const char* Abilities[] = {"Super Kick",   "Grapple Rope", "Flight",  "Laser Eyes",
                                     "Flame Breath", "Web Net",      "Balloon", "Bubble"};

class AbilityLayout : public AbilitiesScene {};

TEST_F(AbilityLayout, EveryButtonKeepsOffTheCrosshairTheStickAndTheOtherControlsAtEveryWidth) {
    for (const char* ability : Abilities) Grant(ability);
    AdvanceFrames(2);
    const Ref<SceneObject> panel = FindObject("Controls/Character/OnGroundControls");
    const Ref<SceneObject> abilities = FindObject("Controls/Character/OnGroundControls/Abilities");
    // Both are dereferenced in the loop below, so a missing one has to end the test here.
    ASSERT_TRUE(panel && abilities);
    // The powers share one slot, so equipping each shows only the last; the layout must hold with all of them up.
    for (const Content::Powers::AbilityButton& button : Content::Powers::AbilityButtons) {
        AbilityButton(button.Name)->SetActive(true);
    }
    // Riding a board, its get-off button comes up with the powers'.
    const Ref<SceneObject> getOff = FindObject("UI/Canvas/Game/Controls/VehicleButtons/GetOffBoard", Inactive::Include);
    ASSERT_TRUE(getOff);
    getOff->SetActive(true);
    for (const int width : Widths) {
        Harness::Picture::Draw(width, 1080);
        AdvanceFrames(1);
        Harness::DrawToPng("pictures/abilities-" + std::to_string(width) + ".png", width, 1080);
        // Found and measured anew in each pass, after the frame at this width has run, so the
        // rectangle belongs to the screen being checked.
        const Ref<SceneObject> stick = FindObject("Controls/Character/OnGroundControls/MoveStick");
        ASSERT_TRUE(stick);
        const Rect stickArea = CanvasRect::Of(*stick)->ScreenRect();
        // Takes in the whole game canvas, not just the abilities; the width is streamed so that a
        // failure says which screen it was.
        EXPECT_THAT(Harness::LayoutFaults(*FindObject("UI/Canvas/Game")), testing::IsEmpty()) << width;
        EXPECT_THAT(Harness::ControlsOver(*abilities, Harness::CrosshairBand(*panel), "the crosshair"),
                    testing::IsEmpty())
            << width;
        EXPECT_THAT(Harness::ControlsOver(*abilities, stickArea, "the move stick"), testing::IsEmpty()) << width;
        EXPECT_THAT(Harness::ControlsOver(*getOff, stickArea, "the move stick"), testing::IsEmpty()) << width;
        EXPECT_THAT(Harness::ControlsOver(*getOff, Harness::CrosshairBand(*panel), "the crosshair"), testing::IsEmpty())
            << width;
    }
}

}  // namespace
}  // namespace Game::Scenarios
