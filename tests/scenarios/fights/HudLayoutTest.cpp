#include <string>

#include <fmt/format.h>

#include "content/Content.h"
#include "content/powers/AbilityButtons.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/render/RenderSystem.h"
#include "game/ui/feed/InGameLogManager.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/weapons/combos/ComboManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/PanelFit.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

using testing::IsEmpty;

/// The game screen of the real gameplay scene, from its first frame.
class HudLayout : public Harness::WorldTest {
protected:
    HudLayout() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
    }

    static SceneObject& Screen() { return *FindObject("UI/Canvas/Game"); }

    static Rect ShownRect(std::string_view path) {
        const Ref<SceneObject> object = FindObject("UI/Canvas/Game/" + std::string(path));
        EXPECT_TRUE(object) << path;
        return object ? CanvasRect::Of(*object)->ScreenRect() : Rect{};
    }
};

TEST_F(HudLayout, EveryPictureFromTheFirstFrameShowsTheControlsInTheirPlacesForItsOwnSize) {
    // Pictures smaller than the screen the frames lay out for, as the scenarios take them, and of another shape.
    const std::pair<int, int> sizes[] = {{640, 360}, {1440, 1080}, {960, 720}};
    for (int frame = 0; frame < 30; ++frame) {
        const auto [width, height] = sizes[frame % 3];
        SCOPED_TRACE(fmt::format("frame {} at {} x {}", frame, width, height));
        const Harness::Picture picture = Harness::Picture::Draw(width, height);
        if (frame < 3) picture.Save(fmt::format("pictures/HudLayout.Frame{}.png", frame));
        ASSERT_THAT(Harness::LayoutFaults(Screen()), IsEmpty());
        const Rect stick = ShownRect("Controls/Character/OnGroundControls/MoveStick/Base");
        EXPECT_LT(stick.Max.x, width / 2.0f) << "the stick keeps to the left";
        EXPECT_LT(stick.Max.y, height / 2.0f) << "and to the bottom";
        const Rect health = ShownRect("HUD/HealthBar");
        EXPECT_GT(health.Min.y, height * 0.8f) << "the health bar is at the top";
        AdvanceFrames(1);
    }
}

/// Switches on the messages at the top of the screen: a warning, the drill's progress and the combo meter.
void ShowTheMessages() {
    for (const char* path : {"HUD/Messages/Drilling", "HUD/Messages/ComboMeter"}) {
        const Ref<SceneObject> message = FindObject("UI/Canvas/Game/" + std::string(path), Inactive::Include);
        ASSERT_TRUE(message) << path;
        message->SetActive(true);
    }
    UI::DangerIndicator::Instance()->Activate("You are drowning.");
}

TEST_F(HudLayout, TheMessagesAtTheTopOverlapNeitherTheFeedNorThePowerButtonsAt4By3And16By9) {
    AdvanceSeconds(0.5);
    for (const bool powers : {false, true}) {
        SCOPED_TRACE(powers ? "with every power's button up" : "with the feed's lines up");
        if (powers) {
            // The column of their buttons under the bars reaches furthest right.
            for (const Content::Powers::AbilityButton& button : Content::Powers::AbilityButtons) {
                const Ref<SceneObject> shown = FindObject(
                    "Controls/Character/OnGroundControls/Abilities/" + std::string(button.Name), Inactive::Include);
                ASSERT_TRUE(shown) << button.Name;
                shown->SetActive(true);
            }
        } else {
            for (const char* amount : {"250", "40", "1200"}) {
                GlobalComponent::InGameLogManager::Instance().RegisterNewMessage(GlobalComponent::MessageType::Money,
                                                                                 amount);
            }
            AdvanceSeconds(1);
        }
        ShowTheMessages();
        for (const int width : {1440, 1920}) {
            SCOPED_TRACE(width);
            Harness::DrawToPng(fmt::format("pictures/HudLayout.Messages.{}.{}.png", powers ? "Powers" : "Feed", width),
                               width, 1080);
            EXPECT_THAT(Harness::LayoutFaults(Screen()), IsEmpty());
        }
        // The feed's lines are gone before the buttons come up.
        AdvanceSeconds(8);
    }
}

}  // namespace
}  // namespace Game::Scenarios
