#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/core/sectors/SectorManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "tools/playtest/Play.h"
#include "tools/playtest/RouteLegs.h"

namespace Playtest {

namespace {

using Game::PlayerInteractionsManager;

constexpr float StopKmh = 5;             ///< He leaves the car once it is this slow.
constexpr float CruiseHeight = 75;       ///< Metres above where he took off: over the towers, under the limit.
constexpr float ClimbDegrees = 55;       ///< The view's pitch while he climbs.
constexpr float HeightGain = 1.2f;       ///< Degrees of pitch a metre off the cruising height...
constexpr float MostCruiseDegrees = 15;  ///< ...up to this many.
constexpr double RetrySeconds = 2;
constexpr float LeastFlownMetres = 100;  ///< Across the ground, and a quarter of it upwards.

class Flight final : public RouteLeg {
public:
    const char* Name() const override { return "flight"; }
    double Limit() const override { return 45; }

    bool Apply(Hands& hands, double seconds) override {
        const Ref<Game::Player> hero = FindHero();
        const Ref<Game::AnimationController> motor = hero->Find<Game::AnimationController>();
        if (!motor) return true;
        const Vec3 at = hero->GetTransform().Position();
        if (PlayerInteractionsManager::PlayerInVehicle()) {
            LeaveTheCar(hands, seconds);
        } else if (!motor->IsSuperFlying) {
            TakeOff(hands, seconds);
        } else {
            Fly(hands, at);
        }
        if (flying) {
            topHeight = std::max(topHeight, at.y - groundY);
            flown += Length(Flat(at - lastAt));
        }
        lastAt = at;
        return false;
    }

    /// Killed, he takes off again from the hospital.
    void WhileDead() override { flying = false; }

    std::string Summary() const override {
        return fmt::format("took off after {:.1f} s, flew {:.0f} m, up to {:.0f} m above the ground he left", takeOffAt,
                           flown, topHeight);
    }

    bool Succeeded() const override { return flown >= LeastFlownMetres && topHeight >= LeastFlownMetres / 4; }

private:
    void LeaveTheCar(Hands& hands, double seconds) {
        const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        const Ref<Game::Vehicle::DrivableVehicle> car = interactions->LastDrivableVehicle;
        if (car && car->Speed() > StopKmh) {
            hands.Stick({0, -1});
            return;
        }
        hands.Stick(Vec2(0));
        if (seconds - lastTry > RetrySeconds) {
            hands.Tap(Key::Return);
            lastTry = seconds;
        }
    }

    void TakeOff(Hands& hands, double seconds) {
        hands.LetGo();
        if (flying) return;  // down again: the flight is over, and he stands
        if (seconds - lastTry > RetrySeconds) {
            hands.Tap(Key::V);
            lastTry = seconds;
            takeOffAt = seconds;
        }
    }

    /// Climbs along a view tilted up, then sprints across the city, the view's pitch holding the height.
    void Fly(Hands& hands, Vec3 at) {
        if (!flying) {
            flying = true;
            groundY = at.y;
            const Ref<Game::SectorManager> grid = Game::SectorManager::Instance();
            const Vec3 middle = grid ? grid->GetTransform().Position() : Vec3(0);
            // Over the middle of the island and on towards its far side.
            destination = middle + Flat(middle - at);
            climbing = true;
        }
        const float height = at.y - groundY;
        if (climbing && height > CruiseHeight) climbing = false;
        const float pitch =
            climbing ? ClimbDegrees
                     : std::clamp((CruiseHeight - height) * HeightGain, -MostCruiseDegrees, MostCruiseDegrees);
        const Ref<Camera> view = Camera::Main();
        const float viewPitch = view ? Pitch(view->GetTransform().Forward()) : 0;
        hands.Look(ViewTurnTowards(destination).x, pitch - viewPitch);
        hands.Hold(Key::W, true);
        hands.Hold(Key::LeftShift, !climbing);
    }

    double lastTry = -RetrySeconds, takeOffAt = 0;
    bool flying = false, climbing = false;
    float groundY = 0, topHeight = 0, flown = 0;
    Vec3 lastAt{0}, destination{0};
};

}  // namespace

std::unique_ptr<RouteLeg> FlightLeg() {
    return std::make_unique<Flight>();
}

}  // namespace Playtest
