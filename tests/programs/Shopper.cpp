// Plays the gameplay scene on a data folder that outlives it, earning and spending without end: over to the money
// lying about and up with it by its key, into the shop by its button and a tap on an item and on the buy button. It
// reports what the screen shows of the player's wealth once the game has started, and again after every frame that
// changed it, so that a test can kill it at any moment and start it again on the same folder:
//     start <money> <gems> <bought>
//     <frame> <money> <gems> <bought>
// where <bought> lists the owned items as id:count, those bought for money, then "|" and those bought for gems.
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "content/Content.h"
#include "content/panels/YesNoDialog.h"
#include "content/shop/ShopScreen.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/scene/Scene.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/economy/pickups/PickUpKinds.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/economy/shop/ShopManager.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/PanelFit.h"
#include "tools/harness/Stage.h"

namespace {

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Shop::ShopManager;

std::string Wealth() {
    std::string bought;
    for (const auto& [id, count] : ShopManager::BoughtItemsCoins()) bought += fmt::format("{}:{},", id, count);
    bought += "|";
    for (const auto& [id, count] : ShopManager::BoughtItemsGems()) bought += fmt::format("{}:{},", id, count);
    return fmt::format("{} {} {}", PlayerInfoManager::Money(), PlayerInfoManager::Gems(), bought);
}

void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(5);
}

class Shopper {
public:
    Shopper(const char* folder, std::uint64_t seed) : stage(seed, folder), fingers(stage), random(seed) {}

    void Play() {
        Content::RegisterScenes();
        stage.EnterScene("GamePlay");
        stage.AdvanceFrames(1);
        shown = Wealth();
        Say("start " + shown);
        for (;;) {
            if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
                Shop();
            } else {
                PickUpMoney();
            }
        }
    }

private:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            stage.AdvanceFrames(1);
            ++frame;
            if (const std::string now = Wealth(); now != shown) {
                shown = now;
                Say(fmt::format("{} {}", frame, shown));
            }
        }
    }

    void Tap(Vec2 at) {
        fingers.Touch(9, at);
        Step();
        fingers.Release(9);
        Step();
    }

    /// Taps a control of that name shown under `root`, or anywhere when there is none; answers whether it was there.
    bool TapControl(std::string_view name, std::string_view root = {}) {
        Ref<SceneObject> control;
        const auto match = [&](SceneObject& node) {
            if (node.Name() == name && CanvasRect::Of(node)) control = node;
            return bool(control);
        };
        if (root.empty()) {
            control = FindObject(name);
        } else if (const Ref<SceneObject> panel = FindObject(root)) {
            panel->SearchTree(Inactive::Skip, match);
        }
        if (!control || !CanvasRect::Of(*control)) return false;
        Tap(CanvasRect::Of(*control)->ScreenRect().Center());
        return true;
    }

    /// A walk into the cash from a few steps away, and up with it by its key once its button shows.
    void PickUpMoney() {
        const Ref<Game::PlayerInteractionsManager> interactions = Game::PlayerInteractionsManager::Instance();
        const std::vector<Ref<Game::PickUps::MoneyPickup>> money = FindAllInScene<Game::PickUps::MoneyPickup>();
        if (!interactions || money.empty()) {
            Step(30);
            return;
        }
        const auto& pick = money[std::uniform_int_distribution<std::size_t>(0, money.size() - 1)(random)];
        const Vec3 at = pick->GetTransform().Position();
        const float heading = std::uniform_real_distribution<float>(0, 6.283f)(random);
        const Vec3 away{std::cos(heading), 0, std::sin(heading)};
        interactions->TeleportPlayerToPosition(at + away * 2.5f + Vec3(0, 0.1f, 0), LookRotation(away * -1.0f));
        Step(std::uniform_int_distribution<int>(20, 40)(random));
        const auto offered = [&] { return interactions->GetWeaponButton && interactions->GetWeaponButton->IsActive(); };
        fingers.PressKey(Key::W);
        for (int wait = 0; wait < 120 && !offered(); ++wait) Step();
        fingers.ReleaseKey(Key::W);
        Step(std::uniform_int_distribution<int>(2, 10)(random));
        fingers.PressKey(Key::G);
        Step();
        fingers.ReleaseKey(Key::G);
        Step(std::uniform_int_distribution<int>(5, 20)(random));
    }

    void Shop() {
        using namespace Content::Shop;
        if (!TapControl(ShopButtonName) || !FindObject(ShopPanelName)) return;
        const Ref<SceneObject> tabs = FindObject(fmt::format("{}/Body/Categories/Viewport/Tabs", ShopPanelName));
        if (tabs && tabs->GetTransform().ChildCount() > 0) {
            const int tab = std::uniform_int_distribution<int>(0, tabs->GetTransform().ChildCount() - 1)(random);
            if (const CanvasRect* rect = CanvasRect::Of(tabs->GetTransform().Child(tab).GetObject()))
                Tap(rect->ScreenRect().Center());
        }
        if (const Ref<SceneObject> lists = FindObject(fmt::format("{}/Body/Items/Lists", ShopPanelName))) {
            const std::vector<Ref<SceneObject>> items = Harness::ShownListEntries(*lists);
            if (!items.empty()) {
                const std::size_t item = std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random);
                if (const CanvasRect* rect = CanvasRect::Of(*items[item])) Tap(rect->ScreenRect().Center());
            }
        }
        TapControl(BuyButtonName);
        Step(std::uniform_int_distribution<int>(2, 10)(random));
        // Too little money brings up the offer of a video, which is closed once it has come up.
        for (int tap = 0; tap < 3 && FindObject(Content::Panels::YesNoDialogName); ++tap) {
            Step(20);
            if (!TapControl(Content::Panels::CrossButtonName, Content::Panels::YesNoDialogName))
                TapControl(Content::Panels::NoButtonName, Content::Panels::YesNoDialogName);
        }
        if (FindObject("SlotDialog")) TapControl("Close", "SlotDialog");
        TapControl(fmt::format("{}/Header/Close", ShopPanelName));
        Step(std::uniform_int_distribution<int>(2, 20)(random));
    }

    Harness::Stage stage;
    Harness::Fingers fingers;
    std::mt19937_64 random;
    long frame = 0;
    std::string shown;
};

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) return 2;
    Shopper(arguments[1], std::strtoull(arguments[2], nullptr, 10)).Play();
}
