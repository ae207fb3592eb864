#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>

#include <fmt/core.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/render/Camera.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/traffic/RoadPoint.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tools/playtest/Play.h"
#include "tools/playtest/RouteLegs.h"

namespace Playtest {

namespace {

using Game::PlayerInteractionsManager;
using Game::Traffic::RoadPoint;
using Game::Vehicle::DrivableVehicle;

constexpr float CarSearchMetres = 120;  ///< How far he looks for a car to take.
constexpr float TripMetres = 900;       ///< The longest way along the streets he plans to drive.
constexpr float LaneOffset = 3;         ///< Metres right of a street's centre line that he keeps to.
constexpr float JoinAheadMetres = 10;   ///< How far along the nearest street he aims to join it.
constexpr float ReachedMetres = 9;      ///< A corner this close is taken, and the next one aimed at.
constexpr float CruiseKmh = 60, CornerKmh = 28;
constexpr float CornerMetres = 35;        ///< Before a sharp corner he slows to `CornerKmh` from this far.
constexpr float FullLockDegrees = 35;     ///< A heading this far off takes the stick fully across.
constexpr float LeastDrivenMetres = 100;  ///< A drive shorter than this has not left the block it began in.
constexpr float ProgressMetres = 0.5;     ///< Nearer to the door by this much...
constexpr double BlockedSeconds = 2;      ///< ...within this time, or the way to it is blocked.
constexpr double TapAgainSeconds = 0.75;
constexpr double StuckSeconds = 1.5, ReverseSeconds = 1.5;

Ref<PlayerInteractionsManager> Interactions() {
    return PlayerInteractionsManager::Instance();
}

bool Seated() {
    const Ref<PlayerInteractionsManager> interactions = Interactions();
    return interactions && interactions->inVehicle && interactions->IsDrivingAVehicle();
}

bool GetInShown() {
    const Ref<PlayerInteractionsManager> interactions = Interactions();
    return interactions && interactions->GetInVehicleButton && interactions->GetInVehicleButton->IsSwitchedOn();
}

/// The stick's push that walks the hero towards `point`, relative to the view.
Vec2 WalkPush(Vec3 from, Vec3 point) {
    const Ref<Camera> view = Camera::Main();
    if (!view) return Vec2(0);
    const Transform& pose = view->GetTransform();
    const Vec3 towards = Normalized(Flat(point - from));
    return Normalized(
        Vec2(Dot(towards, Normalized(Flat(pose.Right()))), Dot(towards, Normalized(Flat(pose.Forward())))));
}

/// The car he goes for: the nearest one he may take that he has not found out of reach.
Ref<DrivableVehicle> ChooseCar(Vec3 from, const std::vector<Ref<DrivableVehicle>>& unreachable) {
    Ref<DrivableVehicle> nearest;
    float best = CarSearchMetres;
    for (const Ref<DrivableVehicle>& car : FindAllInScene<DrivableVehicle>()) {
        if (car->DeepInWater || !car->IsAbleToEnter() || car->VehiclePoints.EnterFromPositions.empty()) continue;
        if (std::ranges::find(unreachable, car) != unreachable.end()) continue;
        const float distance = Distance(car->GetTransform().Position(), from);
        if (distance < best) {
            best = distance;
            nearest = car;
        }
    }
    return nearest;
}

/// The corners of a trip along the streets, from the nearest street to the road point that lies farthest from its
/// start as the crow flies among those within `TripMetres` of driving.
std::vector<Vec3> PlanTrip(const Transform& car) {
    const Ref<Game::Traffic::TrafficManager> traffic = Game::Traffic::TrafficManager::Instance();
    if (!traffic || traffic->RoadPoints().empty()) return {};
    const std::vector<Ref<RoadPoint>>& points = traffic->RoadPoints();
    std::map<const RoadPoint*, std::size_t> index;
    for (std::size_t i = 0; i < points.size(); ++i) index[points[i].Get()] = i;
    // He joins the street nearest the car a little way along it, heading for the end that lies ahead of him.
    std::size_t start = 0, behind = points.size();
    Vec3 join = car.Position();
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (const Game::Traffic::RoadLink& link : points[i]->RoadLinks) {
            if (!link.Link) continue;
            const Vec3 a = Flat(points[i]->Point), b = Flat(link.Link->Point), at = Flat(car.Position());
            const float distance = Distance(ClosestPointOnSegment(at, a, b), at);
            if (distance >= nearest) continue;
            nearest = distance;
            const bool bAhead = Dot(b - a, car.Forward()) > 0;
            const Vec3 closest = ClosestPointOnSegment(at, a, b);
            join = ClosestPointOnSegment(closest + Normalized(bAhead ? b - a : a - b) * JoinAheadMetres, a, b);
            join.y = car.Position().y;
            const auto found = index.find(bAhead ? link.Link.Get() : points[i].Get());
            const auto other = index.find(bAhead ? points[i].Get() : link.Link.Get());
            if (found != index.end()) start = found->second;
            behind = other != index.end() ? other->second : points.size();
        }
    }
    std::vector<float> cost(points.size(), std::numeric_limits<float>::max());
    std::vector<std::size_t> previous(points.size(), points.size());
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[start] = 0;
    open.emplace(0, start);
    while (!open.empty()) {
        const auto [at, i] = open.top();
        open.pop();
        if (at > cost[i] || at > TripMetres) continue;
        for (const Game::Traffic::RoadLink& link : points[i]->RoadLinks) {
            const auto next = link.Link ? index.find(link.Link.Get()) : index.end();
            // Straight back along the street he joined would take a turn in the road that a car cannot make.
            if (next == index.end() || (i == start && next->second == behind)) continue;
            const float through = at + Distance(points[i]->Point, link.Link->Point);
            if (through < cost[next->second]) {
                cost[next->second] = through;
                previous[next->second] = i;
                open.emplace(through, next->second);
            }
        }
    }
    std::size_t goal = start;
    float farthest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float away = Length(Flat(points[i]->Point - points[start]->Point));
        if (cost[i] <= TripMetres && away > farthest) farthest = away, goal = i;
    }
    std::vector<Vec3> corners;
    for (std::size_t i = goal; i != points.size(); i = previous[i]) corners.push_back(points[i]->Point);
    corners.push_back(join);
    std::reverse(corners.begin(), corners.end());
    return corners;
}

