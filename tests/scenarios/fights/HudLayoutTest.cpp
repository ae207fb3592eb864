#include <string>

#include <fmt/format.h>

#include "content/Content.h"
#include "content/powers/AbilityButtons.h"
#include "content/ui/ControlPanels.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/render/RenderSystem.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/core/sound/radio/RadioManager.h"
#include "game/economy/items/GameItemPowerUp.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/ui/feed/InGameLogManager.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/weapons/combos/ComboManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/PanelFit.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

using testing::IsEmpty;

constexpr int Adrenaline = 901;  ///< A power-up of the catalogue.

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

    void FillTheFeed();
    void CheckEveryWidth(std::string_view situation, std::string_view stick);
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

/// Three lines in the feed, a long one among them, all up and done rising, and none fading yet.
void HudLayout::FillTheFeed() {
    auto& feed = GlobalComponent::InGameLogManager::Instance();
    feed.RegisterNewMessage(GlobalComponent::MessageType::QuestStart, "Harbour run at midnight");
    feed.RegisterNewMessage(GlobalComponent::MessageType::Money, "250");
    feed.RegisterNewMessage(GlobalComponent::MessageType::AddQuestTime, "30");
    AdvanceSeconds(1.4);
    ASSERT_EQ(feed.Shown().size(), 3u);
}

/// Draws the screen at 4:3, 16:9 and 21:9 with the messages and the feed up, and checks that nothing runs under
/// anything, the feed's lines clear of the move stick's ring too, which the layout check leaves out as it is no
/// control.
void HudLayout::CheckEveryWidth(std::string_view situation, std::string_view stick) {
    for (const int width : {1440, 1920, 2520}) {
        SCOPED_TRACE(width);
        Harness::DrawToPng(fmt::format("pictures/HudLayout.{}.{}.png", situation, width), width, 1080);
        EXPECT_THAT(Harness::LayoutFaults(*FindObject("UI/Canvas/Game")), IsEmpty());
        const Ref<SceneObject> ring = FindObject("UI/Canvas/Game/" + std::string(stick) + "/MoveStick/Base");
        ASSERT_TRUE(ring);
        const Rect stickRect = CanvasRect::Of(*ring)->ScreenRect();
        for (const Ref<Label>& line : GlobalComponent::InGameLogManager::Instance().Shown()) {
            const Rect lineRect = CanvasRect::Of(line->GetObject())->ScreenRect();
            EXPECT_FALSE(lineRect.Overlaps(stickRect)) << line->Text();
            EXPECT_LT(lineRect.Max.x, width * 0.5f) << line->Text() << " keeps to the left";
        }
    }
}

TEST_F(HudLayout, OnFootTheMessagesTheFeedAndEveryPowersButtonOverlapNothingFrom4By3To21By9) {
    AdvanceSeconds(0.5);
    // The column of their buttons under the bars reaches furthest right, and the throws' countdowns lie between its
    // rows.
    for (const Content::Powers::AbilityButton& button : Content::Powers::AbilityButtons) {
        const Ref<SceneObject> shown =
            FindObject("Controls/Character/OnGroundControls/Abilities/" + std::string(button.Name), Inactive::Include);
        ASSERT_TRUE(shown) << button.Name;
        shown->SetActive(true);
    }
    FillTheFeed();
    ShowTheMessages();
    CheckEveryWidth("OnFoot", "Controls/Character/OnGroundControls");
}

TEST_F(HudLayout, InACarTheRadioTheMessagesAndTheFeedOverlapNothingFrom4By3To21By9) {
    AdvanceSeconds(0.5);
    // The hero steps up to the parked car's door and the thumb takes the get-in button.
    const auto& car = *FindObject("ParkedCar")->Find<Vehicle::DrivableVehicle>();
    FindInScene<Player>()->GetTransform().SetPosition(car.VehiclePoints.EnterFromPositions.front()->Position() +
                                                      Vec3(0, 0.05f, 0));
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    ASSERT_TRUE(AdvanceUntil([&] { return interactions->GetInVehicleButton->IsActive(); }, 3));
    Harness::Fingers fingers{*this};
    fingers.Tap(Vec2(1920, 0) + Content::Interface::VehicleButtonCentre);
    ASSERT_TRUE(AdvanceUntil([&] { return interactions->IsDrivingAVehicle(); }, 12));
    ASSERT_TRUE(AdvanceUntil([&] { return RadioManager::Instance()->RadioPanel->IsActive(); }, 8));
    // A power-up runs, so that its badge stands under the radio.
    auto& powerUp = dynamic_cast<Items::GameItemPowerUp&>(*Items::ItemsManager::Instance()->GetItem(Adrenaline));
    Shop::ShopManager::Instance()->Give(powerUp, true);
    Shop::ShopManager::Instance()->Equip(powerUp, false);
    ASSERT_TRUE(powerUp.isActive);
    AdvanceSeconds(4);  // the car's name and the station are gone from the feed, and the badge is up
    FillTheFeed();
    ShowTheMessages();
    CheckEveryWidth("InACar", "Controls/Car");
}

}  // namespace
}  // namespace Game::Scenarios
