#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/ui/ControlPanels.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game::Scenarios {

/// The real gameplay scene on a 1920 x 1080 screen, so that canvas units are pixels, with the hero at his start.
class LoadoutScene : public Harness::WorldTest {
protected:
    LoadoutScene() { Play(); }

    /// Enters the gameplay scene, as at the start and after a restart.
    void Play() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        weapons = &*player->Find<Weapons::WeaponController>();
        AdvanceSeconds(1);
    }

    void RestartAndPlay() {
        Restart();
        Play();
    }

    static Items::GameItem& Item(int id) {
        const Ref<Items::GameItem> item = Items::ItemsManager::Instance()->GetItem(id);
        EXPECT_TRUE(item) << id;
        return *item;
    }

    /// Grants an item as a purchase does, without the price.
    static void Give(int id) { Shop::ShopManager::Instance()->Give(Item(id), true); }

    /// The centre of a control on the screen, where a finger goes.
    static Vec2 Spot(std::string_view name) {
        const Ref<SceneObject> control = FindObject(name);
        EXPECT_TRUE(control) << name;
        return control ? CanvasRect::Of(*control)->ScreenRect().Center() : Vec2();
    }

    void TapOn(std::string_view name) {
        fingers.Tap(Spot(name));
        AdvanceFrames(2);
    }

    static bool Shown(std::string_view name) {
        const Ref<SceneObject> object = FindObject(name);
        return object && object->IsActive();
    }

    /// One tap on the fire zone, and a moment for the shot to go.
    void TapFire(double settle = 0.3) {
        fingers.Tap(Vec2(1920, 0) + Content::Interface::FireZoneCentre);
        AdvanceSeconds(settle);
    }

    Player* player = nullptr;
    Weapons::WeaponController* weapons = nullptr;
    Harness::Fingers fingers{*this};
};

}  // namespace Game::Scenarios
