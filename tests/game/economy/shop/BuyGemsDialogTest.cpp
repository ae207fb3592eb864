/*
 * Checks how the gem dialog enables its buttons and where a tap on them leads. Updating the panel
 * goes through the registered slots and decides which can be pressed; a tap on the free slot
 * passes through the dialog to the help manager, which holds the offer until it is answered. The
 * slots and the dialog refer to each other, and the fixture makes both links.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "game/economy/shop/dialogs/BuyGemsDialogPanel.h"
#include "game/monetisation/helpfulads/HelpfullAdsManager.h"
#include "game/weapons/slots/DialogSlotHelper.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using GlobalComponent::HelpfulAds::HelpfullAdsManager;
using GlobalComponent::HelpfulAds::HelpfullAdsType;

class GemsDialog : public Harness::WorldTest {
protected:
    template <class Slot>
    Slot& AddSlot(const char* name) {
        SceneObject& object = dialog.GetObject().AddChild(name);
        object.Add<CanvasRect>();
        object.Add<Image>();
        object.Add<CanvasButton>();
        // The button is already on the object when the slot is added; the test of the late button
        // reverses this order.
        Slot& slot = object.Add<Slot>();
        slot.DialogPanel = dialog;
        dialog.DialogHelpers.emplace_back(&slot);
        return slot;
    }

    HelpfullAdsManager& help = SceneObject::Create("Help").Add<HelpfullAdsManager>();
    // A lambda called on the spot lets the rectangle go on before the panel while the member can
    // still be a reference.
    Shop::BuyGemsDialogPanel& dialog = []() -> Shop::BuyGemsDialogPanel& {
        SceneObject& root = SceneObject::Create("Gems");
        root.Add<CanvasRect>();
        return root.Add<Shop::BuyGemsDialogPanel>();
    }();
};

TEST_F(GemsDialog, TheFreeSlotAsksForTheOfferAndGreysAtOnceWhateverItsOutcome) {
    DialogBuyGemsSlotHelper& free = AddSlot<DialogBuyGemsSlotHelper>("Free");
    free.ForFree = true;
    DialogBuyGemsSlotHelper& stack = AddSlot<DialogBuyGemsSlotHelper>("Stack");
    DialogWeaponSlotHelper& stranger = AddSlot<DialogWeaponSlotHelper>("Weapon");
    dialog.UpdatePanel();
    EXPECT_TRUE(free.Button->Interactable());
    EXPECT_TRUE(stack.Button->Interactable());
    EXPECT_FALSE(stranger.Button->Interactable()) << "only the dialog's own gem slots can be pressed";

    stack.OnClick();
    EXPECT_FALSE(help.PendingOffer()) << "a paid stack does nothing here";
    free.OnClick();
    EXPECT_EQ(help.PendingOffer(), HelpfullAdsType::FreeGems);
    EXPECT_FALSE(free.Button->Interactable()) << "greyed before any answer";
    // Refusing settles the offer but does not touch the button; updating the panel is what enables
    // it again.
    help.Answer(false);
    EXPECT_FALSE(free.Button->Interactable()) << "and after a refused video too, until the dialog is updated";
    dialog.UpdatePanel();
    EXPECT_TRUE(free.Button->Interactable());
}

// A slot whose button is put on after it finds that button the first time the dialog shows, and takes its taps.
TEST_F(GemsDialog, ASlotFindsAButtonAddedAfterItOnFirstUse) {
    SceneObject& object = dialog.GetObject().AddChild("Late");
    object.Add<CanvasRect>();
    // The slot is added and registered while its object has no button yet, so it has nothing to
    // find at that moment.
    DialogBuyGemsSlotHelper& late = object.Add<DialogBuyGemsSlotHelper>();
    late.ForFree = true;
    late.DialogPanel = dialog;
    dialog.DialogHelpers.emplace_back(&late);
    object.Add<Image>();
    CanvasButton& button = object.Add<CanvasButton>();
    dialog.UpdatePanel();
    EXPECT_EQ(late.Button.Get(), &button);
    EXPECT_TRUE(button.Interactable());
    // The click goes in at the button, not at the slot's own handler, so it also proves that the
    // two were connected.
    button.Click();
    EXPECT_EQ(help.PendingOffer(), HelpfullAdsType::FreeGems) << "the tap reached the dialog";
}

}  // namespace
}  // namespace Game
