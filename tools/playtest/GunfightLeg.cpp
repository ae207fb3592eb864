#include <cmath>

#include <fmt/core.h>

#include "game/character/player/Player.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tools/playtest/Play.h"
#include "tools/playtest/RouteLegs.h"

namespace Playtest {

namespace {

using Game::Enemy::BaseStatusNPC;
using Game::Factions::Faction;

constexpr float PoliceNearMetres = 40;     ///< A police car this near has come for him.
constexpr float SightMetres = 45;          ///< How far he looks for somebody to shoot.
constexpr float CloseMetres = 9;           ///< He walks up to a target farther than this.
constexpr float AimedDegrees = 5;          ///< The view this close to the target: he fires.
constexpr double PullSeconds = 0.4;        ///< Between pulls of the trigger.
constexpr float ShootingMetres = 20;       ///< He holds his fire at a man farther off.
constexpr double PoliceFightSeconds = 10;  ///< The longest he fights once the police have come.
constexpr double AfterPolice = 3;          ///< Seconds he looks round for more police after the last one fell.
constexpr float FleeHealth = 60;           ///< Below it, with the police come, he leaves the fight.

Vec3 Chest(const BaseStatusNPC& man) {
    return man.GetTransform().Position() + Vec3(0, 1.2f, 0);
}

bool IsPolice(const BaseStatusNPC& man) {
    return man.Faction == Faction::Police;
}

/// A police car of the traffic near him, or one whose officer has got out to fight.
bool PoliceHaveArrived(Vec3 hero) {
    const Ref<Game::Traffic::TrafficManager> traffic = Game::Traffic::TrafficManager::Instance();
    if (!traffic) return false;
    for (const Ref<Game::Vehicle::DrivableVehicle>& car : traffic->SpawnedVehicles()) {
        const Ref<Game::Vehicle::Autopilot> brain = car->FindInChildren<Game::Vehicle::Autopilot>();
        if (!brain) continue;
        if (brain->DriverExit || Distance(car->GetTransform().Position(), hero) < PoliceNearMetres) return true;
    }
    return false;
}

class Gunfight final : public RouteLeg {
public:
    const char* Name() const override { return "gunfight"; }
    double Limit() const override { return 60; }

    bool Apply(Hands& hands, double seconds) override {
        const Ref<Game::Player> hero = FindHero();
        healthAtEnd = hero->Health.Current;
        if (!policeCame && PoliceHaveArrived(hero->GetTransform().Position())) {
            policeCame = true;
            policeAt = seconds;
        }
        if (target && target->IsDead()) {
            ++kills;
            if (IsPolice(*target)) ++policeKills, lastPoliceKill = seconds;
            target = nullptr;
        }
        if (Over(*hero, seconds)) return true;
        Choose(*hero);
        Fight(hands, *hero, seconds);
        return false;
    }

    /// Killed, by a gang before any police came say, he fights on from the hospital.
    void WhileDead() override { target = nullptr; }

    std::string Summary() const override {
        return fmt::format(
            "{} shot down, {} of them police; the police came by car {}, standing with them {:.1f}{}{}, health {:.0f}",
            kills, policeKills, policeCame ? fmt::format("after {:.1f} s", policeAt) : "never",
            Game::Factions::FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police),
            *ending ? "; he left it " : "", ending, healthAtEnd);
    }

    /// He shot people and fought the police: a car of them came, or an officer of the street fell to him.
    bool Succeeded() const override { return kills > 0 && (policeCame || policeKills > 0); }

private:
    /// Keeps the target while it lives, unless an officer comes into sight: the police are fought first, then
    /// whoever last hurt him, then the nearest man.
    void Choose(const Game::Player& hero) {
        const Vec3 from = hero.GetTransform().Position();
        const bool policeNear = AnyPoliceNear(from);
        if (target && !target->IsDead() && (IsPolice(*target) || !policeNear)) {
            if (IsPolice(*target) || !Attacker(hero) || target == Attacker(hero)) return;
        }
        target = policeNear ? nullptr : Attacker(hero);
        if (target) return;
        float best = SightMetres;
        bool bestIsPolice = false;
        for (const Ref<BaseStatusNPC>& man : FindAllInScene<BaseStatusNPC>()) {
            if (man->IsDead() || !man->GetObject().IsSwitchedOn()) continue;
            const float distance = Distance(man->GetTransform().Position(), from);
            const bool police = IsPolice(*man);
            if (distance > SightMetres || (bestIsPolice && !police)) continue;
            if (distance < best || (police && !bestIsPolice)) {
                best = distance;
                bestIsPolice = police;
                target = man;
            }
        }
    }

