/*
 * Checks that people on rides turn up in the street and that a ride outlives its rider's fall. The
 * first test only watches the ordinary crowd until somebody rides by. The second puts its own
 * riders on the nearest sidewalk lane, notes where their rides are, hits each rider and matches
 * the dropped rides against those places. Moving the hero far off must finally clear the rides
 * away.
 */
#include "content/npc/NpcTemplates.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/controllers/DroppedRide.h"
#include "game/npc/controllers/PedestrianHumanoidController.h"
#include "game/vehicles/traffic/RoadPoint.h"
#include "tests/scenarios/fights/CityStreet.h"

namespace Game::Scenarios {
namespace {

class Riders : public CityStreet {
protected:
    /// A rider of each ride on the sidewalk lane nearest the hero, one behind the other, riding it.
    std::vector<Ref<Enemy::BaseNPC>> RidersOnTheNearestLane() {
        // Without a nearby point, or a point to go on to, the list comes back empty and the
        // caller's size check fails.
        const Ref<Traffic::RoadPoint> from = traffic->FindClosestPedestrianPoint(HeroAt());
        const Ref<Traffic::RoadPoint> to = from ? Traffic::TrafficManager::BestDestinationPoint(*from) : nullptr;
        if (!to) return {};
        Vec3 start, end;
        // Fills start and end. The last number passed in, 1, is the same one InitPedestrianPath
        // gets below, so the riders are placed on the very line they are then sent along.
        traffic->CalcTargetSidewalkPoint(*from, *to, 1, start, end);
        const Vec3 along = Normalized(Flat(end - start));
        std::vector<Ref<Enemy::BaseNPC>> riders;
        float ahead = 0;
        for (const Ref<SceneObject>& prefab : Content::Npc::StreetRiderTemplates()) {
            // The first rider stands at the start of the lane and the next ones 3, 6 and 9 metres
            // along it, so that they don't spawn inside one another.
            SceneObject& npc = PoolManager::Instance().GetFromPool(*prefab, start + along * ahead, LookRotation(along));
            const Ref<Enemy::BaseNPC> shell = npc.Find<Enemy::BaseNPC>();
            Ref<Enemy::BaseControllerNPC> controller;
            // This call hands back the new controller through its second argument, so it has to
            // come before the path is set on it.
            shell->ChangeController(Enemy::NPCControllerType::Pedestrian, controller);
            shell->QuietControllerType = Enemy::NPCControllerType::Pedestrian;
            controller.As<Enemy::PedestrianHumanoidController>()->InitPedestrianPath(from, to, 1);
            riders.push_back(shell);
            ahead += 3;
        }
        return riders;
    }
};

TEST_F(Riders, TheCityMixSendsRidersAlongItsSidewalks) {
    int riders = 0;
    const auto riding = [&] {
        for (const Ref<Enemy::BaseNPC>& npc : Pedestrians()) {
            const Ref<Enemy::PedestrianHumanoidController> rider =
                npc->CurrentController().As<Enemy::PedestrianHumanoidController>();
            // Having the pedestrian controller is not enough: its behvObject, the ride, must exist
            // and be active, which tells a rider from someone on foot.
            if (rider && rider->behvObject && rider->behvObject->IsActive()) return true;
        }
        return false;
    };
    // One in ten of a dozen at once: within a few minutes of coming and going someone has ridden by.
    for (int round = 0; round < 240 && riders == 0; ++round) {
        AdvanceSeconds(1);
        if (riding()) ++riders;
    }
    EXPECT_GT(riders, 0);
}

TEST_F(Riders, RidersKnockedOffLeaveTheirRidesInTheStreetTillTheHeroLeavesTheDistrict) {
    const std::vector<Ref<Enemy::BaseNPC>> riders = RidersOnTheNearestLane();
    ASSERT_EQ(riders.size(), 4u);
    AdvanceSeconds(1);
    std::vector<Vec3> rides;
    for (const Ref<Enemy::BaseNPC>& rider : riders) {
        ASSERT_TRUE(rider->GetObject().IsActive());
        // Noted while the riders are still mounted, because the hit replaces the controller
        // through which the ride is reached. No time passes between this loop and the blows, so
        // the places are still right when the rides are lost.
        rides.push_back(rider->CurrentController()->behvObject->GetTransform().Position());
    }
    // The first one's cry may set the others off before they are hit: each loses his ride either way.
    for (const Ref<Enemy::BaseNPC>& rider : riders) {
        const Vec3 at = rider->GetTransform().Position();
        rider->StatusNpc->OnHit(DamageType::MeleeHit, player, 5, at + Vec3(0, 1.2f, 0), rider->GetTransform().Right());
        EXPECT_EQ(rider->CurrentControllerType(), Enemy::NPCControllerType::Smart) << rider->Name();
    }
    AdvanceSeconds(3);
    const std::vector<Ref<Enemy::DroppedRide>> dropped = FindAllInScene<Enemy::DroppedRide>();
    ASSERT_EQ(dropped.size(), rides.size());
    for (const Vec3& ride : rides) {
        // Exactly one ride must lie within 1.5 metres of each place and at about the same height:
        // none means it vanished, slid off or sank, and two means that rides ended up together.
        const auto lying = std::ranges::count_if(dropped, [&](const Ref<Enemy::DroppedRide>& loose) {
            const Vec3 at = loose->GetTransform().Position();
            return Distance(Flat(at), Flat(ride)) < 1.5f && std::abs(at.y - ride.y) < 0.5f;
        });
        EXPECT_EQ(lying, 1) << "a ride lies where each rider lost it";
    }

    // The offset of 400 metres on both axes is about 566 metres in a straight line, but the
    // closest sidewalk point to it may be nearer to the hero, so the distance is asserted before
    // he is moved.
    const Vec3 far = traffic->FindClosestPedestrianPointFullSearch(HeroAt() + Vec3(400, 0, 400))->Point;
    ASSERT_GT(Distance(Flat(far), Flat(HeroAt())), 250);
    // Set down slightly above the point, so that he doesn't start inside the ground.
    player->GetTransform().SetPosition(far + Vec3(0, 0.1f, 0));
    AdvanceSeconds(5);
    // These references were collected before the move; each turns false once its object has been
    // destroyed.
    for (const Ref<Enemy::DroppedRide>& loose : dropped) EXPECT_FALSE(loose) << "cleared away with the district";
}

}  // namespace
}  // namespace Game::Scenarios