class Drive final : public RouteLeg {
public:
    const char* Name() const override { return "drive"; }
    double Limit() const override { return 70; }

    bool Apply(Hands& hands, double seconds) override {
        const Ref<Game::Player> hero = FindHero();
        if (!Seated()) return GetIn(hands, *hero, seconds);
        if (!car) car = Interactions()->LastDrivableVehicle;
        if (car) carName = car->GetObject().Name();
        if (!car) return true;
        if (!planned) Plan();
        Observe();
        if (next >= corners.size()) return true;
        Steer(hands, seconds);
        return false;
    }

    /// Killed on the way or at the wheel, he takes the nearest car again from the hospital.
    void WhileDead() override {
        if (planned || target) ++deaths;
        StartAgain();
    }

    std::string Summary() const override {
        return fmt::format(
            "in {} after {:.1f} s; {:.0f} m driven, {} of {} corners, top speed {:.0f} km/h, {} times "
            "backed out of a jam{}",
            carName.empty() ? "no car" : carName, seatedAt, driven, next, corners.size(), topKmh, reversals,
            deaths == 0   ? ""
            : deaths == 1 ? "; killed once on the way"
                          : fmt::format("; killed {} times on the way", deaths));
    }

    bool Succeeded() const override { return driven >= LeastDrivenMetres; }

private:
    void StartAgain() {
        planned = false;
        car = nullptr;
        target = walkingTo = nullptr;
        unreachable.clear();
        corners.clear();
        next = 0;
    }

