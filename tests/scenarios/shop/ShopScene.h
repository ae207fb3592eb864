#pragma once

#include <gmock/gmock.h>

#include "content/panels/YesNoDialog.h"
#include "content/scenes/GamePlay.h"
#include "content/shop/ShopScreen.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game::Scenarios {

/// The city at play with the shop a tap away. A test sets the player's purse before it enters the scene, then acts
/// only through taps on what the screen shows.
class ShopScene : public Harness::WorldTest {
protected:
    std::optional<Harness::Fingers> fingers;

    void Play() {
        Content::Scenes::RegisterGamePlay();
        EnterScene("GamePlay");
        fingers.emplace(*this);
        AdvanceSeconds(0.3);
    }

    static std::string InShop(std::string_view path) {
        return std::string(Content::Shop::ShopPanelName) + "/" + std::string(path);
    }

    /// Taps the middle of what the path names, which must be on screen.
    void Tap(std::string_view path) {
        const Ref<SceneObject> target = FindObject(path);
        ASSERT_TRUE(target && target->IsActive()) << path << " is not shown";
        fingers->Tap(CanvasRect::Of(*target)->ScreenRect().Center());
        AdvanceFrames(2);
    }

    void OpenShop() { Tap(Content::Shop::ShopButtonName); }
    void CloseShop() { Tap(InShop("Header/Close")); }
    void ChooseCategory(std::string_view name) { Tap(InShop("Body/Categories/Viewport/Tabs/" + std::string(name))); }
    /// The card of an item in the list of its category, which must be the category shown.
    void ChooseItem(std::string_view category, std::string_view item) {
        Tap(InShop("Body/Items/Lists/" + std::string(category) + "/Viewport/Content/" + std::string(item)));
    }

    static bool Shown(std::string_view path) {
        const Ref<SceneObject> object = FindObject(path);
        return object && object->IsActive();
    }

    /// The text of a label shown at the end of the path.
    static std::string TextAt(std::string_view path) {
        const Ref<SceneObject> object = FindObject(path);
        if (!object) return "<missing " + std::string(path) + ">";
        const Ref<Label> label = object->FindInChildren<Label>();
        return label ? label->Text() : "<no text>";
    }

    static int Money() { return Character::PlayerInfoManager::Money(); }

    /// Parts of the selected item's buy zone, at the bottom of the information column.
    static std::string InBuyZone(std::string_view part) { return InShop("Body/Info/BuyZone/" + std::string(part)); }
    static std::string Price() { return TextAt(InBuyZone("BuyPanel/" + std::string(Content::Shop::PriceName))); }
    static std::string BuyButton() { return InBuyZone("BuyPanel/" + std::string(Content::Shop::BuyButtonName)); }
};

}  // namespace Game::Scenarios
