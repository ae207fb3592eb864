#include <filesystem>

#include <fmt/format.h>

#include "content/npc/NpcTemplates.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "tests/scenarios/fights/CityStreet.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

using testing::Contains;
using testing::Not;

/// The hero at his start with purple gangsters, who hate him, set on him as the traffic manager sets those it places.
class GunmanTactics : public CityStreet {
protected:
    GunmanTactics() {
        player->Immortal = true;  // he records every hit and never dies of them
        AdvanceSeconds(0.5);
        player->LastHitOwner = nullptr;
    }

    /// Who shot the hero last; none before the first shot.
    Ref<HitEntity> Shooter() const {
        return player->LastDamageType == DamageType::Bullet ? player->LastHitOwner : nullptr;
    }

    Vec3 Ahead() const { return Normalized(Flat(start.Forward)); }
    Vec3 Side() const { return Cross(Axis::Up, Ahead()); }
    /// A point `metres` ahead of the hero's start and `across` to his right, on his ground.
    Vec3 Spot(float metres, float across = 0) const { return start.Position + Ahead() * metres + Side() * across; }

    Enemy::BaseNPC& Gangster(Vec3 at) {
        const SceneObject& prefab = *Content::Npc::GangTemplates().back();
        SceneObject& npc = PoolManager::Instance().GetFromPool(prefab, at, LookRotation(Flat(HeroAt() - at)));
        return *npc.Find<Enemy::BaseNPC>();
    }

    Ref<Enemy::SmartHumanoidController> Gunman(Vec3 at) {
        Enemy::BaseNPC& shell = Gangster(at);
        Ref<Enemy::BaseControllerNPC> controller;
        shell.ChangeController(Enemy::NPCControllerType::Smart, controller);
        const Ref<Enemy::SmartHumanoidController> smart = controller.As<Enemy::SmartHumanoidController>();
        smart->AddTarget(player, false);
        return smart;
    }

    static Vec3 BodyOf(const Ref<Enemy::SmartHumanoidController>& gunman) {
        return gunman->GetTransform().Parent()->Position();
    }

    /// A brick wall that also carves the walkways, standing `metres` ahead across the hero's way.
    void Wall(float metres, float width) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetLayer(Layer::SimpleStaticObject);
        const Vec3 size(width, 2.6f, 0.4f);
        wall.GetTransform().SetPose(Spot(metres) + Vec3(0, size.y / 2, 0), LookRotation(Ahead()));
        wall.Add<BoxCollider>().SetSize(size);
        wall.Add<MeshRenderer>(Mesh::Box(size), Material::Make(Color(0.62f, 0.33f, 0.25f)));
        wall.Add<NavObstacle>().Size = size;
        AdvanceSeconds(0.3);  // carving takes a few frames
    }

    static void Snap(const std::string& name) {
        Harness::DrawToPng(std::filesystem::current_path() / "pictures" / fmt::format("Gunman.{}.png", name), 640, 360);
    }

    struct {
        Vec3 Position, Forward;
    } start{HeroAt(), player->GetTransform().Forward()};
};

// The wall hides the hero: the gunman does not fire through it, goes round one end along the walkways, and opens fire
// once he sees the hero.
TEST_F(GunmanTactics, AGunmanWalksRoundAWallToReachTheHero) {
    const float wallWidth = 5;
    Wall(5, wallWidth);
    const Ref<Enemy::SmartHumanoidController> gunman = Gunman(Spot(13));
    const Vec3 from = BodyOf(gunman);
    float widest = 0;
    bool pictured = false;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            const Vec3 body = BodyOf(gunman);
            widest = std::max(widest, std::abs(Dot(body - start.Position, Side())));
            if (!pictured && widest > wallWidth / 2) {
                Snap("round-the-wall");
                pictured = true;
            }
            return Shooter() != nullptr;
        },
        20))
        << "he reached a place from which he could shoot";
    EXPECT_GT(Distance(Flat(from), Flat(BodyOf(gunman))), 2) << "he walked to get there";
    EXPECT_GT(widest, wallWidth / 2) << "round the end of the wall, not through it";
    EXPECT_EQ(Shooter(), Ref<HitEntity>(gunman->CurrentControlledNpc->StatusNpc));
}