    bool GetIn(Hands& hands, const Game::Player& hero, double seconds) {
        if (planned) return true;  // out of the car again: the drive is over
        const Vec3 at = hero.GetTransform().Position();
        // A car of the traffic drives on: he looks again for the nearest each second.
        if (!target || !target->IsAbleToEnter() || seconds >= nextChoice) {
            target = ChooseCar(at, unreachable);
            nextChoice = seconds + 1;
        }
        if (!target) return true;
        const Ref<PlayerInteractionsManager> interactions = Interactions();
        if (interactions->MovePlayerToVehicle || interactions->inVehicle) {
            hands.Stick(Vec2(0));  // on his way to the seat
        } else if (GetInShown()) {
            // The button may not take while he staggers from a hit: he taps it again.
            hands.Stick(Vec2(0));
            hands.Hold(Key::LeftShift, false);
            if (seconds - lastTap > TapAgainSeconds) {
                if (const CanvasRect* button = CanvasRect::Of(*interactions->GetInVehicleButton))
                    hands.TapAt(button->ScreenRect().Center());
                lastTap = seconds;
            }
        } else {
            const Vec3 door = target->VehiclePoints.EnterFromPositions.front()->Position();
            hands.Stick(WalkPush(at, door));
            hands.Hold(Key::LeftShift, true);
            // Something stands between him and the door: he tries the next car.
            const float away = Distance(Flat(door), Flat(at));
            if (target != walkingTo || away < closest - ProgressMetres) {
                walkingTo = target;
                closest = away;
                progressAt = seconds;
            } else if (seconds - progressAt > BlockedSeconds) {
                unreachable.push_back(target);
                target = nullptr;
            }
        }
        seatedAt = seconds;
        return false;
    }

    void Plan() {
        planned = true;
        corners = PlanTrip(car->GetTransform());
        lastAt = car->GetTransform().Position();
    }

    void Observe() {
        const Vec3 at = car->GetTransform().Position();
        driven += Length(Flat(at - lastAt));
        lastAt = at;
        topKmh = std::max(topKmh, car->Speed());
        while (next < corners.size() && Passed(at)) ++next;
    }

    bool Passed(Vec3 at) const { return Length(Flat(corners[next] - at)) < ReachedMetres; }

    /// Where he aims: the corner, moved out of the centre line to his side of the street.
    Vec3 Aim() const {
        const Vec3 from = next > 0 ? corners[next - 1] : car->GetTransform().Position();
        const Vec3 along = Normalized(Flat(corners[next] - from));
        return corners[next] + Cross(Vec3(0, 1, 0), along) * LaneOffset;
    }

    float WantedKmh() const {
        if (next + 1 >= corners.size()) return CornerKmh;
        const Vec3 at = car->GetTransform().Position();
        const Vec3 in = Flat(corners[next] - at), out = Flat(corners[next + 1] - corners[next]);
        const bool sharp = AngleBetween(in, out) > 40;
        return sharp && Length(in) < CornerMetres ? CornerKmh : CruiseKmh;
    }

    void Steer(Hands& hands, double seconds) {
        const Transform& pose = car->GetTransform();
        const float off = SignedAngle(Flat(pose.Forward()), Flat(Aim() - pose.Position()), Vec3(0, 1, 0));
        const float steer = std::clamp(off / FullLockDegrees, -1.0f, 1.0f);
        const float kmh = car->Speed();
        if (seconds < reverseUntil) {
            // Backing out at full lock, to one side and then the other, so that the way on misses what stopped him.
            hands.Stick({reversals % 2 == 0 ? 1.0f : -1.0f, -1});
            return;
        }
        stuckFor = kmh < 3 ? stuckFor + 1.0 / 60 : 0;
        if (stuckFor > StuckSeconds) {
            stuckFor = 0;
            reverseUntil = seconds + ReverseSeconds;
            ++reversals;
        }
        const float wanted = WantedKmh();
        const float throttle = kmh < wanted - 4 ? 1.0f : kmh > wanted + 8 ? -0.7f : 0.2f;
        hands.Stick({steer, throttle});
    }

    Ref<DrivableVehicle> target, car, walkingTo;
    std::vector<Ref<DrivableVehicle>> unreachable;
    float closest = 0;  ///< Metres from the door he walks to, the least so far.
    double progressAt = 0;
    double lastTap = -1, seatedAt = 0, nextChoice = 0;
    bool planned = false;
    std::vector<Vec3> corners;
    std::size_t next = 0;
    Vec3 lastAt{0};
    float driven = 0, topKmh = 0;
    double stuckFor = 0, reverseUntil = 0;
    int reversals = 0;
    int deaths = 0;
    std::string carName;  ///< The car he drove last.
};

}  // namespace

std::unique_ptr<RouteLeg> DriveLeg() {
    return std::make_unique<Drive>();
}

}  // namespace Playtest
