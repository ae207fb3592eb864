/*
 * Walks the shop, its dialogs and the pause panel at three screen sizes and gathers each layout
 * fault found on the way. One world serves all three sizes, so each pass must close what it
 * opened, while money and purchases carry over into the next. The faults are compared only at the
 * end, so one run reports them for all screens together.
 */
#include "content/panels/PausePanel.h"
#include "engine/render/RenderSystem.h"
#include "tests/scenarios/shop/ShopScene.h"
#include "tools/harness/PanelFit.h"

namespace Game::Scenarios {
namespace {

/// Every category of the shop, the question box over it and the pause panel, measured on the screens of a tablet, a
/// phone and a long phone held sideways.
TEST_F(ShopScene, NoTextIsCutOffAndNoControlOverlapsAnotherOrLeavesTheScreen) {
    Play();
    std::vector<std::string> faults;
    // The label names the screen size and panel, since a fault is read long after that panel has
    // closed.
    const auto measure = [&](std::string_view what, std::string_view canvas) {
        for (const std::string& fault : Harness::LayoutFaults(*FindObject(canvas))) {
            faults.push_back(std::string(what) + ": " + fault);
        }
    };
    for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{1280, 720}, PixelSize{1680, 720}}) {
        World::Get<RenderSystem>().AssumeScreenSize(screen);
        // The frames let the layout follow the new size before it is measured.
        AdvanceFrames(2);
        const std::string size = std::to_string(screen.Width) + "x" + std::to_string(screen.Height);
        measure(size + " game screen", "UI");
        // Reset on each pass, because the previous one left the hero with thousands; with 50 the
        // vehicle's buy button leads to the question box.
        Character::PlayerInfoManager::SetMoney(50);
        OpenShop();
        for (const char* category : {"Weapons", "Ammo", "Clothes", "Accessories", "Abilities", "Packs", "Bonuses",
                                     "Power-ups", "Vehicles", "Cash"}) {
            ChooseCategory(category);
            measure(size + " " + category, "ShopCanvas");
        }
        ChooseCategory("Vehicles");
        Tap(BuyButton());
        measure(size + " offer", "DialogCanvas");
        Tap("YesNoDialog/Card/Cross");
        // The slot dialogs, over the shop: a weapon's, then a power's.
        Character::PlayerInfoManager::SetMoney(20000);
        for (const auto& [category, item] : {std::pair{"Weapons", "Rifle"}, std::pair{"Abilities", "Grapple Rope"}}) {
            ChooseCategory(category);
            ChooseItem(category, item);
            // The item is bought on the first pass and may already be owned on later ones, when
            // there is nothing to buy.
            if (Shown(BuyButton())) Tap(BuyButton());
            // If no purchase opened the slot dialog, the equip button does.
            if (!Shown("SlotDialog")) Tap(InBuyZone(Content::Shop::EquipButtonName));
            measure(size + " " + item + " slots", "ShopCanvas");
            // The first letter picks the dialog: "Weapons" closes WeaponSlots, "Abilities" closes
            // PowerSlots.
            Tap(std::string("SlotDialog/") + (category[0] == 'W' ? "WeaponSlots" : "PowerSlots") + "/Close");
        }
        CloseShop();
        Tap(Content::Panels::PauseButtonName);
        measure(size + " pause", "PauseCanvas");
        Tap(Content::Panels::ResumeButtonName);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace Game::Scenarios
