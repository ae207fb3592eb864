/*
 * Checks how the player manager answers for the current player: whom enemies should attack,
 * whether he can be seen from a place, and what happens to bodies and ragdolls when models are
 * switched. The tests use the manager made by the player bench and give it skins, blocks and bare
 * statuses of their own. References to replaced objects are kept on purpose, since they turn false
 * once their object is destroyed.
 */
#include <gmock/gmock.h>

#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/setup/PlayerSetuperHelper.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "tests/game/character/player/PlayerFixture.h"

namespace Game {
namespace {

/// Stands in for the status that a ragdoll or a driver's seat carries.
class Status final : public HitEntity {};

class Finders : public PlayerBench {
protected:
    // The base class is constructed first, so the manager already exists when this runs.
    PlayerManager& players = *PlayerManager::Instance();

    static const SceneObject& Skin(std::string name) {
        return Template(name, [](SceneObject& root) {
            Player& copy = root.Add<Player>();
            copy.Ragdoll = &RagdollTemplate();
            root.Add<PlayerSetuperHelper>();
        });
    }

    static SceneObject& Block(Vec3 at) {
        SceneObject& block = SceneObject::Create("Block");
        block.GetTransform().SetPosition(at);
        block.SetLayer(Layer::SimpleStaticObject);
        block.Add<BoxCollider>().SetSize(Vec3(4, 4, 1));
        return block;
    }
};

TEST_F(Finders, EnemiesAttackTheDriversSeatTheRagdollsStatusOrThePlayer) {
    // Each answer takes precedence over the one before: the player while he stands, the ragdoll's
    // status while he lies, the seat once he is in a vehicle. The ragdoll still exists at the last
    // check, so the seat wins over it.
    EXPECT_EQ(players.PlayerAsTarget(), Ref<HitEntity>(player));

    player.OnFallImpact(Vec3(0, -14, 0));
    ASSERT_TRUE(player.CurrentRagdoll());
    const Ref<Enemy::RagdollStatus> lying = player.CurrentRagdoll()->Find<Enemy::RagdollStatus>();
    ASSERT_TRUE(lying);
    EXPECT_EQ(players.PlayerAsTarget(), Ref<HitEntity>(lying)) << "the lying body's own status";

    PlayerInteractionsManager& interactions = SceneObject::Create("Interactions").Add<PlayerInteractionsManager>();
    interactions.inVehicle = true;
    player.InitiatedDriverStatus = SceneObject::Create("Seat").Add<Status>();
    EXPECT_EQ(players.PlayerAsTarget(), player.InitiatedDriverStatus);
}

TEST_F(Finders, TheSightTestReachesNoFurtherThanItsRadius) {
    players.PlayerSignlineMask = LayerMask{Layer::SimpleStaticObject};
    Status& far = SceneObject::Create("Far").Add<Status>();
    far.GetTransform().SetPosition(Vec3(0, 0, 80));
    // The block stands between the player at 0 and the target at 80. It goes unnoticed at 60 with
    // the default radius but not with 100, and is noticed at 30, so the default lies between those
    // two distances.
    SceneObject& beyondRadius = Block(Vec3(0, 0, 60));
    EXPECT_TRUE(players.OnPlayerSignline(far));
    EXPECT_FALSE(players.OnPlayerSignline(far, 100));
    beyondRadius.GetTransform().SetPosition(Vec3(0, 0, 30));
    EXPECT_FALSE(players.OnPlayerSignline(far));
    EXPECT_FALSE(players.OnPlayerSignline(far.GetTransform()));
}

TEST_F(Finders, SwitchingModelsKeepsOnlyTheSceneOwnPlayerAndRagdollInReserve) {
    const Ref<SceneObject> defaultRagdoll = players.PlayerRagdoll();
    ASSERT_TRUE(defaultRagdoll);
    body.GetTransform().SetPosition(Vec3(3, 0, 4));

    players.SwitchPlayer(Skin("Knight"));
    const Ref<Player> first = players.Player;
    const Ref<SceneObject> firstRagdoll = players.PlayerRagdoll();
    EXPECT_NE(first, Ref<Player>(player));
    EXPECT_THAT(first->GetTransform().Position(), Harness::IsNear(Vec3(3, 0, 4)));
    // The scene's own player is only switched off, ready to come back, whereas a skin is destroyed
    // when the next one replaces it.
    EXPECT_FALSE(body.IsSwitchedOn());

    players.SwitchPlayer(Skin("Pilot"));
    // The replaced skin and its ragdoll are gone after a frame; the checks on them must not come
    // before it.
    AdvanceFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstRagdoll);
    EXPECT_TRUE(defaultRagdoll);
    EXPECT_FALSE(players.IsOriginalPlayer());

    players.ResetPlayer();
    AdvanceFrames(1);
    EXPECT_TRUE(players.IsOriginalPlayer());
    EXPECT_EQ(players.Player, Ref<Player>(player));
    EXPECT_TRUE(body.IsSwitchedOn());
    EXPECT_EQ(players.PlayerRagdoll(), defaultRagdoll.Get());
    // A second reset finds the scene's own player already in place and must leave him there.
    players.ResetPlayer();
    EXPECT_TRUE(players.IsOriginalPlayer());
}

}  // namespace
}  // namespace Game
