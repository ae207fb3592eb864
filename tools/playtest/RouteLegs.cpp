#include "tools/playtest/RouteLegs.h"

#include <fmt/core.h>

#include "game/character/player/Player.h"
#include "game/economy/loadout/PlayerStoreProfile.h"
#include "game/economy/shop/ShopManager.h"
#include "tools/playtest/Route.h"

namespace Playtest {

namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr int FlightItem = 603;  ///< The catalogue's ID of the flight power.

/// The on-foot table, played row by row.
class OnFoot final : public RouteLeg {
public:
    const char* Name() const override { return "on foot"; }
    double Limit() const override { return 60; }

    bool Apply(Hands& hands, double seconds) override {
        if (!player) player.emplace(hands.Fingers(), OnFootRoute());
        // The last rows end in the frame after the table's length: only then are their keys let go.
        player->Apply(seconds, FrameSeconds);
        return seconds >= player->Length();
    }

    /// While he is gone the table's keys and fingers are let go too; once he is back it goes on where its time has got
    /// to.
    void WhileDead() override {
        if (player) player->LetGo();
    }

    std::string Summary() const override { return "walks, runs, sprints, jumps, crouches and turns"; }
    bool Succeeded() const override { return true; }

private:
    std::optional<RoutePlayer> player;
};

}  // namespace

std::unique_ptr<RouteLeg> OnFootLeg() {
    return std::make_unique<OnFoot>();
}

BenchRoute::BenchRoute(Harness::Stage& stage) : fingers(stage), hands(fingers) {
    legs.push_back(OnFootLeg());
    legs.push_back(GunfightLeg());
    legs.push_back(DriveLeg());
    legs.push_back(FlightLeg());
}

void BenchRoute::Apply(double now) {
    hands.BeginFrame();
    while (current < legs.size()) {
        if (starts.size() == current) {
            starts.push_back(now);
            const Ref<Game::Player> hero = FindHero();
            origins.push_back(hero ? hero->GetTransform().Position() : Vec3(0));
        }
        RouteLeg& leg = *legs[current];
        const double seconds = now - starts[current];
        if (seconds < leg.Limit()) {
            const Ref<Game::Player> hero = FindHero();
            if (!hero || hero->IsDead()) {
                hands.LetGo();
                leg.WhileDead();
                return;
            }
            if (!leg.Apply(hands, seconds)) return;
        }
        // The next leg begins with the hands free and takes this frame.
        hands.LetGo();
        ++current;
    }
}

const char* BenchRoute::LegName() const {
    return legs[std::min(current, legs.size() - 1)]->Name();
}

std::vector<std::string> BenchRoute::Summaries() const {
    std::vector<std::string> lines;
    for (std::size_t leg = 0; leg < starts.size(); ++leg) {
        const std::string ended = leg + 1 < starts.size() ? fmt::format("{:.1f} s", starts[leg + 1]) : "the end";
        lines.push_back(fmt::format("{}, {:.1f} s to {}, from ({:.0f}, {:.0f}): {}", legs[leg]->Name(), starts[leg],
                                    ended, origins[leg].x, origins[leg].z, legs[leg]->Summary()));
    }
    return lines;
}

std::vector<std::string> BenchRoute::Broken() const {
    std::vector<std::string> broken;
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        if (leg >= starts.size() || !legs[leg]->Succeeded()) broken.emplace_back(legs[leg]->Name());
    }
    return broken;
}

void GrantFlightInTheProfile() {
    Game::Shop::ShopManager::SetBIValue(FlightItem, 1);
    Game::PlayerStoreProfile::LoadLoadout();
    Game::PlayerStoreProfile::CurrentLoadout.ActiveSuperpowers[0] = FlightItem;
    Game::PlayerStoreProfile::SaveLoadout();
}

}  // namespace Playtest
