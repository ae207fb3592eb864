#include <gmock/gmock.h>

#include "content/city/CityBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/sectors/SectorManager.h"
#include "game/vehicles/traffic/TrafficLight.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"

namespace Content::City {
namespace {

using Game::Traffic::RoadGraph;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficManager;
using LightColor = Game::Traffic::TrafficLightColor;

/// The shipped city, built in a world of its own, with a traffic manager that has its lane widths.
class CityTest : public Harness::WorldTest {
protected:
    CityTest() {
        SceneObject::Create("SectorManager").Add<Game::SectorManager>();
        lanes.OffsetFromCrossRoadPoint = Street::StopLine / Street::Lanes - lanes.RoadLineSize;
    }

    /// Everything but the ground, the sea and the stop bars that traffic lights raise in lanes on purpose.
    static LayerMask Standing() { return ~LayerMask{Layer::Terrain, Layer::Water, Layer::TrafficPseudoObstacles}; }

    /// What stands in the box swept along a lane from `start` to `end`, `halfWidth` to either side and from
    /// `low` to `high` above the lane.
    static std::vector<Ref<Engine::Collider>> InTheWay(Vec3 start, Vec3 end, float halfWidth, float low, float high) {
        const Vec3 along = end - start;
        if (Length(along) < 0.5f) return {};
        const Vec3 centre = (start + end) / 2.0f + Axis::Up * ((low + high) / 2);
        const Vec3 half(halfWidth, (high - low) / 2, Length(along) / 2);
        return Physics::OverlapBox(centre, half, LookRotation(Flat(along)), Standing());
    }

    template <class Visit>
    static void EachLane(const RoadGraph& graph, Visit&& visit) {
        for (const auto& point : graph.Points()) {
            for (const auto& link : point->RoadLinks) {
                for (int line = 1; line <= point->LineCount; ++line) visit(*point, *link.Link, line);
            }
        }
    }

