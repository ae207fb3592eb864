// The hero dressed from the shop's clothes and accessories, the choose-weapon and upgrade panels, and a power-up
// counting down on the game screen.
#include "content/Content.h"
#include "content/panels/ChooseWeaponScreen.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/character/stats/LevelManager.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/Picture.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

void Give(int id) {
    const Ref<Game::Items::GameItem> item = Game::Items::ItemsManager::Instance()->GetItem(id);
    if (item) Game::Shop::ShopManager::Instance()->Give(*item, false);
}

/// The hero in front of the camera, from ahead and a little above, as a shop's mirror would show him.
void FaceTheHero(Harness::Stage& stage, float distance, float height) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    stage.AdvanceSeconds(0.3);
    const Transform& hero = FindInScene<Game::Player>()->GetTransform();
    const Vec3 eye = hero.Position() + hero.Forward() * distance + Vec3(0, height + 0.4f, 0) + hero.Right() * 0.4f;
    LookFrom(eye, hero.Position() + Vec3(0, height, 0), 38);
    stage.AdvanceFrames(1);
}

void HoodieCapAndSunglasses(Harness::Stage& stage) {
    for (const int id : {401, 501, 502, 503}) Give(id);
    FaceTheHero(stage, 3.2f, 1.05f);
}

void PaddedJacket(Harness::Stage& stage) {
    Give(404);
    Give(501);
    FaceTheHero(stage, 3.2f, 1.05f);
}

void BeachWearCloseUp(Harness::Stage& stage) {
    Give(403);
    Give(502);
    FaceTheHero(stage, 1.2f, 1.55f);
}

void Tap(Harness::Stage& stage, std::string_view name) {
    const Ref<SceneObject> control = FindObject(name);
    if (!control) return;
    Harness::Fingers(stage).Tap(CanvasRect::Of(*control)->ScreenRect().Center());
    stage.AdvanceFrames(2);
}

void ChooseWeapon(Harness::Stage& stage) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    stage.AdvanceSeconds(0.3);
    Tap(stage, Content::Panels::ChooseWeaponButtonName);
}

void Upgrades(Harness::Stage& stage) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    Game::LevelManager::Instance()->AddExperience(2500, false);
    stage.AdvanceSeconds(0.3);
    Tap(stage, "UI/Canvas/Game/HUD/Level");
    Tap(stage, "RaiseHealth");
}

void PowerUpRunning(Harness::Stage& stage) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    Give(901);
    Game::Shop::ShopManager::Instance()->Equip(*Game::Items::ItemsManager::Instance()->GetItem(901), false);
    stage.AdvanceSeconds(8);
}

/// Just after a level-up: the banner, and the mark on the level badge.
void LevelUp(Harness::Stage& stage) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    stage.AdvanceSeconds(0.3);
    Game::LevelManager::Instance()->AddExperience(1000, false);
    stage.AdvanceSeconds(0.5);
}

/// A tap on a running power-up's badge tells what it does.
void PowerUpDescribed(Harness::Stage& stage) {
    PowerUpRunning(stage);
    Tap(stage, "PowerUpStatus(Clone)");
}

/// The game screen with a power-up running and points to spend, on the narrowest and the widest screens.
void HudAspects(const std::filesystem::path& folder) {
    Harness::Stage stage;
    Content::RegisterScenes();
    stage.EnterScene("GamePlay");
    stage.AdvanceSeconds(0.3);
    PowerUpRunning(stage);
    Game::LevelManager::Instance()->AddExperience(1000, false);
    stage.AdvanceSeconds(3);
    for (const auto& [name, width] : {std::pair{"loadout-hud-4x3.png", 960}, std::pair{"loadout-hud-21x9.png", 1680}}) {
        Harness::Picture::Draw(width, 720);
        stage.AdvanceFrames(1);
        Harness::DrawToPng(folder / name, width, 720);
    }
}

const bool aspects = AddToGallery("loadout-hud", HudAspects);

// Each picture in a scene of its own, since each leaves a panel open or the gallery's camera in charge.
const bool added = [] {
    for (GalleryPicture picture :
         {GalleryPicture{"loadout-choose-weapon", ChooseWeapon},
          GalleryPicture{"loadout-power-up-running", PowerUpRunning},
          GalleryPicture{"loadout-power-up-described", PowerUpDescribed}, GalleryPicture{"loadout-level-up", LevelUp},
          GalleryPicture{"loadout-upgrades", Upgrades},
          GalleryPicture{"loadout-hero-hoodie-cap-sunglasses", HoodieCapAndSunglasses},
          GalleryPicture{"loadout-hero-padded-jacket", PaddedJacket},
          GalleryPicture{"loadout-hero-beach-wear", BeachWearCloseUp}}) {
        AddToGallery({"GamePlay", {std::move(picture)}});
    }
    return true;
}();

}  // namespace
}  // namespace Playtest
