/*
 * Follows the people of the city street from their appearance to a violent death. The first test
 * waits until at least five are out, checks their distance from the camera, records where they
 * stand and compares that with where they are six seconds later. The second shoots one through his
 * status component and then reads the results from the kill event, the factions manager and the
 * scene itself.
 */
#include "game/npc/controllers/PedestrianHumanoidController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/registry/EntityManager.h"
#include "game/vehicles/traffic/RoadPoint.h"
#include "tests/scenarios/fights/CityStreet.h"

namespace Game::Scenarios {
namespace {

TEST_F(CityStreet, PedestriansAppearInTheRingAroundTheCameraAndWalkTheSidewalks) {
    ASSERT_TRUE(AdvanceUntil([&] { return Pedestrians().size() >= 5; }, 20)) << Pedestrians().size();
    const Vec3 camera = FindInScene<Camera>()->GetTransform().Position();
    for (const Ref<Enemy::BaseNPC>& npc : Pedestrians()) {
        const float away = Distance(npc->GetTransform().Position(), camera);
        EXPECT_GT(away, 40) << npc->Name();
        EXPECT_LT(away, 125) << npc->Name();
    }
    std::map<Ref<Enemy::BaseNPC>, Vec3> start;
    for (const Ref<Enemy::BaseNPC>& npc : Pedestrians()) start[npc] = npc->GetTransform().Position();
    AdvanceSeconds(6);
    int walked = 0;
    for (const auto& [npc, at] : start) {
        // People may be taken off the street during the six seconds. They are skipped here but
        // still count in start.size(), so with five recorded and two gone, two of the remaining
        // three must have walked.
        if (!npc || !npc->GetObject().IsActive()) continue;
        const Vec3 now = npc->GetTransform().Position();
        if (Distance(Flat(now), Flat(at)) > 3) ++walked;
        EXPECT_NEAR(now.y, at.y, 0.5f) << npc->Name() << " stays on the ground";
        // A gang that hates the hero sends its members after him rather than along the sidewalk.
        if (npc->CurrentControllerType() == Enemy::NPCControllerType::Smart) continue;
        // The cast yields null for another kind of controller, hence the assertion before the
        // waypoint is read.
        const Ref<Enemy::PedestrianHumanoidController> walker =
            npc->CurrentController().As<Enemy::PedestrianHumanoidController>();
        ASSERT_TRUE(walker) << npc->Name();
        const Ref<Traffic::RoadPoint> from = walker->FromPoint();
        ASSERT_TRUE(from);
        EXPECT_LT(Distance(Flat(now), Flat(from->Point)), 60) << "along the sidewalk graph";
    }
    EXPECT_GE(walked, static_cast<int>(start.size()) / 2) << "most of them walk";
}

TEST_F(CityStreet, AShotPedestrianDiesIntoARagdollAndTheKillIsBooked) {
    ASSERT_TRUE(AdvanceUntil([&] { return !Pedestrians().empty(); }, 20));
    const Ref<Enemy::BaseNPC> victim = Pedestrians().front();
    Enemy::HumanoidStatusNPC& status = *victim->StatusNpc.As<Enemy::HumanoidStatusNPC>();
    // Despite its name this holds the relations value with the police, not a number of crimes; the
    // kill has to push it lower.
    const int crimesBefore =
        static_cast<int>(Factions::FactionsManager::Instance().GetPlayerRelationsValue(Factions::Faction::Police));
    int kills = 0;
    EntityManager::Instance().PlayerKillEvent.Add([&](Ref<HitEntity>) { ++kills; });
    // Copied before the hit, because the hit deactivates the body and both the ragdoll and the
    // money are looked for around this spot.
    const Vec3 at = victim->GetTransform().Position();
    status.OnHit(DamageType::Bullet, player, 500, at + Vec3(0, 1.2f, 0), Vec3(0, 0, 1));

    EXPECT_TRUE(status.Dead);
    EXPECT_EQ(kills, 1);
    EXPECT_LT(Factions::FactionsManager::Instance().GetPlayerRelationsValue(Factions::Faction::Police), crimesBefore);
    EXPECT_FALSE(victim->GetObject().IsActive());
    AdvanceSeconds(0.5);
    bool ragdollNear = false, moneyNear = false;
    SearchScene(Inactive::Skip, [&](SceneObject& object) {
        if (object.Name().find("Ragdoll(Clone)") != std::string::npos) {
            // A ragdoll is located by its hips rather than by its root, and height is ignored.
            const Ref<Transform> hips = object.GetTransform().FindChild(Enemy::HumanoidStatusNPC::HipsPath);
            if (hips && Distance(Flat(hips->Position()), Flat(at)) < 4) ragdollNear = true;
        }
        if (object.Name() == "MoneyPickup(Clone)" && Distance(object.GetTransform().Position(), at) < 2) {
            moneyNear = true;
        }
        // False is returned even after a match, since one pass has to find both the ragdoll and
        // the money.
        return false;
    });
    EXPECT_TRUE(ragdollNear) << victim->Name();
    EXPECT_TRUE(moneyNear);
}

}  // namespace
}  // namespace Game::Scenarios