    /// The man who last hurt him, while he lives and is in sight.
    static Ref<BaseStatusNPC> Attacker(const Game::Player& hero) {
        const Ref<BaseStatusNPC> man = hero.LastHitOwner.As<BaseStatusNPC>();
        if (!man || man->IsDead() || !man->GetObject().IsSwitchedOn()) return nullptr;
        return Distance(man->GetTransform().Position(), hero.GetTransform().Position()) < SightMetres ? man : nullptr;
    }

    /// The police came and he fought them, or he is hurt or out of rounds: he leaves for a car, as a player would.
    bool Over(const Game::Player& hero, double seconds) {
        const bool policeNear = AnyPoliceNear(hero.GetTransform().Position());
        if (policeCame && policeKills > 0 && !policeNear && seconds - lastPoliceKill > AfterPolice) return true;
        if (policeCame && seconds - policeAt > PoliceFightSeconds) return true;
        const Ref<Game::Weapons::RangedWeapon> gun = Gun(hero);
        if (!gun || (gun->IsCartridgeEmpty() && gun->IsFiniteAmmo && gun->Reserve() <= 0)) {
            ending = "out of rounds";
            return true;
        }
        if (policeCame && hero.Health.Current < FleeHealth) {
            ending = "hurt";
            return true;
        }
        return false;
    }

    static Ref<Game::Weapons::RangedWeapon> Gun(const Game::Player& hero) {
        const Ref<Game::Weapons::WeaponController> holder = hero.WeaponHolder();
        return holder && holder->CurrentWeapon() ? holder->CurrentWeapon().As<Game::Weapons::RangedWeapon>() : nullptr;
    }

    static bool AnyPoliceNear(Vec3 from) {
        for (const Ref<BaseStatusNPC>& man : FindAllInScene<BaseStatusNPC>()) {
            if (IsPolice(*man) && !man->IsDead() && man->GetObject().IsSwitchedOn() &&
                Distance(man->GetTransform().Position(), from) < SightMetres)
                return true;
        }
        return false;
    }

    void Fight(Hands& hands, const Game::Player& hero, double seconds) {
        if (!target) {
            // Nobody in sight: on along the street.
            hands.Hold(Key::E, false);
            hands.Stick({0, 0.6f});
            hands.Look(0, 0);
            return;
        }
        const Vec2 turn = AimTurnTowards(Chest(*target));
        hands.Look(turn.x, turn.y);
        const float distance = Distance(target->GetTransform().Position(), hero.GetTransform().Position());
        hands.Stick(distance > CloseMetres && std::abs(turn.x) < 30 ? Vec2(0, 1) : Vec2(0));
        // A pull of the trigger a shot, at a steady pace that lets the crosshair settle on him between shots, and only
        // at a man in the crosshair near enough to hit.
        const Ref<Game::Weapons::TargetManager> aiming = Game::Weapons::TargetManager::Instance();
        const bool locked = aiming && aiming->AutoAimTarget;
        const bool aimed = std::abs(turn.x) < AimedDegrees && std::abs(turn.y) < AimedDegrees;
        const bool due = seconds - lastPull >= PullSeconds;
        trigger = due && aimed && locked && distance < ShootingMetres;
        if (trigger) lastPull = seconds;
        hands.Hold(Key::E, trigger);
    }

    Ref<BaseStatusNPC> target;
    float healthAtEnd = 0;  ///< His health at the leg's last frame.
    bool trigger = false;
    double lastPull = -1;
    const char* ending = "";
    int kills = 0, policeKills = 0;
    bool policeCame = false;
    double policeAt = 0, lastPoliceKill = 0;
};

}  // namespace

std::unique_ptr<RouteLeg> GunfightLeg() {
    return std::make_unique<Gunfight>();
}

}  // namespace Playtest
