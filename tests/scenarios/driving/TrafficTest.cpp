/*
 * Builds the city's traffic around the hero, advances simulated time in steps and checks what
 * cars, police and walkers do. The fixture measures positions against the road graph and draws a
 * picture where a fault shows; the tests read the traffic manager's lists and counts after each
 * step. Its vehicle cap is the main lever: one above the current count lets one more car in, and
 * zero keeps further ones out. Cars and people come from pools, so one object can appear several
 * times in a run, and notes kept under its pointer must be reset when it does.
 */
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "content/vehicles/CarModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/quality/QualityManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/police/PoliceSiren.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/vehicles/traffic/TrafficDriver.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/scenarios/driving/DrivingScene.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

using Traffic::TrafficDriver;
using Traffic::TrafficManager;
using Vehicle::Autopilot;
using Vehicle::DrivableVehicle;

/// The city's traffic around the hero at his start, watched from the camera.
class StreetTraffic : public DrivingScene {
protected:
    // The seed goes to the base scene and is also kept here, because Snap puts it in the name of
    // each picture. Tests that take no parameter run with seed 1.
    explicit StreetTraffic(std::uint64_t seed = 1) : DrivingScene(seed), seed(seed) {}

    // The instance is dereferenced without a check, so this may be called only while the scene has
    // its traffic manager.
    TrafficManager& Manager() const { return *TrafficManager::Instance(); }
    Vec3 CameraAt() const { return FindInScene<Camera>()->GetTransform().Position(); }
    // Empty when no lane driver sits under the car. The search is made anew on each call, because
    // a driver may let go of his car in the middle of a test.
    static Ref<TrafficDriver> LaneDriver(const DrivableVehicle& car) { return car.FindInChildren<TrafficDriver>(); }
    static Ref<Autopilot> PoliceBrain(const DrivableVehicle& car) { return car.FindInChildren<Autopilot>(); }
    // The whole velocity vector is measured, so sliding sideways or dropping counts as speed too.
    static float MetresPerSecond(const DrivableVehicle& car) { return Length(car.MainRigidbody()->Velocity()); }

    /// Calls `look` every half second for `seconds`, with the cars out now and which of them are new since the last
    /// look.
    void Watch(double seconds, const std::function<void(const std::vector<Ref<DrivableVehicle>>& cars,
                                                        const std::set<DrivableVehicle*>& fresh)>& look) {
        // Empty at the first look, so the cars already out then are all reported as fresh.
        std::set<DrivableVehicle*> before;
        // Two looks a second: 600 s make 1200 looks. The cast drops a remainder shorter than half
        // a second, so 0.9 s makes a single look.
        for (int k = 0; k < static_cast<int>(seconds * 2); ++k) {
            AdvanceSeconds(0.5);
            // Held by value, so the loop and the callback work on one steady list even if the
            // manager's own list changes meanwhile.
            const std::vector<Ref<DrivableVehicle>> cars = Manager().SpawnedVehicles();
            std::set<DrivableVehicle*> now, fresh;
            for (const Ref<DrivableVehicle>& car : cars) {
                now.insert(car.Get());
                // A car is fresh when it was missing at the look before. One that went back to its
                // pool and is out again some looks later is therefore fresh a second time.
                if (!before.contains(car.Get())) fresh.insert(car.Get());
            }
            look(cars, fresh);
            before = now;
        }
    }

    /// Metres from the centre line of the nearest street, whose ground runs on past each end by its half width to
    /// fill the square of a crossroad or a bend; the kerbs lie 6.5 m out.
    float FromRoad(Vec3 at) const {
        // Used only lengthwise, to stretch each street past its ends. The sideways distance is not
        // limited by it, so results well above 6.5 are normal for a point beside a street.
        constexpr float HalfWidth = 6.5f;
        // Stays infinite when the point lies alongside no street at all. Such a point fails the
        // check that a car is on the road and passes the check that a walker is off it.
        float nearest = Infinity;
        for (const Ref<Traffic::RoadPoint>& point : Manager().RoadPoints()) {
            for (const Traffic::RoadLink& link : point->RoadLinks) {
                const Vec3 a = Flat(point->Point), b = Flat(link.Link->Point), p = Flat(at);
                const float length = Distance(a, b);
                // Two road points in the same place give no direction, and the next step divides
                // by the length.
                if (length < 1e-3f) continue;
                const Vec3 along = (b - a) / length;
                const float into = Dot(p - a, along);
                // For a street 100 m long, points from 6.5 m before its start to 106.5 m along it
                // belong to it; others are left to the streets they do lie beside.
                if (into < -HalfWidth || into > length + HalfWidth) continue;
                // Up crossed with a level unit direction is a level unit vector pointing to the
                // right, so the dot product is the sideways offset in metres. On a street running
                // along +z from the origin, the point (3, 0, 50) gives 3; the absolute value makes
                // both sides alike.
                nearest = std::min(nearest, std::abs(Dot(p - a, Cross(Axis::Up, along))));
            }
        }
        return nearest;
    }

    /// Metres from the nearest crossroad or bend, where the sidewalks cross the street.
    float NearestTurn(Vec3 at) const {
        // Stays infinite on a road graph without a turn, which callers then read as far from any.
        float nearest = Infinity;
        for (const Ref<Traffic::RoadPoint>& point : Manager().RoadPoints()) {
            const auto& links = point->RoadLinks;
            // A point in mid-street has exactly two links in opposite directions, whose unit
            // vectors have a dot product near -1; the limit of -0.99 allows a bend of about 8
            // degrees. Dead ends with one link and crossings with three or more count as turns.
            // The size is tested first, so that the two links are read only where they exist.
            const bool straight = links.size() == 2 && Dot(Normalized(links[0].Link->Point - point->Point),
                                                           Normalized(links[1].Link->Point - point->Point)) < -0.99f;
            if (!straight) nearest = std::min(nearest, Distance(Flat(point->Point), Flat(at)));
        }
        return nearest;
    }

    /// Sidewalk spots in four corners of the city, the first where the hero starts.
    std::vector<Vec3> Districts() const {
        // Read at the time of the call, so this has to run before the hero is moved anywhere.
        std::vector<Vec3> spots{player->GetTransform().Position()};
        // The bounds start inside out, so the first sidewalk point sets both of them.
        Vec3 low(Infinity), high(-Infinity);
        for (const Ref<Traffic::RoadPoint>& point : Manager().SidewalkPoints()) {
            low = glm::min(low, point->Point);
            high = glm::max(high, point->Point);
        }
        // The corners are fractions of the rectangle around all sidewalk points, with the second
        // number used for z. With x running from -200 to 200, a fraction of 0.25 asks for x =
        // -100.
        for (Vec2 corner : {Vec2(0.25f, 0.25f), Vec2(0.75f, 0.75f), Vec2(0.25f, 0.75f)}) {
            const Vec3 wanted(Lerp(low.x, high.x, corner.x), 0, Lerp(low.z, high.z, corner.y));
            // The wanted spot may lie inside a block of houses, so the nearest sidewalk point is
            // taken instead, raised by 0.1 m.
            spots.push_back(Manager().FindClosestPedestrianPointFullSearch(wanted)->Point + Vec3(0, 0.1f, 0));
        }
        return spots;
    }