// His mate stands between him and the hero: the gunman does not shoot him in the back but steps sideways, still facing
// the hero, until his line of fire is clear, and then fires.
TEST_F(GunmanTactics, AGunmanStepsAsideFromAMateInHisLineOfFireAndShoots) {
    Enemy::BaseNPC& mate = Gangster(Spot(6));
    const Ref<Enemy::SmartHumanoidController> gunman = Gunman(Spot(11));
    const float mateHealth = mate.StatusNpc->Health.Current;
    bool stepped = false, facedHero = true;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            if (gunman->StrafeTimer() > 0) {
                if (!stepped) AdvanceSeconds(0.4), Snap("side-step");
                stepped = true;
                const Transform& body = *gunman->GetTransform().Parent();
                facedHero = facedHero && Dot(Normalized(Flat(HeroAt() - body.Position())), body.Forward()) > 0.7f;
            }
            return Shooter() != nullptr;
        },
        12))
        << "he shot in the end";
    EXPECT_TRUE(stepped) << "his mate stood in the way first";
    EXPECT_TRUE(facedHero) << "he kept facing the hero while stepping aside";
    EXPECT_GT(std::abs(Dot(BodyOf(gunman) - start.Position, Side())), 0.5f) << "off the line through his mate";
    EXPECT_FLOAT_EQ(mate.StatusNpc->Health.Current, mateHealth) << "the mate was never hit";
}

// The hero runs off down the sidewalk with the stick; the gunman runs after him and opens fire once he is in reach.
TEST_F(GunmanTactics, AGunmanRunsAfterAHeroWhoRunsOffAndShootsOnceInReach) {
    const Ref<Enemy::SmartHumanoidController> gunman = Gunman(Spot(-18));
    const Vec3 from = BodyOf(gunman);
    constexpr Vec2 StickCentre{40 + 280, 40 + 280};
    fingers.Touch(0, StickCentre);
    AdvanceFrames(1);
    fingers.MoveTo(0, StickCentre + Vec2(0, 110));  // full ahead, away from him
    AdvanceSeconds(2.5);
    fingers.Release(0);
    EXPECT_GT(Distance(Flat(HeroAt()), Flat(start.Position)), 6) << "the hero ran";
    EXPECT_GT(Distance(Flat(BodyOf(gunman)), Flat(from)), 6) << "and the gunman ran after him";
    EXPECT_EQ(Shooter(), nullptr) << "out of reach all the while";
    EXPECT_TRUE(AdvanceUntil([&] { return Shooter() != nullptr; }, 10)) << "he caught up and fired";
    EXPECT_LT(Distance(Flat(BodyOf(gunman)), Flat(HeroAt())), gunman->RangeAttackDistance);
}

// Knocked down, the hero is dropped from the gunman's targets and left alone where he lies; once he is up and in
// sight again, the gunman turns on him.
TEST_F(GunmanTactics, AGunmanLeavesAKnockedDownHeroAloneUntilHeIsUp) {
    const Ref<Enemy::SmartHumanoidController> gunman = Gunman(Spot(9));
    ASSERT_TRUE(AdvanceUntil([&] { return Shooter() != nullptr; }, 4)) << "he is under fire";

    player->ReplaceOnRagdoll(true, Ahead() * 2.0f, false);
    const float downAt = Time::Now();
    ASSERT_TRUE(player->CurrentRagdoll()) << "he lies as a ragdoll";
    EXPECT_TRUE(AdvanceUntil([&] { return gunman->EnemyTarget() != Ref<HitEntity>(player); }, 1.5));
    EXPECT_THAT(gunman->PrimaryTargets(), Not(Contains(Ref<HitEntity>(player))));
    EXPECT_THAT(gunman->PersonalTargets(), Not(Contains(Ref<HitEntity>(player))));
    player->LastHitOwner = nullptr;
    bool shotWhileDown = false, pictured = false;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            shotWhileDown = shotWhileDown || Shooter() != nullptr;
            if (!pictured && Time::Now() > downAt + 1) Snap("hero-down"), pictured = true;
            return player->GetObject().IsActive() && !player->CurrentRagdoll();
        },
        15))
        << "he got up";
    EXPECT_FALSE(shotWhileDown) << "nobody shot at him while he lay";
    EXPECT_TRUE(AdvanceUntil([&] { return gunman->EnemyTarget() == Ref<HitEntity>(player); }, 3))
        << "once up he is the target again";
    EXPECT_TRUE(AdvanceUntil([&] { return Shooter() != nullptr; }, 4)) << "and under fire again";
}

}  // namespace
}  // namespace Game::Scenarios
