#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/canvas/Label.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/ui/feed/InGameLogManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game::Scenarios {

/// The real gameplay scene on a 1920 x 1080 screen, so canvas units are pixels, with the hero standing at his start.
class GamePlayScene : public Harness::WorldTest {
protected:
    GamePlayScene() { Enter(); }

    void Enter() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        AdvanceSeconds(1.5);
    }

    /// Quits, runs the program again on the same data, and enters the scene anew.
    void RestartGame() {
        Restart();
        Enter();
    }

    Vec3 HeroAt() const { return player->GetTransform().Position(); }

    /// The text of a label of the game screen, by its path below "UI/Canvas/Game".
    static std::string ScreenText(std::string_view path) {
        const Ref<SceneObject> object = FindObject("UI/Canvas/Game/" + std::string(path));
        return object && object->Find<Label>() ? object->Find<Label>()->Text() : std::string("(none)");
    }
    static bool ScreenShows(std::string_view path) {
        const Ref<SceneObject> object = FindObject("UI/Canvas/Game/" + std::string(path));
        return object && object->IsSwitchedOn();
    }

    /// Every line the feed shows or has queued, oldest first.
    static std::vector<std::string> FeedLines() {
        std::vector<std::string> lines;
        const GlobalComponent::InGameLogManager& feed = GlobalComponent::InGameLogManager::Instance();
        for (const auto* list : {&feed.Shown(), &feed.Queued()}) {
            for (const Ref<Label>& line : *list) {
                if (line) lines.push_back(line->Text());
            }
        }
        return lines;
    }

    /// A point of the canvas anchored to the bottom right corner, on the screen.
    static Vec2 FromBottomRight(Vec2 offset) { return Vec2(1920, 0) + offset; }

    Player* player = nullptr;
    Harness::Fingers fingers{*this};
};

}  // namespace Game::Scenarios