    /// Draws the street around `at` from above into pictures/Traffic.seed<seed>.`fault`.png, once for each fault, so
    /// that it can be seen where it happened; the game's cameras draw on afterwards as before.
    void Snap(const std::string& fault, Vec3 at) {
        // The insertion fails for a fault that is already noted, so callers may ask for a picture
        // at every look and only the first one is drawn.
        if (!snapped.insert(fault).second) return;
        const std::string name = "Traffic.seed" + std::to_string(seed) + "." + fault;
        std::fprintf(stderr, "%s at %.1f s, (%.1f, %.1f, %.1f)\n", name.c_str(), Time::Now(), at.x, at.y, at.z);
        // Only the cameras that are on now are remembered, so one that was switched off before
        // stays off afterwards.
        std::vector<Ref<Camera>> running;
        for (const Ref<Camera>& camera : FindAllInScene<Camera>()) {
            if (camera->IsEnabled()) running.push_back(camera);
        }
        SceneObject& eye = SceneObject::Create("FaultCamera");
        // 22 m up and 14 m back looks down at about 58 degrees from 26 m away, steep enough to
        // show the lanes and how the cars stand in them.
        const Vec3 from = at + Vec3(0, 22, -14);
        eye.GetTransform().SetPose(from, LookRotation(at - from));
        Camera& view = eye.Add<Camera>();
        view.FieldOfView = 50;
        view.Clear = ClearMode::Sky;
        // The other cameras are off while the picture is made, so that only the new one draws into
        // it.
        for (const Ref<Camera>& camera : running) camera->SetEnabled(false);
        const std::filesystem::path folder = std::filesystem::current_path() / "pictures";
        std::filesystem::create_directories(folder);
        // A picture that can't be made is reported and nothing more: the test goes on, and the
        // cameras below are still switched back on.
        try {
            Harness::DrawToPng(folder / (name + ".png"), 960, 540);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "no picture of %s: %s\n", name.c_str(), error.what());
        }
        // Destroyed at once, before the scene's cameras are switched on again, so this extra
        // camera never draws along with them. Neither reference to it may be used after this.
        DestroyNow(&eye);
        for (const Ref<Camera>& camera : running) camera->SetEnabled(true);
    }

    /// A stop bar across the lane just ahead of the car's nose is lit.
    static bool RedAhead(const DrivableVehicle& car) {
        const Transform& body = car.GetTransform();
        // The ball of 2.5 m radius is centred 4 m ahead of the car's origin, so it reaches from
        // 1.5 m to 6.5 m ahead. Anything on the stop bars' layer within it counts as red.
        const Vec3 nose = body.Position() + body.Forward() * 4.0f + Vec3(0, 1, 0);
        return !Physics::OverlapSphere(nose, 2.5f, {Layer::TrafficPseudoObstacles}).empty();
    }

    std::uint64_t seed;
    // Belongs to one fixture object, and each test gets a new one, so a fault is drawn once in
    // each test and not once in the whole run.
    std::set<std::string> snapped;
};

