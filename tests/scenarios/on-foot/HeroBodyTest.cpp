/*
 * Checks how falling and deep water hurt the hero, on a real body moved by physics. Each test
 * places him, lets time pass and reads his health, last damage and state from the player
 * component. The ground lies around x 0 and the basin around x 100, far enough apart that one does
 * not disturb the other.
 */
#include <gmock/gmock.h>

#include "content/people/Hero.h"
#include "content/people/PlayerBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

/// The hero template, made the player, over a wide ground and a deep harbour basin.
class HeroBody : public Harness::WorldTest {
protected:
    HeroBody() {
        SceneObject::Create("Pools").Add<PoolManager>();
        AddBlock("Ground", {0, -0.5f, 0}, {60, 1, 60}, Layer::Terrain);
        AddBlock("Seabed", {100, -20.5f, 0}, {60, 1, 60}, Layer::Terrain);
        SceneObject& basin = SceneObject::Create("Basin");
        basin.SetLayer(Layer::Water);
        basin.GetTransform().SetPosition({100, 0, 0});  // the volume's origin is its surface
        BoxCollider& water = basin.Add<BoxCollider>();
        water.SetTrigger(true);
        water.SetSize({60, 20, 60});
        // The water reaches from the surface at y 0 down to -20, where the top of the seabed lies.
        water.SetCenter({0, -10, 0});

        hero = &Instantiate(Content::People::HeroTemplate(), {.Position = Vec3(0)});
        Content::People::MakePlayer(*hero);
        player = &*hero->Find<Player>();
        SceneObject::Create("Players").Add<PlayerManager>();  // it wires the scene's player as it starts
        AdvanceFrames(3);
    }

    static void AddBlock(std::string name, Vec3 centre, Vec3 size, int layer) {
        SceneObject& block = SceneObject::Create(std::move(name));
        block.SetLayer(layer);
        block.GetTransform().SetPosition(centre);
        block.Add<BoxCollider>().SetSize(size);
    }

    void PlaceAt(Vec3 position) {
        hero->GetTransform().SetPosition(position);
        // Clears the speed he had before the move, so that a fall starts from rest and its damage
        // depends on the height alone.
        hero->Find<RigidBody>()->SetVelocity(Vec3(0));
    }

    SceneObject* hero = nullptr;
    Player* player = nullptr;
};

TEST_F(HeroBody, ATenMetreDropHurtsAndStandingDoesNot) {
    // Two seconds on the ground at full health come first, so the damage found later must come
    // from the drop.
    AdvanceSeconds(2);
    EXPECT_EQ(player->Health.Current, player->Health.Max);

    PlaceAt({0, 10, 0});
    // A 10 m fall takes about 1.4 seconds under ordinary gravity, so four seconds leave ample
    // room.
    ASSERT_TRUE(AdvanceUntil([&] { return player->Health.Current < player->Health.Max; }, 4));
    EXPECT_EQ(player->LastDamageType, DamageType::Collision);
    EXPECT_GT(player->LastDamage, 5);
    EXPECT_LT(player->LastDamage, 40);
    EXPECT_FALSE(player->Dead);

    // He falls limp on the ground, and soon stands up where he lies.
    ASSERT_TRUE(player->GetRagdollHips());
    // While the ragdoll lies there, the hero's own object is switched off; its coming back on is
    // the sign that he has stood up.
    EXPECT_FALSE(hero->IsActive());
    AdvanceSeconds(1);
    // The two bounds on the hips show a body lying on the ground: neither sunk into it nor still
    // upright.
    EXPECT_GT(player->GetRagdollHips()->Position().y, 0.05f);
    EXPECT_LT(player->GetRagdollHips()->Position().y, 0.6f);
    ASSERT_TRUE(AdvanceUntil([&] { return hero->IsActive(); }, 8));
    AdvanceSeconds(1);
    EXPECT_NEAR(hero->GetTransform().Position().y, 0, 0.15f);
    EXPECT_FALSE(player->CurrentRagdoll());
}

TEST_F(HeroBody, InDeepWaterHeSwimsAtTheSurfaceAndWithNoStaminaHeDrowns) {
    // He starts 3 m under the surface with no ground near, so he has to rise by himself to reach
    // swimming height.
    PlaceAt({100, -3, 0});
    AdvanceSeconds(2);
    EXPECT_TRUE(player->IsSwiming);
    EXPECT_NEAR(hero->GetTransform().Position().y, player->SwimOffset, 0.3f);
    // Swimming costs stamina but no health as long as some stamina is left.
    EXPECT_LT(player->stats.stamina.Current, player->stats.stamina.Max);
    EXPECT_EQ(player->Health.Current, player->Health.Max);

    // Empties the stamina at once instead of waiting for the swim to use it up.
    player->stats.stamina.Current = 0;
    AdvanceSeconds(2);
    EXPECT_TRUE(player->IsDrowning);
    EXPECT_LT(player->Health.Current, player->Health.Max - 15);
    EXPECT_TRUE(AdvanceUntil([&] { return player->Dead; }, 15));
    EXPECT_EQ(player->LastDamageType, DamageType::Water);
}

}  // namespace
}  // namespace Game
