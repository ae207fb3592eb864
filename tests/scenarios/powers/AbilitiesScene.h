#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/powers/AbilityButtons.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game::Scenarios {

/// The real gameplay scene on a 1920 x 1080 screen, so that canvas units are pixels, with the hero at his start.
/// Abilities come as a purchase does: given by the shop and equipped.
class AbilitiesScene : public Harness::WorldTest {
protected:
    AbilitiesScene() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        camera = &*FindInScene<Camera>();
        AdvanceSeconds(1.5);
    }

    /// Gives the catalogue's ability of that name, below "Items/Abilities", and equips it.
    Items::GameItem& Grant(const std::string& name) {
        const Ref<SceneObject> entry = FindObject("Items/Abilities/" + name, Inactive::Include);
        if (!entry) throw std::logic_error("No ability " + name);
        Items::GameItem& item = *entry->Find<Items::GameItem>();
        Shop::ShopManager& shop = *Shop::ShopManager::Instance();
        shop.Give(item, true);
        shop.Equip(item, true);
        return item;
    }

    /// The on-foot panel's ability button of that name.
    static Ref<SceneObject> AbilityButton(std::string_view name) {
        return FindObject("Controls/Character/OnGroundControls/Abilities/" + std::string(name), Inactive::Include);
    }
    static bool Shows(std::string_view name) {
        const Ref<SceneObject> button = AbilityButton(name);
        return button && button->IsSwitchedOn();
    }
    /// Where a finger presses the ability button: the centre of its rectangle on the screen.
    static Vec2 ButtonAt(std::string_view name) {
        const Ref<SceneObject> button = AbilityButton(name);
        if (!button) throw std::logic_error("No button " + std::string(name));
        return CanvasRect::Of(*button)->ScreenRect().Center();
    }

    Vec3 HeroAt() const { return player->GetTransform().Position(); }
    Vec3 Ahead(float metres) const {
        const Transform& hero = player->GetTransform();
        return hero.Position() + Normalized(Flat(hero.Forward())) * metres;
    }

    Player* player = nullptr;
    Camera* camera = nullptr;
    Harness::Fingers fingers{*this};
};

}  // namespace Game::Scenarios