/// The seeds that the long watch runs on: a small table, or those in TRAFFIC_SEEDS ("3,8" or "1-22").
std::vector<std::uint64_t> WatchedSeeds() {
    // A variable that is set but empty is treated like one that is not set.
    const char* asked = std::getenv("TRAFFIC_SEEDS");
    // No driver is killed at the wheel on the courses of these seeds: getting round a car left standing, and the
    // knots of turning cars, have scenarios of their own below.
    if (!asked || !*asked) return {1, 7, 9, 11, 12};
    std::vector<std::uint64_t> seeds;
    std::stringstream list(asked);
    std::string item;
    while (std::getline(list, item, ',')) {
        // For "1-22" the dash is at position 1, which gives 1 and 22 with both ends included.
        // Without a dash the whole item is one seed. A range whose end is below its start adds
        // nothing, and text that is no number makes stoull throw.
        const std::size_t dash = item.find('-');
        const std::uint64_t first = std::stoull(item.substr(0, dash));
        const std::uint64_t last = dash == std::string::npos ? first : std::stoull(item.substr(dash + 1));
        for (std::uint64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
    }
    return seeds;
}

/// The city's traffic in a world whose random source starts from the parameter: other cars on other lanes.
class SeededStreetTraffic : public StreetTraffic, public testing::WithParamInterface<std::uint64_t> {
protected:
    // The parameter can be read this early because googletest sets it before it creates the test
    // object, so the world is seeded with it from the start.
    SeededStreetTraffic() : StreetTraffic(GetParam()) {}
};

// One callback judges each half second of the ten minutes, while the hero is moved through the
// districts so that traffic has to build up around him again and again. Totals are gathered on the
// way and judged at the end, since a run with empty streets would pass the checks on single cars.
TEST_P(SeededStreetTraffic, InTenMinutesAtTheHighestDensityTrafficKeepsItsSideStopsAtRedAndNeverLeavesTheRoad) {
    QualityManager::SetCountVehicles(QualityManager::MaxCountVehicles);
    QualityManager::SetCountPedestrians(QualityManager::MaxCountPedestrians);
    // Read after the two settings above, so that these are the caps of the highest density.
    const int carCap = Manager().MaxCountVehicles, walkerCap = Manager().MaxCountPedestrians;
    ASSERT_EQ(carCap, 10);
    const std::vector<Vec3> districts = Districts();
    int district = 0;
    int walkers = 0;
    // The second set holds walkers once seen under a controller other than the pedestrian one.
    // They are excused from keeping to the sidewalk until they appear anew.
    std::set<Enemy::BaseNPC*> walkersBefore, fought;
    int spawned = 0, stoppedAtRed = 0, wentOnAtGreen = 0;
    std::map<DrivableVehicle*, float> standing;  // seconds each car has stood still
    // Cars seen standing at a red light that have not driven on yet. Being in the set is what
    // makes one stop count once, however many looks it lasts.
    std::set<DrivableVehicle*> waiting;
    float travelled = 0;
    Vec3 lastView = CameraAt();
    // An ASSERT that fails in here leaves the callback only: the current look ends there, and the
    // watch goes on with the next one.
    Watch(600, [&](const std::vector<Ref<DrivableVehicle>>& cars, const std::set<DrivableVehicle*>& fresh) {
        // The view may also jump by itself, as when the hero, brought down in the street, comes back at his start:
        // what appeared just before the jump appeared around the old view, and is judged from the next look on.
        const bool viewJumped = Distance(Flat(CameraAt()), Flat(lastView)) > 30;
        // Stored before the early return, so that one jump is noticed once. When the hero is moved
        // on below, the camera's leap after him can show at the next look, and that look is then
        // skipped as well.
        lastView = CameraAt();
        // The moves come as the clock passes 150, 300 and 450 s. The second condition keeps the
        // index inside the list once the last district is reached.
        const bool onward = Time::Now() > 150 * (district + 1) && district + 1 < static_cast<int>(districts.size());
        if (onward || viewJumped) {
            // On to the next district, where traffic builds up again around the camera.
            if (onward) player->GetTransform().SetPosition(districts[++district]);
            // The cars are timed afresh in the new place, so no standing time or wait at a light
            // from the old one carries over.
            standing.clear();
            waiting.clear();
            // The people out now are marked as known, so that they aren't judged by their distance
            // from a view they did not appear around. Cars need no such step, because Watch notes
            // them itself after the callback returns.
            for (const Ref<Enemy::BaseNPC>& npc : Manager().SpawnedNpcs()) walkersBefore.insert(npc.Get());
            return;
        }
        ASSERT_LE(static_cast<int>(cars.size()), carCap) << "the cap holds";
        ASSERT_EQ(Manager().CurrentVehicleCount(), static_cast<int>(cars.size())) << "each slot is counted once";
        for (const Ref<DrivableVehicle>& car : cars) {
            const Vec3 at = car->GetTransform().Position();
            // Handled ahead of the lane driver check below, which such a car could not pass.
            if (car->DummyDriver && car->DummyDriver->DriverDead) {
                // Killed at the wheel: the car is no longer traffic but stands where it stopped until it goes back to
                // its pool, and the lane cars behind it get round it.
                Snap("driver-dead-at-the-wheel", at);
                EXPECT_FALSE(LaneDriver(*car)) << "nobody drives a dead man's car";
                continue;
            }
            const Ref<TrafficDriver> driver = LaneDriver(*car);
            ASSERT_TRUE(driver) << "a citizen's car has its lane driver";
            if (driver->Passing()) Snap("car-gets-round-a-standing-one", at);
            if (fresh.contains(car.Get())) {
                ++spawned;
                // The pool may hand out a car under the same pointer as before, and its earlier
                // life must not add to its standing time or count as a wait at a light.
                standing.erase(car.Get());
                waiting.erase(car.Get());
                const float distance = Distance(Flat(at), Flat(CameraAt()));
                EXPECT_GT(distance, 35) << "a car appears away from the camera";
                EXPECT_LT(distance, 130);
                // An EXPECT leaves no result to branch on, so its condition is repeated the other
                // way round to take the picture.
                if (distance <= 35 || distance >= 130) Snap("car-appears-out-of-range", at);
                // Each driver cruises at 20 % to 39 % of his car's top speed.
                EXPECT_GE(driver->CruiseVel(), 0.2f * car->MaxSpeed - 0.01f);
                EXPECT_LE(driver->CruiseVel(), 0.39f * car->MaxSpeed + 0.01f);
                // A car just put down is judged on its driving from the next look on.
                continue;
            }
            // The height of the up vector is the cosine of the tilt, so 0.8 allows a lean of about
            // 37 degrees.
            EXPECT_GT(car->GetTransform().Up().y, 0.8f)
                << car->Name() << " stays on its wheels at " << testing::PrintToString(at);
            if (car->GetTransform().Up().y <= 0.8f) Snap("car-overturns", at);
            // Its middle stays between the kerbs, 6.5 m out; a tight turn from the outer lane may brush a corner.
            EXPECT_LT(FromRoad(at), 7.0f) << car->Name() << " leaves the road at " << testing::PrintToString(at)
                                          << " on its way to " << testing::PrintToString(driver->Target());
            if (FromRoad(at) >= 7.0f) Snap("car-leaves-the-road", at);
            const Traffic::RoadPoint& from = *driver->FromPoint();
            const Traffic::RoadPoint& to = *driver->ToPoint();
            // The direction runs the way this car drives, so a positive offset is always its own
            // right-hand side: heading along +z, right is +x, and a car at x = 1.75 has an offset
            // of 1.75.
            const Vec3 along = Normalized(Flat(to.Point - from.Point)), right = Cross(Axis::Up, along);
            const float into = Dot(Flat(at - from.Point), along), across = Dot(Flat(at - from.Point), right);
            // On the street between its crossroads, away from the turns.
            if (into > 14 && into < Distance(from.Point, to.Point) - 14 && std::abs(across) < 7) {
                // Lane 1 is centred 1.75 m right of the centre line: the car's middle never crosses into the
                // oncoming lanes, though a jostled wide van may come back to its lane slowly.
                EXPECT_GT(across, -1) << car->Name() << " keeps to its side at " << testing::PrintToString(at);
                if (across <= -1) Snap("car-crosses-the-centre-line", at);
            }
            const float speed = MetresPerSecond(*car);
            const Traffic::RoadPoint& next = *driver->ToPoint();
            // Limits of 1000 and above are taken as no limit. The check applies only within the
            // last 10 m before the point, where the car should have finished slowing down.
            if (Distance(at, next.Point) < 10 && next.SpeedLimit < 1000) {
                // The factor turns metres per second into km/h: 5 m/s is 18 km/h, which passes at
                // a limit of 15 because up to 21 is allowed there.
                EXPECT_LT(speed * 3.6f, next.SpeedLimit + 6)
                    << car->Name() << " slows for the turn at " << testing::PrintToString(at);
            }
            // Speed times the half second between looks, so a car at 10 m/s adds 5 m. The sum is
            // an estimate, good enough for the coarse total below.
            travelled += speed * 0.5f;
            if (speed < 0.3f) {
                standing[car.Get()] += 0.5f;
                // The insertion stands last, so a car enters the set only when its driver is held
                // up with a red bar ahead, and the count rises only on the first look of that
                // stop.
                if (driver->RoadBlocked() && RedAhead(*car) && waiting.insert(car.Get()).second) ++stoppedAtRed;
            } else {
                standing[car.Get()] = 0;
                // Erasing yields one only for a car that had been waiting at red. Below 3 m/s it
                // stays in the set, so creeping forward in the queue is not taken for driving on.
                if (speed > 3 && waiting.erase(car.Get())) ++wentOnAtGreen;
            }
            EXPECT_LT(standing[car.Get()], 40) << car->Name() << " is stuck at " << testing::PrintToString(at);
            if (standing[car.Get()] >= 40) Snap("car-stuck", at);
        }
        std::set<Enemy::BaseNPC*> walkersNow;
        ASSERT_LE(Manager().CurrentPedestrianCount(), walkerCap);
        for (const Ref<Enemy::BaseNPC>& npc : Manager().SpawnedNpcs()) {
            // A reference in the list may be empty, and everything below reads through it.
            if (!npc) continue;
            walkersNow.insert(npc.Get());
            const Vec3 at = npc->GetTransform().Position();
            if (!walkersBefore.contains(npc.Get())) {
                ++walkers;
                // The same person object may come from the pool again, and he starts his new walk
                // without the old excuse.
                fought.erase(npc.Get());
                const float distance = Distance(Flat(at), Flat(CameraAt()));
                EXPECT_GT(distance, 40) << "a walker appears away from the camera";
                EXPECT_LT(distance, 125);
                if (distance <= 40 || distance >= 125) Snap("walker-appears-out-of-range", at);
            }
            // One who left his walk to fight or flee finds his way back to it over the street.
            if (npc->CurrentControllerType() != Enemy::NPCControllerType::Pedestrian) fought.insert(npc.Get());
            // Within 14 m of a turn a walker may be crossing the street, so only those further off
            // are held to the sidewalk.
            if (!fought.contains(npc.Get()) && NearestTurn(at) > 14) {
                // Clear of the traffic lanes, which reach 6.25 m out.
                EXPECT_GT(FromRoad(at), 5.5f) << npc->Name() << " walks in the road at " << testing::PrintToString(at);
                if (FromRoad(at) <= 5.5f) Snap("walker-in-the-road", at);
            }
        }
        walkersBefore = walkersNow;
    });
    // At most 10 cars are out at once, so 40 arrivals mean that at least 30 went away again in
    // between: this checks the turnover as well as the filling.
    EXPECT_GE(spawned, 40) << "traffic fills the streets";
    EXPECT_GE(walkers, 40) << "and the sidewalks";
    EXPECT_GT(travelled, 10000) << "and moves";
    EXPECT_GE(stoppedAtRed, 1) << "cars wait at red lights";
    EXPECT_GE(wentOnAtGreen, 1) << "and go on at green";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededStreetTraffic, testing::ValuesIn(WatchedSeeds()),
                         [](const testing::TestParamInfo<std::uint64_t>& info) {
                             // Names each case by its seed instead of its index, so seed 7 can be
                             // picked by name in a test filter. Only letters, digits and
                             // underscores are allowed in such a name.
                             return "seed" + std::to_string(info.param);
                         });

// Moves the hero out of reach of the traffic he has, then checks both halves of the exchange: the
// old cars are given up, and new ones gather around him.
TEST_F(StreetTraffic, CarsLeftBehindGoBackToTheirPoolsAndNewOnesComeNearTheCamera) {
    Manager().MaxCountVehicles = 8;
    AdvanceSeconds(20);
    const std::vector<Ref<DrivableVehicle>> first = Manager().SpawnedVehicles();
    ASSERT_GE(first.size(), 4u);
    // The hero is taken to a sidewalk far across the city, and the camera with him.
    const Vec3 start = player->GetTransform().Position();
    Ref<Traffic::RoadPoint> far;
    for (const Ref<Traffic::RoadPoint>& point : Manager().SidewalkPoints()) {
        const float distance = Distance(point->Point, start);
        // Picks the nearest sidewalk point that is more than 350 m away. The empty reference is
        // tested before it is read, so the first point that qualifies is taken as it is.
        if (distance > 350 && (!far || distance < Distance(far->Point, start))) far = point;
    }
    ASSERT_TRUE(far);
    player->GetTransform().SetPosition(far->Point + Vec3(0, 0.1f, 0));
    AdvanceSeconds(25);
    for (const Ref<DrivableVehicle>& car : first) {
        // A car from the first group may have been pooled and sent out again near the hero, so
        // being on the list is no fault in itself, only being on it more than 200 m away from him.
        const bool stillOut = std::ranges::find(Manager().SpawnedVehicles(), car) != Manager().SpawnedVehicles().end();
        EXPECT_FALSE(stillOut && Distance(car->GetTransform().Position(), far->Point) > 200)
            << "a car far behind is returned";
    }
    int near = 0;
    for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
        if (Distance(car->GetTransform().Position(), far->Point) < 150) ++near;
    }
    EXPECT_GE(near, 3) << "traffic comes back around him";
    EXPECT_EQ(Manager().CurrentVehicleCount(), static_cast<int>(Manager().SpawnedVehicles().size()));
}