    CityModel city = BuildCity();
    TrafficManager lanes;  ///< Only its lane widths are used.
};

std::string Where(Vec3 p) {
    return fmt::format("at {:.1f}, {:.1f}, {:.1f}", p.x, p.y, p.z);
}

TEST_F(CityTest, NothingStandsInALane) {
    int checked = 0;
    EachLane(city.Graphs.Roads, [&](const RoadPoint& from, const RoadPoint& to, int line) {
        Vec3 start, end;
        lanes.CalcTargetPoint(from, to, line, start, end);
        const auto found = InTheWay(start, end, 1.1f, 0.1f, 2.4f);
        EXPECT_TRUE(found.empty()) << found.front()->Path() << " in the lane from " << Where(start) << " to "
                                   << Where(end);
        ++checked;
    });
    EXPECT_GT(checked, 1000);
}

TEST_F(CityTest, SidewalkLinksAreClearAndTheirKerbsRamped) {
    int checked = 0;
    EachLane(city.Graphs.Sidewalks, [&](const RoadPoint& from, const RoadPoint& to, int line) {
        Vec3 start, end;
        lanes.CalcTargetSidewalkPoint(from, to, line, start, end);
        const auto found = InTheWay(start, end, 0.35f, 0.3f, 1.9f);
        EXPECT_TRUE(found.empty()) << found.front()->Path() << " on the walk from " << Where(start) << " to "
                                   << Where(end);
        // Walked straight, the ground under the walker never steps by more than a ramp's slope.
        float last = NAN;
        const int samples = static_cast<int>(Distance(start, end) / 0.5f);
        for (int k = 0; k <= samples; ++k) {
            const Vec3 p = Lerp(start, end, static_cast<float>(k) / static_cast<float>(std::max(samples, 1)));
            // Also straight down the seams where the plan's bands of ground meet.
            const auto ground = Physics::Raycast(p + Vec3(0, 2, 0), Axis::Down, 5, LayerMask{Layer::Terrain});
            ASSERT_TRUE(ground) << "no ground " << Where(p);
            if (!std::isnan(last)) {
                EXPECT_LT(std::abs(ground->Point.y - last), 0.08f)
                    << "a kerb step " << Where(p) << " " << ground->Point.y << " vs " << last << " "
                    << ground->Collider->Path();
            }
            last = ground->Point.y;
        }
        ++checked;
    });
    EXPECT_GT(checked, 1000);
}

TEST_F(CityTest, ThereIsNoHoleInTheGroundAndTheSeaIsWaterAllOver) {
    const LayerMask water{Layer::Water};
    for (float x = -490; x <= 490; x += 7) {
        for (float z = -490; z <= 490; z += 7) {
            const auto ground = Physics::Raycast({x, 60, z}, Axis::Down, 100, LayerMask{Layer::Terrain});
            ASSERT_TRUE(ground) << "a hole " << Where({x, 0, z});
            const bool land = city.Plan.IsLandAt({x, z});
            if (land) {
                EXPECT_GT(ground->Point.y, WaterLevel) << "land below the sea " << Where(ground->Point);
                EXPECT_TRUE(Physics::OverlapSphere(ground->Point + Axis::Up * 0.5f, 0.2f, water).empty())
                    << "dry land in the water volume " << Where(ground->Point);
            } else if (ground->Point.y < WaterLevel) {
                // Wherever the ground lies under the surface, the water volume covers it.
                EXPECT_FALSE(Physics::OverlapSphere({x, WaterLevel - 0.3f, z}, 0.1f, water).empty())
                    << Where(ground->Point);
            }
        }
    }
}

TEST_F(CityTest, LightsRunOppositeOnCrossingStreetsAndStopOnlyTheLanesComingIn) {
    const auto lights = FindAllInScene<Game::Traffic::TrafficLight>();
    ASSERT_GT(lights.size(), 100u);
    AdvanceFrames(3);
    // Which street a light serves is read off its stop bar, which lies along the street, not off its settings.
    std::vector<bool> alongZ;
    for (const auto& light : lights) {
        const Ref<Transform> bar = light->GetTransform().FindChild("Stop bar");
        ASSERT_TRUE(bar);
        const Vec3 along = bar->Forward();
        alongZ.push_back(std::abs(along.z) > std::abs(along.x));
        // At the start every light along z shows red and every one along x green.
        EXPECT_EQ(light->CurrentLight(), alongZ.back() ? LightColor::Red : LightColor::Green) << light->Path();
        EXPECT_EQ(bar->GetObject().IsActive(), alongZ.back()) << "stop bars stand for red only";
    }
    ASSERT_NE(std::ranges::count(alongZ, true), 0);
    ASSERT_NE(std::ranges::count(alongZ, false), 0);
    // Every incoming lane of a crossroad ends at a stop bar while its light is red, which comes for the streets
    // along x 8 s in; no outgoing lane ever starts in one.
    std::vector<Vec3> incoming, outgoing;
    EachLane(city.Graphs.Roads, [&](const RoadPoint& from, const RoadPoint& to, int line) {
        if (!to.IsCrossroad()) return;
        Vec3 start, end;
        lanes.CalcTargetPoint(from, to, line, start, end);
        incoming.push_back(end + Normalized(Flat(end - start)) * 0.5f);
        lanes.CalcTargetPoint(to, from, line, start, end);
        outgoing.push_back(start + Normalized(Flat(end - start)) * 0.5f);
    });
    const LayerMask bars{Layer::TrafficPseudoObstacles};
    std::vector<bool> stopped(incoming.size());
    for (float moment : {0.0f, 8.0f}) {
        AdvanceSeconds(moment);
        for (std::size_t k = 0; k < incoming.size(); ++k) {
            if (!Physics::OverlapSphere(incoming[k], 0.3f, bars).empty()) stopped[k] = true;
        }
        for (Vec3 start : outgoing) {
            EXPECT_TRUE(Physics::OverlapSphere(start, 0.3f, bars).empty())
                << "a bar across a lane going out " << Where(start);
        }
    }
    for (std::size_t k = 0; k < incoming.size(); ++k) EXPECT_TRUE(stopped[k]) << "never stopped " << Where(incoming[k]);
    EXPECT_GT(incoming.size(), 300u);
}

TEST_F(CityTest, LightsCycleRedYellowGreenWithEqualRedAndGreenAndNeverGreenOnBothStreets) {
    const auto lights = FindAllInScene<Game::Traffic::TrafficLight>();
    ASSERT_GT(lights.size(), 100u);
    std::vector<bool> alongZ;
    for (const auto& light : lights) {
        const Vec3 along = light->GetTransform().FindChild("Stop bar")->Forward();
        alongZ.push_back(std::abs(along.z) > std::abs(along.x));
    }
    AdvanceFrames(3);
    // Two whole cycles, sampled finer than the shortest colour.
    constexpr float Step = 0.25f;
    constexpr int Samples = 200;
    std::vector<std::vector<LightColor>> seen(lights.size());
    for (int s = 0; s < Samples; ++s) {
        bool greenAlongZ = false, greenAlongX = false, redAlongZ = true, redAlongX = true;
        for (std::size_t k = 0; k < lights.size(); ++k) {
            const LightColor color = lights[k]->CurrentLight();
            if (seen[k].empty() || seen[k].back() != color) seen[k].push_back(color);
            (alongZ[k] ? greenAlongZ : greenAlongX) |= color == LightColor::Green;
            (alongZ[k] ? redAlongZ : redAlongX) &= color == LightColor::Red;
        }
        EXPECT_FALSE(greenAlongZ && greenAlongX) << "green on crossing streets at once, sample " << s;
        EXPECT_TRUE(!greenAlongZ || redAlongX) << "green along z without red along x, sample " << s;
        EXPECT_TRUE(!greenAlongX || redAlongZ) << "green along x without red along z, sample " << s;
        AdvanceSeconds(Step);
    }
    for (std::size_t k = 0; k < lights.size(); ++k) {
        ASSERT_GE(seen[k].size(), 5u) << lights[k]->Path();
        for (std::size_t c = 1; c < seen[k].size(); ++c) {
            // Red and green are always left through yellow, and yellow leads to the colour not shown before it.
            if (seen[k][c - 1] != LightColor::Yellow) {
                EXPECT_EQ(seen[k][c], LightColor::Yellow) << lights[k]->Path();
            } else if (c >= 2) {
                EXPECT_NE(seen[k][c], seen[k][c - 2]) << lights[k]->Path();
            }
        }
        const auto& phases = lights[k]->LightAndObjects;
        EXPECT_EQ(phases[0].TrafficLight, LightColor::Red);
        EXPECT_EQ(phases[1].TrafficLight, LightColor::Yellow);
        EXPECT_EQ(phases[2].TrafficLight, LightColor::Green);
    }
    // Equal red and green: measured on one light over a whole cycle, and read off the settings of all.
    const Ref<Game::Traffic::TrafficLight> first = lights.front();
    int red = 0, green = 0;
    const float cycle = 2 * (first->LightAndObjects[0].ActiveTime + first->LightAndObjects[2].ActiveTime) +
                        2 * first->LightAndObjects[1].ActiveTime;
    ASSERT_GT(cycle, 1);
    for (int s = 0; s < static_cast<int>(cycle / Step); ++s) {
        red += first->CurrentLight() == LightColor::Red;
        green += first->CurrentLight() == LightColor::Green;
        AdvanceSeconds(Step);
    }
    EXPECT_NEAR(red, green, 1);
    EXPECT_GT(red, 0);
    for (const auto& light : lights) {
        EXPECT_EQ(light->LightAndObjects[0].ActiveTime, light->LightAndObjects[2].ActiveTime) << light->Path();
    }
}

TEST_F(CityTest, TheNavigationMeshJoinsTheLandmarks) {
    Engine::NavMeshSettings settings;
    settings.CellSize = 0.4f;
    Engine::Navigation::SetMesh(Engine::NavMesh::Build(WalkableGeometry(city), settings));
    const std::pair<const char*, Vec3> places[] = {{"hospital", city.Places.Hospital},
                                                   {"police station", city.Places.PoliceStation},
                                                   {"garage", city.Places.Garage},
                                                   {"port", city.Places.Port}};
    for (const auto& [name, from] : places) {
        for (const auto& [otherName, to] : places) {
            if (name == otherName) continue;
            Engine::NavPath path;
            ASSERT_TRUE(Engine::Navigation::CalculatePath(from, to, path)) << name << " to " << otherName;
            EXPECT_EQ(path.Status(), Engine::NavPathStatus::Complete) << name << " to " << otherName;
            EXPECT_LT(Distance(path.Corners().back(), to), 1) << name << " to " << otherName;
        }
    }
}

}  // namespace
}  // namespace Content::City
