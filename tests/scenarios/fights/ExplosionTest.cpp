/*
 * Sets off one blast amid bodies at chosen distances and checks what each suffers. Dummies show
 * the plain damage, while the hero and a pooled citizen also show being thrown down and rising.
 * Damage is read right after the blast, the ragdolls a moment later, and the recovery is awaited
 * last.
 */
#include "content/npc/NpcTemplates.h"
#include "content/weapons/CombatEffects.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/weapons/explosions/Explosion.h"
#include "tests/scenarios/fights/FightScene.h"

namespace Game::Scenarios {
namespace {

using Explosions = FightScene;

TEST_F(Explosions, ABlastKillsNearKnocksDownFartherOffWhoGetUpAgainAndSparesWhoeverStandsBehindAWall) {
    const Transform& hero = player->GetTransform();
    const Vec3 ahead = Normalized(Flat(hero.Forward()));
    const Vec3 side = Cross(Axis::Up, ahead);
    // The hero is 4.5 m from the centre, the dummies 1.5, 6 and 3 m, and the passer-by about 4.6
    // m, from 3.5 ahead and 3 aside.
    const Vec3 centre = hero.Position() + ahead * 4.5f;
    Dummy& near = PlaceDummyAt(centre + side * 1.5f);
    Dummy& far = PlaceDummyAt(centre + ahead * 6.0f);
    Dummy& sheltered = PlaceDummyAt(centre - side * 3.0f);
    SceneObject& passer = PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(),
                                                              centre + ahead * 3.5f + side * 3.0f, NoRotation);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Layer::SimpleStaticObject);
    // The wall's broad face looks at the blast from 1.6 m, between the centre and the sheltered
    // dummy at 3 m; lifting it by half its 3 m height puts its foot on the ground.
    wall.GetTransform().SetPose(centre - side * 1.6f + Vec3(0, 1.5f, 0), LookRotation(side));
    wall.Add<BoxCollider>().SetSize({3, 3, 0.3f});
    AdvanceSeconds(0.2);

    PoolManager& pools = PoolManager::Instance();
    SceneObject& blast =
        pools.GetFromPool(Content::Weapons::ExplosionTemplate(), centre + Vec3(0, 0.5f, 0), NoRotation);
    // No frame passes between this call and the damage checks, so the blast has to do its harm
    // inside Init.
    blast.Find<Weapons::Explosion>()->Init(nullptr, {});
    EXPECT_FALSE(blast.IsActive()) << "the blast went back to its pool as it went off";
    EXPECT_TRUE(FindObject("ExplosionFx(Clone)")) << "its fire and smoke stay a while";

    EXPECT_TRUE(near.Dead);
    EXPECT_FALSE(far.Dead);
    EXPECT_LT(far.Health.Current, 100);
    EXPECT_EQ(far.LastDamageType, DamageType::Explosion);
    // He stands at half the distance of the far dummy, who was hurt, so distance can't explain his
    // full health.
    EXPECT_FLOAT_EQ(sheltered.Health.Current, 100) << "the wall took it";
    EXPECT_FALSE(player->Dead);
    EXPECT_LT(player->Health.Current, 100);
    AdvanceSeconds(0.1);
    EXPECT_TRUE(player->CurrentRagdoll()) << "thrown off his feet";
    EXPECT_FALSE(passer.IsActive()) << "a passer-by farther off lies as a ragdoll";
    EXPECT_TRUE(AdvanceUntil([&] { return !player->CurrentRagdoll(); }, 15)) << "and up again";
    EXPECT_TRUE(AdvanceUntil([&] { return passer.IsActive(); }, 15)) << "and so is he";
    const HitEntity& status = *passer.Find<Enemy::BaseNPC>()->StatusNpc;
    EXPECT_FALSE(status.Dead);
    EXPECT_LT(status.Health.Current, status.Health.Max) << "the same life, hurt, not a newcomer from the pool";
}

}  // namespace
}  // namespace Game::Scenarios