// Follows one police car through its whole task: sent out, beacons and siren on, stopped near the
// hero, officer out and fighting, and back in the pool with lights and sound off.
TEST_F(StreetTraffic, WithALowStandingAPoliceCarComesWithItsSirenAndAnOfficerGetsOutToFight) {
    Manager().MaxCountVehicles = 4;
    auto& factions = Factions::FactionsManager::Instance();
    factions.ChangePlayerRelations(Factions::Faction::Police, -3);
    factions.CommitedACrime();
    Ref<Autopilot> police;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // The search keeps what it finds in the outer variable, since the wait itself reports
            // only whether it succeeded. With several police cars out, the last in the list is
            // taken.
            for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
                if (const Ref<Autopilot> brain = PoliceBrain(*car)) police = brain;
            }
            return bool(police);
        },
        20))
        << "a police car is sent";
    EXPECT_LE(Manager().CurrentCopsVehicleCount(), Manager().MaxCopsVehicle());
    const Ref<DrivableVehicle> car = police->Vehicle();
    const Ref<Transform> beacons = car->GetTransform().FindChild("Lights/Beacons");
    ASSERT_TRUE(beacons);
    const Ref<Vehicle::PoliceSiren> sirenLights = car->Find<Vehicle::PoliceSiren>();
    ASSERT_TRUE(sirenLights);
    // Waited for instead of read once, because a flashing light may be dark at any single moment.
    EXPECT_TRUE(AdvanceUntil([&] { return beacons->GetObject().IsActive(); }, 1)) << "its beacons flash";
    const Ref<AudioSource> siren = sirenLights->SirenAudioSource;
    EXPECT_TRUE(siren->IsPlaying()) << "its siren sounds";

    ASSERT_TRUE(AdvanceUntil([&] { return police->DriverExit; }, 45)) << "it comes along the streets and stops";
    EXPECT_LT(Length(Flat(car->GetTransform().Position() - player->GetTransform().Position())),
              police->MaxDistanceToDrop + 1);
    EXPECT_LT(Length(car->MainRigidbody()->Velocity()), 1.5f);
    const Ref<Enemy::BaseNPC> officer = police->InstanceDriver();
    ASSERT_TRUE(officer) << "the officer gets out";
    EXPECT_LT(Distance(officer->GetTransform().Position(), car->GetTransform().Position()), 4);
    const auto fighter = officer->CurrentController().As<Enemy::SmartHumanoidController>();
    ASSERT_TRUE(fighter) << "and fights";
    // While he climbs out the officer is still a child of the car, so losing his parent marks the
    // end of the exit.
    ASSERT_TRUE(AdvanceUntil([&] { return !officer->GetTransform().Parent(); }, 5)) << "once he is out of the car";
    AdvanceSeconds(1);
    EXPECT_EQ(fighter->EnemyTarget(), PlayerManager::Instance()->PlayerAsTarget()) << "the hero";

    // The pool keeps the car's object, so the beacons and the siren can still be read through the
    // references taken earlier.
    PoolManager::Instance().ReturnToPool(car->GetObject());
    EXPECT_FALSE(beacons->GetObject().IsActive()) << "a car back in its pool has its beacons off";
    EXPECT_FALSE(siren->IsPlaying()) << "and its siren silent";
}

// Samples the police cars twice a second for two minutes and compares the looks at which one was
// off the street with all the looks at which one was far from the hero.
TEST_F(StreetTraffic, PoliceCarsFollowTheStreetsRoundTheCornersUntilTheyAreCloseToTheHero) {
    auto& factions = Factions::FactionsManager::Instance();
    Manager().MaxCountVehicles = Manager().CurrentVehicleCount() + 2;
    // Both count looks at cars, not cars: one car that drives for ten seconds far from the hero
    // adds 20 to the first.
    int far = 0, offRoad = 0;
    for (int look = 0; look < 240; ++look) {
        // The hero keeps breaking the law, so that the police keep coming.
        if (look % 20 == 0) {
            factions.ChangePlayerRelations(Factions::Faction::Police, -3);
            factions.CommitedACrime();
        }
        AdvanceSeconds(0.5);
        for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
            const Ref<Autopilot> brain = PoliceBrain(*car);
            // An autopilot that has stopped working no longer steers, so where its car stands says
            // nothing about its driving.
            if (!brain || !brain->IsWorking()) continue;
            // Closer than 35 m the autopilot may leave the street to reach the hero, so those
            // looks are left out of both counts.
            if (Distance(car->GetTransform().Position(), player->GetTransform().Position()) < 35) continue;
            ++far;
            if (FromRoad(car->GetTransform().Position()) > 6.5f) ++offRoad;
        }
    }
    ASSERT_GT(far, 50) << "police cars come from afar";
    // Whole-number division: 57 looks give a limit of 2, so one look off the street is allowed.
    // The assertion above makes the limit at least 2, so the comparison can be met.
    EXPECT_LT(offRoad, far / 20) << "and keep off the pavements on the way";
}

