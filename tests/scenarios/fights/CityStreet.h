#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game::Scenarios {

/// The real gameplay scene on a 1920 x 1080 screen with the hero at his start, once the city has had time to fill
/// its sidewalks.
class CityStreet : public Harness::WorldTest {
protected:
    CityStreet() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        traffic = &*Traffic::TrafficManager::Instance();
    }

    Vec3 HeroAt() const { return player->GetTransform().Position(); }

    /// The living pedestrians that the traffic manager placed, nearest to the hero first.
    std::vector<Ref<Enemy::BaseNPC>> Pedestrians() const {
        std::vector<Ref<Enemy::BaseNPC>> people;
        for (const Ref<Enemy::BaseNPC>& npc : traffic->SpawnedNpcs()) {
            if (npc && npc->GetObject().IsActive()) people.push_back(npc);
        }
        std::ranges::sort(people, [&](const Ref<Enemy::BaseNPC>& a, const Ref<Enemy::BaseNPC>& b) {
            return Distance(a->GetTransform().Position(), HeroAt()) < Distance(b->GetTransform().Position(), HeroAt());
        });
        return people;
    }

    Player* player = nullptr;
    Traffic::TrafficManager* traffic = nullptr;
    Harness::Fingers fingers{*this};
};

}  // namespace Game::Scenarios
