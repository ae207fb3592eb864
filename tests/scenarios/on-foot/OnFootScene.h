#pragma once

#include <gmock/gmock.h>

#include "content/camera/CameraRig.h"
#include "content/people/Hero.h"
#include "content/people/PlayerBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game::Scenarios {

/// A small stage for the hero: ground, the player made from the hero template, and the game's camera rig with the
/// input hub that a player's hands reach him through. The keyboard plays the on-screen stick and buttons.
class OnFootScene : public Harness::WorldTest {
protected:
    OnFootScene() {
        SceneObject::Create("Pools").Add<PoolManager>();
        AddBlock("Ground", {0, -0.5f, 0}, {80, 1, 160}, Layer::Terrain);
        hero = &Instantiate(Content::People::HeroTemplate(), {.Position = Vec3(0)});
        Content::People::MakePlayer(*hero);
        player = &*hero->Find<Player>();
        SceneObject::Create("Players").Add<PlayerManager>();
        Content::Camera::MakeCameraRig(hero->GetTransform());
        AdvanceSeconds(1);
    }

    static SceneObject& AddBlock(std::string name, Vec3 centre, Vec3 size, int layer, Quat rotation = NoRotation) {
        SceneObject& block = SceneObject::Create(std::move(name));
        block.SetLayer(layer);
        block.GetTransform().SetPose(centre, rotation);
        block.Add<BoxCollider>().SetSize(size);
        return block;
    }

    Vec3 Position() const { return hero->GetTransform().Position(); }

    SceneObject* hero = nullptr;
    Player* player = nullptr;
    Harness::Fingers hands{*this};
};

}  // namespace Game::Scenarios