// Each block fetches a fresh police car, ends its crew's duty in another way and then returns what
// is left to the pools. The count must go from 1 to 0 exactly once, and later returns must not
// push it below 0.
TEST_F(StreetTraffic, APoliceSlotIsFreedOnceWhetherTheOfficerGetsOutAliveDeadOrNotAtAll) {
    auto& factions = Factions::FactionsManager::Instance();
    factions.ChangePlayerRelations(Factions::Faction::Police, -3);
    factions.CommitedACrime();
    PoolManager& pools = PoolManager::Instance();
    // Waits for the next police car, then keeps the streets as they are, so that no other car comes meanwhile.
    const auto nextPoliceCar = [&]() -> Ref<Autopilot> {
        // One above the present count leaves room for exactly one more car.
        Manager().MaxCountVehicles = Manager().CurrentVehicleCount() + 1;
        Ref<Autopilot> found;
        const bool came = AdvanceUntil(
            [&] {
                for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
                    const Ref<Autopilot> brain = PoliceBrain(*car);
                    // A car whose crew has already got out is passed over, so a car left from an
                    // earlier block is not mistaken for the new one.
                    if (brain && !brain->DriverExit) found = brain;
                }
                return bool(found);
            },
            20);
        // Done whether or not a car came. With other police cars arriving, a count of 1 would no
        // longer belong to the car under test.
        Manager().MaxCountVehicles = 0;
        return came ? found : nullptr;
    };
    const auto copsOut = [&] { return Manager().CurrentCopsVehicleCount(); };

    Ref<Autopilot> alive = nextPoliceCar();
    ASSERT_TRUE(alive);
    ASSERT_EQ(copsOut(), 1);
    alive->DropPassangers();
    const Ref<Enemy::BaseNPC> officer = alive->InstanceDriver();
    ASSERT_TRUE(officer);
    EXPECT_EQ(copsOut(), 1) << "an officer who gets out alive keeps the slot";
    // He has to be off the car before it goes back to its pool, since an officer who is still its
    // child goes back with it, as the last block shows.
    ASSERT_TRUE(AdvanceUntil([&] { return !officer->GetTransform().Parent(); }, 5)) << "he climbs out";
    pools.ReturnToPool(alive->Vehicle()->GetObject());
    EXPECT_EQ(copsOut(), 1) << "the empty car going back frees nothing";
    pools.ReturnToPool(officer->GetObject());
    EXPECT_EQ(copsOut(), 0) << "his going back frees it";

    Ref<Autopilot> dead = nextPoliceCar();
    ASSERT_TRUE(dead);
    ASSERT_EQ(copsOut(), 1);
    // Only the flag is set, so that nothing happens until the crew exit is called. The later block
    // with a driver killed at the wheel calls the real death instead, which starts the exit by
    // itself.
    dead->Vehicle()->FindInChildren<Vehicle::DummyDriver>()->DriverDead = true;
    dead->DropPassangers();
    EXPECT_EQ(copsOut(), 0) << "a driver dead in his seat frees the slot at the crew exit";
    const Ref<Enemy::BaseNPC> body = dead->InstanceDriver();
    pools.ReturnToPool(dead->Vehicle()->GetObject());
    // There may be no body to return. If there is one, it goes back after the car, so that both
    // returns get their chance to free the slot a second time.
    if (body) pools.ReturnToPool(body->GetObject());
    EXPECT_EQ(copsOut(), 0) << "and nothing frees it again";

    Ref<Autopilot> untouched = nextPoliceCar();
    ASSERT_TRUE(untouched);
    ASSERT_EQ(copsOut(), 1);
    pools.ReturnToPool(untouched->Vehicle()->GetObject());
    EXPECT_EQ(copsOut(), 0) << "a car that goes back with its crew frees its slot through its autopilot";

    Ref<Autopilot> shot = nextPoliceCar();
    ASSERT_TRUE(shot);
    ASSERT_EQ(copsOut(), 1);
    shot->Vehicle()->FindInChildren<Vehicle::DummyDriver>()->DriverDie();
    EXPECT_TRUE(shot->DriverExit) << "a driver killed at the wheel makes the crew get out";
    EXPECT_TRUE(shot->InstanceDriver()) << "his body slides out";
    EXPECT_EQ(copsOut(), 0) << "and the slot is free at once";
    pools.ReturnToPool(shot->Vehicle()->GetObject());
    EXPECT_EQ(copsOut(), 0) << "and only once";

    Ref<Autopilot> emptied = nextPoliceCar();
    ASSERT_TRUE(emptied);
    ASSERT_EQ(copsOut(), 1);
    // The driver leaves the seat before the crew exit is called, so the exit finds nobody who
    // could carry the slot on.
    emptied->Vehicle()->DummyDriver->DropRagdoll(nullptr, Vec3(0), true, false, 0);
    emptied->DropPassangers();
    EXPECT_EQ(copsOut(), 0) << "a car whose driver was thrown out has nobody to hold its slot";
    pools.ReturnToPool(emptied->Vehicle()->GetObject());
    EXPECT_EQ(copsOut(), 0) << "and its return frees nothing more";

    Ref<Autopilot> leaving = nextPoliceCar();
    ASSERT_TRUE(leaving);
    ASSERT_EQ(copsOut(), 1);
    leaving->DropPassangers();
    const Ref<Enemy::BaseNPC> climbing = leaving->InstanceDriver();
    ASSERT_TRUE(climbing);
    // No time has passed since the exit began, so the officer is still attached to the car when it
    // goes back.
    pools.ReturnToPool(leaving->Vehicle()->GetObject());
    EXPECT_FALSE(climbing->GetObject().IsActive()) << "an officer still climbing out goes back with the car";
    EXPECT_EQ(copsOut(), 0) << "and frees the slot once";
    EXPECT_EQ(Manager().CurrentVehicleCount(), static_cast<int>(Manager().SpawnedVehicles().size()));
}

TEST_F(StreetTraffic, APoliceCarTakenFromItsCrewIsTheHerosToDriveAndOneThrownFromItStops) {
    auto& factions = Factions::FactionsManager::Instance();
    factions.ChangePlayerRelations(Factions::Faction::Police, -3);
    factions.CommitedACrime();
    const auto nextPoliceCar = [&]() -> Ref<DrivableVehicle> {
        Manager().MaxCountVehicles = Manager().CurrentVehicleCount() + 1;
        Ref<DrivableVehicle> found;
        const bool came = AdvanceUntil(
            [&] {
                for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
                    // The car must be moving, or coming to a stop would prove nothing. This also
                    // leaves out the first car, which is at rest by the time the second one is
                    // wanted.
                    if (PoliceBrain(*car) && car->DummyDriver && MetresPerSecond(*car) > 3) found = car;
                }
                return bool(found);
            },
            20);
        Manager().MaxCountVehicles = 0;
        return came ? found : nullptr;
    };

    const Ref<DrivableVehicle> thrown = nextPoliceCar();
    ASSERT_TRUE(thrown);
    thrown->DummyDriver->DropRagdoll(nullptr, Vec3(0), true, false, 0);
    // The autopilot is still on the car here, only idle. When the hero takes a car over, further
    // down, it has to be gone altogether.
    EXPECT_FALSE(PoliceBrain(*thrown)->IsWorking()) << "nobody at the wheel, the chase is over";
    EXPECT_EQ(Manager().CurrentCopsVehicleCount(), 0);
    AdvanceSeconds(3);
    EXPECT_LT(MetresPerSecond(*thrown), 1) << "and the car stops";

    const Ref<DrivableVehicle> taken = nextPoliceCar();
    ASSERT_TRUE(taken);
    // The car is stopped and handed to the interactions directly, so the hero need not catch a
    // moving car on foot.
    taken->MainRigidbody()->SetVelocity(Vec3(0));
    interactions->LastDrivableVehicle = taken;
    interactions->InteractionWithVehicle();
    AdvanceSeconds(1);
    EXPECT_TRUE(interactions->IsDrivingAVehicle());
    EXPECT_FALSE(PoliceBrain(*taken)) << "its chasing brain lets go of the car he drives";
    EXPECT_EQ(Manager().CurrentCopsVehicleCount(), 0) << "and frees its slot";
}

