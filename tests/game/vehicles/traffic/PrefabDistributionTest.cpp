/*
 * Checks the weighted tables from which prefabs are drawn, and the spawn lists and driver choice
 * built around them. Tables are rescaled, averaged evenly or by distance, and then picked from at
 * random. The templates are bare scene objects, since mostly their identity matters; only the
 * driver lookup asks what a template carries. Nothing to choose from yields an empty result or the
 * default, not an error.
 */
#include <gmock/gmock.h>

#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/traffic/PrefabDistribution.h"
#include "game/vehicles/traffic/SpawnLists.h"
#include "game/vehicles/traffic/VehicleDriversWeight.h"
#include "tests/support/WorldTest.h"

namespace Game::Traffic {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class Distribution : public Harness::WorldTest {
protected:
    Ref<SceneObject> A = &SceneObject::Create("A");
    Ref<SceneObject> B = &SceneObject::Create("B");
    Ref<SceneObject> C = &SceneObject::Create("C");

    static std::vector<float> Percents(const PrefabDistribution& table) {
        std::vector<float> percents;
        for (const auto& chance : table.Chances) percents.push_back(chance.Percent);
        return percents;
    }
    static int Count(const std::vector<Ref<SceneObject>>& picks, const Ref<SceneObject>& which) {
        return static_cast<int>(std::ranges::count(picks, which));
    }
};

TEST_F(Distribution, NormalisingRescalesToAHundredInHundredths) {
    PrefabDistribution quarters{{{A, 1}, {B, 1}, {C, 2}}};
    EXPECT_THAT(Percents(quarters.Normalize()), ElementsAre(25, 25, 50));
    // Rounding to hundredths leaves a sum of 99.99, and the missing hundredth is not handed to any
    // entry.
    PrefabDistribution thirds{{{A, 1}, {B, 1}, {C, 1}}};
    EXPECT_THAT(Percents(thirds.Normalize()), ElementsAre(FloatEq(33.33f), FloatEq(33.33f), FloatEq(33.33f)));
    // A zero total cannot be scaled, so the entries stay as they are.
    PrefabDistribution nothing{{{A, 0}, {B, 0}}};
    EXPECT_THAT(Percents(nothing.Normalize()), ElementsAre(0, 0));
}

TEST_F(Distribution, AveragingAddsUpPerTemplate) {
    // A template absent from a table counts as 0 there: A gets (50 + 0) / 2 = 25 and B (50 + 100)
    // / 2 = 75. The result keeps the order of first appearance.
    const PrefabDistribution mixed = PrefabDistribution::AverageDistribution({{{{A, 50}, {B, 50}}}, {{{B, 100}}}});
    ASSERT_EQ(mixed.Chances.size(), 2u);
    EXPECT_EQ(mixed.Chances[0].Prefab, A);
    EXPECT_THAT(Percents(mixed), ElementsAre(25, 75));
}

TEST_F(Distribution, NearerTablesWeighMore) {
    const PrefabDistribution blended =
        PrefabDistribution::AverageDistanceDistribution({{{{{A, 100}}}, 2.0f}, {{{{B, 100}}}, 6.0f}});
    // Weights of 1/2 and 1/6 stand 3 to 1, hence 75 and 25.
    EXPECT_THAT(Percents(blended), ElementsAre(75, 25));
    EXPECT_TRUE(PrefabDistribution::AverageDistanceDistribution({}).Chances.empty());
    // A table in the very sector takes all the weight rather than dividing by zero.
    const PrefabDistribution here =
        PrefabDistribution::AverageDistanceDistribution({{{{{A, 100}}}, 0.0f}, {{{{B, 100}}}, 3.0f}});
    EXPECT_THAT(Percents(here), ElementsAre(100, 0));
}

TEST_F(Distribution, PicksFollowTheChancesAndNeverTakeAZeroOne) {
    // The zero entry stands first, where a roll of exactly 0 could otherwise land on it.
    const PrefabDistribution table{{{A, 0}, {B, 25}, {C, 75}}};
    std::vector<Ref<SceneObject>> picks;
    for (int i = 0; i < 4000; ++i) picks.push_back(table.GetRandomPrefab());
    EXPECT_EQ(Count(picks, A), 0);
    // The spread of this count is about 27 for 4000 draws, so a margin of 120 is over four
    // deviations and chance failures are rare.
    EXPECT_NEAR(Count(picks, B), 1000, 120);
    EXPECT_NEAR(Count(picks, C), 3000, 120);
}

TEST_F(Distribution, AnEmptyOrZeroTableYieldsNone) {
    EXPECT_FALSE(PrefabDistribution{}.GetRandomPrefab());
    EXPECT_FALSE((PrefabDistribution{{{A, 0}, {B, 0}}}.GetRandomPrefab()));
}

TEST_F(Distribution, TheStatusListsEachChance) {
    EXPECT_EQ((PrefabDistribution{{{A, 33.33f}, {B, 25}}}.GetStatusForLog()), "33.33% - A\n25% - B\n");
}

TEST_F(Distribution, PoliceListsGoByStarsWithinTheListsThereAre) {
    CopsSpawnLists cops{{SpawnVehicleList{A}, SpawnVehicleList{B}, SpawnVehicleList{C}}};
    // Stars count from 1, so 2 is the second list; numbers outside the range fall to the nearest
    // end, 5 to the last and 0 to the first.
    EXPECT_EQ(cops.GetListByStar(5).m_AutoPilotPrefab, C);
    EXPECT_EQ(cops.GetListByStar(0).m_AutoPilotPrefab, A);
    EXPECT_EQ(cops.GetListByStar(2).m_AutoPilotPrefab, B);
    EXPECT_FALSE(CarList{}.GetRandomVehicle());
}

TEST_F(Distribution, DriversComeFromTheCarsMixOrTheDefault) {
    SceneObject& driver = SceneObject::Create("Driver");
    // This component is what makes the template acceptable as a driver; A has none, so a mix that
    // picks it falls back to the default.
    driver.Add<Vehicle::DummyDriver>();
    VehicleDriversWeight& weights = SceneObject::Create("Weights").Add<VehicleDriversWeight>();
    weights.DefaultDriver = C;
    weights.VehicleDistributions = {{A, {{{&driver, 100}}}}, {B, {{{A, 100}}}}};
    EXPECT_EQ(weights.GetVehicleDriver(A), &driver);
    EXPECT_EQ(weights.GetVehicleDriver(B), C) << "the mix's pick is no driver";
    EXPECT_EQ(weights.GetVehicleDriver(C), C) << "the car has no mix";
}

}  // namespace
}  // namespace Game::Traffic
