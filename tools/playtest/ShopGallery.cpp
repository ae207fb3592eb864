// The shop's panels, opened and worked through the screen as a player would, on the narrowest, the usual and the
// widest screens.
#include <fmt/format.h>

#include "content/Content.h"
#include "content/panels/YesNoDialog.h"
#include "content/shop/ShopScreen.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/core/Log.h"
#include "game/core/quality/QualityManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/PanelFit.h"
#include "tools/harness/Picture.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

void TapOn(Harness::Stage& stage, std::string_view path) {
    const Ref<SceneObject> target = FindObject(path);
    if (!target) {
        Log::Warning("Nothing to tap at {}", path);
        return;
    }
    Harness::Fingers(stage).Tap(CanvasRect::Of(*target)->ScreenRect().Center());
    stage.AdvanceFrames(2);
}

/// The shop opened, on the tab of that category, with its first item selected.
void OpenOn(Harness::Stage& stage, std::string_view category) {
    TapOn(stage, Content::Shop::ShopButtonName);
    TapOn(stage, fmt::format("{}/Body/Categories/Viewport/Tabs/{}", Content::Shop::ShopPanelName, category));
    stage.AdvanceFrames(4);
}

void DrawAt(Harness::Stage& stage, const std::filesystem::path& file, int width, int height) {
    Harness::Picture::Draw(width, height);
    stage.AdvanceFrames(1);  // the canvases fit the picture's size as the next frame begins
    for (const std::string& fault : Harness::LayoutFaults(*FindObject("ShopCanvas"))) Log::Warning("{}", fault);
    Harness::DrawToPng(file, width, height);
}

void DrawShop(const std::filesystem::path& folder) {
    Harness::Stage stage;
    Content::RegisterScenes();
    Game::QualityManager::ChangeQuality(Game::QualityManager::UltraQualityLevelIndex, false);
    stage.EnterScene("GamePlay");
    Game::Character::PlayerInfoManager::SetMoney(4200);
    stage.AdvanceFrames(30);
    // The trolley under the pause button, on the game screen.
    Harness::Picture::Draw(1280, 720);
    stage.AdvanceFrames(1);
    Harness::DrawToPng(folder / "shop-button.png", 1280, 720);
    for (const char* category : {"Weapons", "Ammo", "Clothes", "Accessories", "Abilities", "Packs", "Bonuses",
                                 "Power-ups", "Vehicles", "Cash"}) {
        OpenOn(stage, category);
        DrawAt(stage, folder / fmt::format("shop-{}.png", category), 1280, 720);
        TapOn(stage, fmt::format("{}/Header/Close", Content::Shop::ShopPanelName));
    }
    OpenOn(stage, "Weapons");
    for (const auto& [name, width] : {std::pair{"shop-4x3.png", 960}, std::pair{"shop-21x9.png", 1680}}) {
        DrawAt(stage, folder / name, width, 720);
    }
    // A bought rifle asks which slot it goes into.
    Game::Character::PlayerInfoManager::SetMoney(20000);
    TapOn(stage, fmt::format("{}/Body/Items/Lists/Weapons/Viewport/Content/Rifle", Content::Shop::ShopPanelName));
    TapOn(stage,
          fmt::format("{}/Body/Info/BuyZone/BuyPanel/{}", Content::Shop::ShopPanelName, Content::Shop::BuyButtonName));
    DrawAt(stage, folder / "shop-choose-a-slot.png", 1280, 720);
    TapOn(stage, "SlotDialog/WeaponSlots/Close");
    OpenOn(stage, "Abilities");
    TapOn(stage,
          fmt::format("{}/Body/Items/Lists/Abilities/Viewport/Content/Grapple Rope", Content::Shop::ShopPanelName));
    TapOn(stage,
          fmt::format("{}/Body/Info/BuyZone/BuyPanel/{}", Content::Shop::ShopPanelName, Content::Shop::BuyButtonName));
    TapOn(stage, fmt::format("{}/Body/Info/BuyZone/{}", Content::Shop::ShopPanelName, Content::Shop::EquipButtonName));
    DrawAt(stage, folder / "shop-choose-a-power-slot.png", 1280, 720);
    TapOn(stage, "SlotDialog/PowerSlots/Close");
    OpenOn(stage, "Weapons");
    Game::Character::PlayerInfoManager::SetMoney(4200);
    // Too little money for the minigun brings the offer of a video.
    TapOn(stage, fmt::format("{}/Body/Items/Lists/Weapons/Viewport/Content/Minigun", Content::Shop::ShopPanelName));
    TapOn(stage,
          fmt::format("{}/Body/Info/BuyZone/BuyPanel/{}", Content::Shop::ShopPanelName, Content::Shop::BuyButtonName));
    DrawAt(stage, folder / "shop-not-enough-cash.png", 1280, 720);
}

const bool added = AddToGallery("shop", DrawShop);

}  // namespace
}  // namespace Playtest