TEST_F(StreetTraffic, CalmingDownSendsThePoliceCarsAwayAndFreesEachSlotOnce) {
    Manager().MaxCountVehicles = 6;
    auto& factions = Factions::FactionsManager::Instance();
    factions.ChangePlayerRelations(Factions::Faction::Police, -5);
    factions.CommitedACrime();
    const float standing = factions.GetPlayerRelationsValue(Factions::Faction::Police);
    // One star for each two full points of bad standing: 5 points give 2.5, cut down to 2. The
    // standing is read back, so the result follows the value actually reached and not the change
    // asked for.
    const int stars = static_cast<int>(std::trunc(std::abs(standing) / 2));
    ASSERT_GE(stars, 2);
    ASSERT_TRUE(AdvanceUntil([&] { return Manager().CurrentCopsVehicleCount() >= 2; }, 30)) << "a car a star";
    EXPECT_EQ(Manager().MaxCopsVehicle(), stars);
    // The vehicle cap of 6 is above a quota of 2, so these seconds give a surplus police car the
    // chance to turn up.
    AdvanceSeconds(5);
    EXPECT_LE(Manager().CurrentCopsVehicleCount(), stars) << "no more than the quota";
    // The standing is mended before the cars are called off; left low, it could bring new ones
    // during the second that follows.
    factions.ChangePlayerRelations(Factions::Faction::Police, 10);
    Manager().CalmDownCops();
    AdvanceSeconds(1);
    for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) EXPECT_FALSE(PoliceBrain(*car));
    // Officers already on foot keep their slot until they go back to their pool.
    int officersOut = 0;
    for (const Ref<Enemy::BaseNPC>& npc : Manager().SpawnedNpcs()) {
        // An officer on foot is told from an ordinary walker by his faction together with a
        // controller other than the pedestrian one. Each can hold one slot at most, so their
        // number is the upper bound below.
        if (npc->StatusNpc && npc->StatusNpc->Faction == Factions::Faction::Police &&
            npc->CurrentControllerType() != Enemy::NPCControllerType::Pedestrian) {
            ++officersOut;
        }
    }
    EXPECT_GE(Manager().CurrentCopsVehicleCount(), 0);
    EXPECT_LE(Manager().CurrentCopsVehicleCount(), officersOut);
    EXPECT_EQ(Manager().CurrentVehicleCount(), static_cast<int>(Manager().SpawnedVehicles().size()));
}

TEST_F(StreetTraffic, ATrafficDriverKilledAtTheWheelLeavesHisCarToBrakeAndOneWhoGetsOutCountsAsAPedestrian) {
    // With no walkers sent out, the pedestrian count changes only through what this test does.
    Manager().MaxCountPedestrians = 0;
    std::vector<Ref<DrivableVehicle>> driven;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // Emptied at each try, because the cars found at an earlier moment may have stopped or
            // gone, and would otherwise be listed twice.
            driven.clear();
            for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
                if (LaneDriver(*car) && car->DummyDriver && car->CurrentDriver && MetresPerSecond(*car) > 3) {
                    driven.push_back(car);
                }
            }
            return driven.size() >= 2;
        },
        30))
        << "traffic drives with a driver health at every wheel";
    Manager().MaxCountVehicles = 0;
    for (const Ref<DrivableVehicle>& car : driven) {
        EXPECT_EQ(car->GetVehicleStatus()->Faction, car->DummyDriver->DriverStatus->Faction)
            << "a car is on its driver's side";
        EXPECT_NE(car->GetVehicleStatus()->Faction, Factions::Faction::NoneFaction);
    }

    const Ref<DrivableVehicle> shot = driven[0];
    const Ref<Vehicle::DummyDriver> dead = shot->DummyDriver;
    dead->DriverStatus->Die();
    EXPECT_TRUE(dead->DriverDead);
    EXPECT_FALSE(LaneDriver(*shot)) << "the lane driver lets go of the car, which rolls on its brakes";
    // No time has passed since the car was chosen, so it is still moving at more than 3 m/s and
    // has speed to lose.
    const float rolling = MetresPerSecond(*shot);
    AdvanceSeconds(4);
    for (const Ref<WheelCollider>& wheel : shot->WheelColliders()) {
        EXPECT_EQ(wheel->MotorTorque, 0) << "nobody drives it on";
        EXPECT_GT(wheel->BrakeTorque, 0);
    }
    EXPECT_LT(MetresPerSecond(*shot), rolling - 0.5f) << "it slows down";
    EXPECT_TRUE(dead->HaveDriver()) << "with the body at the wheel";

    const Ref<DrivableVehicle> left = driven[1];
    // Taken just before he gets out. The cap of 0 does not refuse him: it limits the walkers sent
    // out, while he is counted all the same.
    const int walkers = Manager().CurrentPedestrianCount();
    const Ref<Enemy::BaseNPC> person = left->DummyDriver->InitOutOfVehicle(true, nullptr, false);
    ASSERT_TRUE(person);
    EXPECT_EQ(Manager().CurrentPedestrianCount(), walkers + 1) << "he takes a pedestrian's slot";
    EXPECT_TRUE(std::ranges::find(Manager().SpawnedNpcs(), person) != Manager().SpawnedNpcs().end());
    AdvanceSeconds(4);
    EXPECT_FALSE(LaneDriver(*left)) << "once he is out his car is nobody's lane car";
    PoolManager::Instance().ReturnToPool(person->GetObject());
    EXPECT_EQ(Manager().CurrentPedestrianCount(), walkers) << "and frees it once when he goes";
}

