/*
 * Tests of a dialog that asks a question with Yes and No, or shows a message with a single confirm
 * button. One dialog serves every question in turn, so much of what is checked is what one
 * question leaves behind for the next: the pause, the buttons' places, whether Yes can be clicked,
 * and the stored actions. The tests call the click handlers directly and then look at the dialog,
 * its buttons and the game's pause.
 */
#include <memory>

#include <gmock/gmock.h>

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "game/core/startup/GameplayUtils.h"
#include "game/ui/panels/UniversalYesNoPanel.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using UI::UniversalYesNoPanel;

// The same height on opposite sides, so a trade of places shows in the sign of x alone.
constexpr Vec2 YesAt{200, 80}, NoAt{-200, 80};

/// The dialog with its buttons where they were authored, made as a scene makes it: the panel is added after its
/// parts, and asked its first question before any frame has passed.
class YesNo : public Harness::WorldTest {
protected:
    YesNo() {
        SceneObject& root = SceneObject::Create("Dialog");
        root.SetActive(false);  // wired first, as a scene is built, then switched on
        SceneObject& content = root.AddChild("Content");
        content.Add<CanvasRect>();
        yes = Button(content, "Yes", YesAt);
        no = Button(content, "No", NoAt);
        cross = content.AddChild("Cross");
        content.SetActive(false);
        dialog = root.Add<UniversalYesNoPanel>();
        dialog->Content = content;
        dialog->YesButton = yes;
        dialog->NoButton = no;
        dialog->CrossButton = cross;
        SceneObject& message = content.AddChild("Message");
        message.Add<CanvasRect>();
        dialog->MessageText = message.Add<Label>();
        root.SetActive(true);
    }

    static Ref<CanvasButton> Button(SceneObject& parent, std::string name, Vec2 at) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.Add<CanvasRect>().SetAnchoredPosition(at);
        return object.Add<CanvasButton>();
    }

    static Vec2 At(const Ref<CanvasButton>& button) { return CanvasRect::Of(button->GetObject())->AnchoredPosition(); }

    Ref<UniversalYesNoPanel> dialog;
    Ref<CanvasButton> yes, no;
    Ref<SceneObject> cross;
};

TEST_F(YesNo, ClosingResumesOnlyAGameTheDialogStopped) {
    // The first pass asks during play, so closing must resume the game. The second asks in a game
    // already paused, which must stay paused after the dialog closes.
    for (const bool pausedBefore : {false, true}) {
        if (pausedBefore) GameplayUtils::PauseGame();
        dialog->DisplayOffer("Exit game", "Sure?", nullptr, nullptr, false, true);
        EXPECT_TRUE(GameplayUtils::OnPause());
        // A second question while open does not pause again, nor forget who paused.
        dialog->DisplayOffer("Exit game", "Really sure?", nullptr, nullptr, false, true);
        dialog->NoClick();
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(GameplayUtils::OnPause(), pausedBefore) << (pausedBefore ? "paused before" : "during play");
        // Clears the pause that the second pass leaves standing on purpose.
        GameplayUtils::ResumeGame();
    }
}

TEST_F(YesNo, AVideoOfferTradesTheButtonsPlacesFromItsVeryFirstQuestion) {
    // The last argument being false is what trades the places: Yes goes to x = -200 and No to x =
    // 200. The next question passes true and must bring both back, so the places have to be set
    // from the authored ones each time and not swapped from wherever they are.
    dialog->DisplayOffer("Buy slot?", "For gems?", nullptr, nullptr, false, false);
    EXPECT_EQ(At(yes), NoAt) << "the places are read as the dialog is made, before its first frame";
    EXPECT_EQ(At(no), YesAt);
    dialog->DisplayOffer("Exit game", "Sure?", nullptr, nullptr, false, true);
    EXPECT_EQ(At(yes), YesAt);
    EXPECT_EQ(At(no), NoAt);
    EXPECT_FALSE(cross->IsSwitchedOn());
}

TEST_F(YesNo, YesRunsItsActionAndLeavesClosingToItWhileNoRunsItsOwnAndCloses) {
    int yesCount = 0, noCount = 0;
    dialog->DisplayOffer(
        "Q", "M", [&] { ++yesCount; }, [&] { ++noCount; }, false, true);
    // Yes runs its action and does not close the dialog, because the action may want to ask
    // something else in it. No has no such follow-up and closes after its action.
    dialog->YesClick();
    EXPECT_EQ(yesCount, 1);
    EXPECT_TRUE(dialog->IsOpen());
    dialog->NoClick();
    EXPECT_EQ(noCount, 1);
    EXPECT_FALSE(dialog->IsOpen());
}

// A Yes that cannot pay offers a video from inside its own action; what the action holds must outlive that.
TEST_F(YesNo, AnActionThatAsksTheNextQuestionKeepsWhatItHolds) {
    auto held = std::make_shared<int>(7);
    // A weak pointer watches the value without keeping it alive. The strong one is moved into the
    // action below, so the value lives exactly as long as some copy of that action does.
    const std::weak_ptr<int> watch = held;
    bool stillHeld = false;
    dialog->DisplayOffer(
        "Buy slot?", "For gems?",
        [this, held = std::move(held), &watch, &stillHeld] {
            // This replaces the stored actions while the Yes action is still running. If the
            // dialog held the running action nowhere else, its captures would be destroyed here
            // and the next line would read freed memory.
            dialog->DisplayMessage("NOT ENOUGH GOLD?", "Watch a video", nullptr, true);
            stillHeld = !watch.expired() && *held == 7;
        },
        nullptr, false, false);
    dialog->YesClick();
    EXPECT_TRUE(stillHeld);
    EXPECT_TRUE(watch.expired()) << "the replaced action is let go once it has run";
    EXPECT_EQ(dialog->MessageText->Text(), "Watch a video");
}

TEST_F(YesNo, AMessageAfterAQuestionWithYesOffMakesYesClickableAgain) {
    // The fifth argument turns Yes off. The message that follows uses the same button as its
    // confirm button, so it must turn it on again or the player could not confirm.
    dialog->DisplayOffer("Buy slot?", "Not enough gems", nullptr, nullptr, true, false);
    EXPECT_FALSE(yes->Interactable());
    dialog->DisplayMessage("NOT ENOUGH CASH?", "Watch a video", nullptr, true);
    EXPECT_TRUE(yes->Interactable());
    // Only x changes for a message: Yes moves from 200 to 0 and keeps its height of 80, while No
    // is hidden and the cross is shown instead.
    EXPECT_EQ(At(yes), Vec2(0, YesAt.y)) << "the confirm button is centred";
    EXPECT_FALSE(no->GetObject().IsSwitchedOn());
    EXPECT_TRUE(cross->IsSwitchedOn());
    EXPECT_EQ(dialog->MessageText->Text(), "Watch a video");
}

}  // namespace
}  // namespace Game
