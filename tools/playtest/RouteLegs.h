#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/playtest/Hands.h"

namespace Harness {
class Stage;
}

namespace Playtest {

/// One leg of the bench's route. Frame by frame it looks at the scene as a player looks at the screen and works the
/// hands, until it has done what it came for or its time is up.
class RouteLeg {
public:
    virtual ~RouteLeg() = default;

    virtual const char* Name() const = 0;
    /// Seconds of game time after which the leg gives up and the next begins.
    virtual double Limit() const = 0;
    /// The inputs for the frame about to run, `seconds` after the leg began; answers whether the leg is done. Only
    /// while the hero lives.
    virtual bool Apply(Hands& hands, double seconds) = 0;
    /// Each frame that the hero lies dead, with the hands let go: the leg forgets what his death undid, and goes on
    /// once he is up at the hospital, its time running meanwhile.
    virtual void WhileDead() {}
    /// What the leg did, for the bench's report.
    virtual std::string Summary() const = 0;
    /// It did what it came for: a leg that stalled leaves the figures measuring some other route.
    virtual bool Succeeded() const = 0;
};

std::unique_ptr<RouteLeg> OnFootLeg();
/// Shoots people in the street until the police come, then fights the police.
std::unique_ptr<RouteLeg> GunfightLeg();
/// Into the nearest car and along the streets across town.
std::unique_ptr<RouteLeg> DriveLeg();
/// Out of the car, up into the air and across the city.
std::unique_ptr<RouteLeg> FlightLeg();

/// The bench's route: on foot, a gunfight with the police, a drive across town and a flight, one leg after another.
class BenchRoute {
public:
    explicit BenchRoute(Harness::Stage& stage);

    /// The inputs for game time `now` (seconds from the route's start), for the frame about to run.
    void Apply(double now);
    bool Finished() const { return current >= legs.size(); }
    /// The leg under way, or the last.
    const char* LegName() const;
    /// A line a leg, with when it began and ended.
    std::vector<std::string> Summaries() const;
    /// The names of the legs that did not do what they came for, or never began.
    std::vector<std::string> Broken() const;

private:
    Harness::Fingers fingers;
    Hands hands;
    std::vector<std::unique_ptr<RouteLeg>> legs;
    std::vector<double> starts;
    std::vector<Vec3> origins;  ///< Where the hero stood as each leg began.
    std::size_t current = 0;
};

/// Gives the hero the flight power as a saved profile holds it once bought and put into a slot, before the scene
/// that reads it is entered.
void GrantFlightInTheProfile();

}  // namespace Playtest