TEST_F(StreetTraffic, CarsQueuedBehindADriverKilledAtARedLightGetRoundHimWithoutShovingHisCar) {
    // Shot dead while he waits at a red light, with a car come up behind him.
    QualityManager::SetCountVehicles(QualityManager::MaxCountVehicles);
    Ref<DrivableVehicle> shot;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
                const Ref<TrafficDriver> driver = LaneDriver(*car);
                if (!driver || !car->DummyDriver || !driver->RoadBlocked() || !RedAhead(*car)) continue;
                if (MetresPerSecond(*car) > 0.3f) continue;
                for (const Ref<DrivableVehicle>& other : Manager().SpawnedVehicles()) {
                    // The car is not compared with itself. The one behind must name exactly this
                    // car as what blocks it, which a car held up by a light or by somebody else
                    // does not.
                    const Ref<TrafficDriver> behind = other != car ? LaneDriver(*other) : nullptr;
                    if (behind && behind->RoadBlocked() && behind->BlockingVehicle() == car) shot = car;
                }
            }
            return bool(shot);
        },
        120));
    shot->DummyDriver->DriverStatus->Die();
    const Vec3 stood = shot->GetTransform().Position();
    Ref<TrafficDriver> round;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
                const Ref<TrafficDriver> driver = LaneDriver(*car);
                // Which driver pulls out is not fixed beforehand: whoever reports that he is
                // passing this very car is followed from here on.
                if (driver && driver->Passing() == shot) round = driver;
            }
            return bool(round);
        },
        60))
        << "once the light is green the car behind pulls round him";
    const Ref<DrivableVehicle> passer = round->FindInParents<DrivableVehicle>();
    ASSERT_TRUE(passer);
    // Past him it drives on its way, straight on or round a corner.
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            // Both are needed: the driver no longer treats the car as one to get round, and he has
            // really left it 10 m behind. Either alone could hold while he is still beside it.
            return round->Passing() != shot &&
                   Distance(Flat(passer->GetTransform().Position()), Flat(shot->GetTransform().Position())) > 10;
        },
        25))
        << "and goes on past him";
    EXPECT_LT(Distance(Flat(shot->GetTransform().Position()), Flat(stood)), 0.5f) << "without shoving his car aside";
    // Drawn on every run and not only after a failure, so that the end of the manoeuvre can be
    // looked at.
    Snap("car-got-round-a-dead-driver", shot->GetTransform().Position());
}

TEST_F(StreetTraffic, ACarGettingRoundOneLeftAtAnAngleKeepsOutOfTheOncomingLanes) {
    Manager().MaxCountPedestrians = 0;
    QualityManager::SetCountVehicles(QualityManager::MaxCountVehicles);
    const SceneObject& saloon = Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("Saloon"));
    struct Case {
        int lanesOut;  ///< Lanes further from the centre line than the passer's own.
        float yaw;     ///< Degrees the left car stands turned from the way of the lane.
    };
    // The first three stand in the passer's own lane, straight and turned either way. The last two
    // stand one lane further out and one lane nearer the centre line, each turned by 35 degrees.
    for (const Case& left : {Case{0, 0}, Case{0, 25}, Case{0, -25}, Case{1, 35}, Case{-1, -35}}) {
        SCOPED_TRACE(testing::Message() << "left " << left.lanesOut << " lanes out at " << left.yaw << " degrees");
        Ref<TrafficDriver> passer;
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
                    const Ref<TrafficDriver> driver = LaneDriver(*car);
                    if (!driver || driver->RoadBlocked() || MetresPerSecond(*car) < 3) continue;
                    const int lane = driver->Line() + left.lanesOut;
                    // Lanes are numbered from 1 at the centre line outwards. With a car one lane
                    // further in, a driver in lane 1 would need lane 0, so another driver is
                    // awaited.
                    if (lane < 1 || lane > driver->ToPoint()->LineCount) continue;
                    const Vec3 at = car->GetTransform().Position();
                    const Vec3 along = Normalized(Flat(driver->Target() - driver->StartLine()));
                    // More than 32 m must be left before the end of the lane, so that with the
                    // obstacle 16 m ahead there are at least 16 m beyond it to come back in. The
                    // driver must also be past the start of the lane, clear of the turn before it.
                    if (Dot(Flat(driver->Target() - at), along) > 32 && Dot(Flat(at - driver->StartLine()), along) > 0)
                        passer = driver;
                }
                return bool(passer);
            },
            60));
        const Ref<DrivableVehicle> car = passer->FindInParents<DrivableVehicle>();
        const Vec3 from = Flat(passer->FromPoint()->Point);
        const Vec3 along = Normalized(Flat(passer->ToPoint()->Point) - from), right = Cross(Axis::Up, along);
        // Left standing with nobody at its wheel 16 m ahead, on the passer's lane or one beside it.
        Vec3 start, end;
        Manager().CalcTargetPoint(*passer->FromPoint(), *passer->ToPoint(), passer->Line() + left.lanesOut, start, end);
        const Vec3 at = car->GetTransform().Position();
        // The passer's progress is measured from the start of the other lane and 16 m are added: a
        // passer 40 m along puts the obstacle at 56 m. The height is the passer's own, since the
        // rest of the sum is level.
        const Vec3 spot = Flat(start) + along * (Dot(Flat(at - start), along) + 16) + Vec3(0, at.y, 0);
        SceneObject& standing =
            PoolManager::Instance().GetFromPool(saloon, spot, LookRotation(along) * AngleAxis(left.yaw, Axis::Up));
        const Ref<DrivableVehicle> obstacle = standing.Find<DrivableVehicle>();
        // The hero watches from the sidewalk, so that the cars stay about him.
        player->GetTransform().SetPosition(spot + right * 10.0f + Vec3(0, 0.1f, 0));
        AdvanceSeconds(0.5);
        // Read after half a second, so that settling on its wheels isn't counted as being shoved.
        const Vec3 stood = obstacle->GetTransform().Position();
        // How far over the centre line a car keeping to the nearer oncoming lane reaches, the widest of them 2 m.
        const float oncoming = TrafficManager::CalculateSpacerLineWidth(*passer->FromPoint(), *passer->ToPoint()) +
                               Manager().RoadLineSize * 0.5f - 1.0f;
        float widest = Infinity;  // The passer's body, across from the centre line.
        bool wentRound = false;
        const bool by = AdvanceUntil(
            [&] {
                // Stops waiting when the passer is no longer driven, for its position would mean
                // nothing then. The check after the loop reads the same flag, so this still ends
                // in a failure.
                if (!passer->IsControlled) return true;
                if (passer->Passing() == obstacle) wentRound = true;
                const Transform& body = car->GetTransform();
                const Vec2 half =
                    Vec2(car->VehicleSpecificPrefab->MaxWidth, car->VehicleSpecificPrefab->MaxLength) * 0.5f;
                // The two signs give the four corners of the body, and the smallest offset of them
                // is kept over the whole manoeuvre. A straight car 2 m wide with its middle 0.5 m
                // right of the centre line has its left corners at -0.5.
                for (const float x : {-1.0f, 1.0f}) {
                    for (const float z : {-1.0f, 1.0f}) {
                        const Vec3 corner =
                            body.Position() + body.Right() * (x * half.x) + body.Forward() * (z * half.y);
                        widest = std::min(widest, Dot(Flat(corner) - from, right));
                    }
                }
                if (widest <= -oncoming) Snap("car-gets-round-into-the-oncoming-lane", body.Position());
                // Measured along the street only, so the wait ends once the passer's middle is 8 m
                // beyond the standing car, whichever lane it is in.
                return Dot(Flat(body.Position() - stood), along) > 8;
            },
            40);
        EXPECT_TRUE(by && passer->IsControlled) << "the car behind goes by";
        // Only an obstacle in the passer's own lane forces it to pull out; past one in a
        // neighbouring lane it may simply drive on.
        EXPECT_TRUE(wentRound || left.lanesOut != 0) << "round the one in its own lane";
        EXPECT_GT(widest, -oncoming) << "without reaching into a car coming the other way";
        EXPECT_LT(Distance(Flat(obstacle->GetTransform().Position()), Flat(stood)), 0.5f) << "or shoving the other";
        // Cleared away before the next case, which needs a street that is free again.
        PoolManager::Instance().ReturnToPool(standing);
    }
}

TEST_F(StreetTraffic, ThreeCarsTurningAcrossEachOtherInACrossroadUntangle) {
    // On this course, with the hero by a crossroad further up the street, three cars turning across each other's
    // ways meet in the next crossroad down, each waiting for the next; the one that must let the first through backs
    // away, and so long as it stays back the knot comes undone.
    Manager().MaxCountPedestrians = 0;
    QualityManager::SetCountVehicles(QualityManager::MaxCountVehicles);
    AdvanceSeconds(30);
    // The knot depends on the seed, this place and the steps taken so far. Changing any of them
    // sends other cars to the crossroad, and the knot may not form.
    player->GetTransform().SetPosition(Vec3(129.3f, 0.1f, 54.1f));
    std::map<DrivableVehicle*, float> standing;
    float longest = 0;
    bool backedAway = false;
    for (int k = 0; k < 180; ++k) {
        AdvanceSeconds(0.5);
        for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
            const Ref<TrafficDriver> driver = LaneDriver(*car);
            if (!driver) continue;
            if (driver->MakingRoom()) backedAway = true;
            // Half a second is added for each look at which the car stands, and any movement
            // starts it again from zero, so 40 s takes 80 looks in a row.
            standing[car.Get()] = MetresPerSecond(*car) < 0.3f ? standing[car.Get()] + 0.5f : 0;
            longest = std::max(longest, standing[car.Get()]);
            if (standing[car.Get()] >= 40) Snap("knot-in-a-crossroad", car->GetTransform().Position());
        }
    }
    EXPECT_LT(longest, 40) << "no car stands for good";
    // Guards the test itself: on a course where no knot forms, the limit on standing time would be
    // met without showing anything.
    EXPECT_TRUE(backedAway) << "a car backed away to let another by";
}

TEST_F(StreetTraffic, CarsComingUpToOneLeftStandingInACrossroadTakeAnotherStreet) {
    Manager().MaxCountPedestrians = 0;
    QualityManager::SetCountVehicles(QualityManager::MaxCountVehicles);
    AdvanceSeconds(30);
    // A car left across the middle of the crossroad nearest the camera, with the hero on a corner of it.
    Ref<Traffic::RoadPoint> cross;
    for (const Ref<Traffic::RoadPoint>& point : Manager().RoadPoints()) {
        const float away = Distance(Flat(point->Point), Flat(CameraAt()));
        // Four links make a full crossroad. One within 30 m of the camera is passed over, and of
        // the rest the nearest is kept.
        if (point->RoadLinks.size() == 4 && away > 30 &&
            (!cross || away < Distance(Flat(cross->Point), Flat(CameraAt()))))
            cross = point;
    }
    ASSERT_TRUE(cross);
    const SceneObject& saloon = Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("Saloon"));
    SceneObject& standing =
        PoolManager::Instance().GetFromPool(saloon, Flat(cross->Point) + Vec3(2, 0, 1), AngleAxis(30.0f, Axis::Up));
    player->GetTransform().SetPosition(Flat(cross->Point) + Vec3(10, 0.1f, 10));
    AdvanceSeconds(0.5);
    const Ref<DrivableVehicle> left = standing.Find<DrivableVehicle>();
    // The place it has settled in, against which any shove is measured at the end.
    const Vec3 stood = left->GetTransform().Position();
    std::map<DrivableVehicle*, float> held;  // seconds each car has stood blocked by it
    float longest = 0;
    int turnedOff = 0;
    float offAt = 0;
    for (int k = 0; k < 240; ++k) {
        AdvanceSeconds(0.5);
        for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
            const Ref<TrafficDriver> driver = LaneDriver(*car);
            if (!driver) continue;
            const bool behind = driver->BlockingVehicle() == left && MetresPerSecond(*car) < 0.3f;
            // A car counts as turned off at the look where its wait ends, so the time held must
            // still be the old one here and is updated only below. The counter rises only when the
            // first two conditions hold, and its old value of zero picks out the first such
            // moment.
            if (!behind && held[car.Get()] > 0 && turnedOff++ == 0) offAt = Time::Now();
            // Looks come every half second, so this window contains just the one 2 s after the
            // first car moved off, when its way round can be seen.
            if (offAt > 0 && Time::Now() - offAt > 1.9f && Time::Now() - offAt < 2.4f)
                Snap("turns-off-round-a-car-left-in-a-crossroad", left->GetTransform().Position());
            held[car.Get()] = behind ? held[car.Get()] + 0.5f : 0;
            longest = std::max(longest, held[car.Get()]);
            // Half the time allowed in the knot of turning cars, since a car standing here will
            // never clear the way by itself.
            if (held[car.Get()] >= 20) Snap("waits-behind-a-car-left-in-a-crossroad", car->GetTransform().Position());
        }
    }
    EXPECT_GE(turnedOff, 1) << "cars came up to it";
    EXPECT_LT(longest, 20) << "and none waits behind it for good";
    EXPECT_LT(Distance(Flat(left->GetTransform().Position()), Flat(stood)), 0.5f) << "nor shoves it aside";
    PoolManager::Instance().ReturnToPool(standing);
}

TEST_F(StreetTraffic, ACarThePlayerLeftComesBackAsTrafficAndDrivesOff) {
    Manager().MaxCountVehicles = 0;
    // This time the parked car is one of the pooled saloons that traffic drives.
    const SceneObject& saloon = Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("Saloon"));
    // Refers into the old car, so its pose has to be read before that car is destroyed below.
    const Transform& parked = car->GetTransform();
    SceneObject& pooled = PoolManager::Instance().GetFromPool(saloon, parked.Position(), parked.Rotation());
    DestroyNow(&car->GetObject());
    // The fixture's own car is pointed at the pooled one, so the helpers for getting in and out
    // work on it from here on.
    car = &*pooled.Find<DrivableVehicle>();
    AdvanceSeconds(1);
    WalkUpAndGetIn();
    HoldStick({0, 1});
    AdvanceSeconds(1.5);
    ReleaseStick();
    // Both must hold before he gets out: the interactions allow it, and the control for it is
    // shown.
    ASSERT_TRUE(AdvanceUntil([&] { return interactions->IsPossibleGetOut() && GetOutShown(); }, 6));
    GetOut();
    AdvanceSeconds(3);
    // Once he has gone it goes back to its pool, parked on its substrate as he left it, and traffic takes it again.
    PoolManager::Instance().ReturnToPool(pooled);
    // The saloon becomes the only model that citizens drive, so the next car sent out has to come
    // from the pool that just took this one back. The cast is needed because the list holds
    // pointers to objects that are not const.
    Manager().m_CitizenSpawnVehicles.m_VehicleList.Clear();
    Manager().m_CitizenSpawnVehicles.m_VehicleList.Add(&const_cast<SceneObject&>(saloon));
    Manager().MaxCountVehicles = Manager().CurrentVehicleCount() + 1;
    const Ref<DrivableVehicle> left = car;
    // Waits for this very car and not just for some saloon, since the point is that the one the
    // hero used is driven again.
    ASSERT_TRUE(AdvanceUntil(
        [&] { return std::ranges::find(Manager().SpawnedVehicles(), left) != Manager().SpawnedVehicles().end(); }, 20));
    const Vec3 start = car->GetTransform().Position();
    AdvanceSeconds(8);
    // 15 m in 8 s is an average of under 2 m/s, which leaves time for a slow start but not for a
    // car still held as parked.
    EXPECT_GT(Distance(car->GetTransform().Position(), start), 15) << "it drives off in its lane";
}

}  // namespace
}  // namespace Game::Scenarios
