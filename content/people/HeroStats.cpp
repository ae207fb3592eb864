/*
 * Holds the table of the hero's upgradable stats and turns it into the list the game reads.
 * `HeroUpgrades` copies the rows, in their order, into a list on its first call and hands out that
 * same list afterwards.
 */
#include "content/people/HeroStats.h"

namespace Content::People {

namespace {

using Game::StatsList;

// A value's index is its level, so health at level 3 is 180. Some stats are plain amounts, others
// factors that start at 1, and a few improve by falling: bullet scatter goes from 1 to 0.5.
struct Row {
    const char* Name;
    StatsList Stat;
    // A row with too few numbers still compiles and has 0 at the levels left out, so a new level
    // needs a value in each row.
    std::array<float, Game::StatsMas::Levels> Values;
};

// Level 0 is the hero of a new game; each level is bought with upgrade points.
const Row rows[] = {
    {"Health", StatsList::Health, {100, 125, 150, 180, 215, 250}},
    {"Health regeneration", StatsList::HealthRegeneration, {0.5f, 1, 1.5f, 2, 2.5f, 3}},
    {"Stamina", StatsList::Stamina, {100, 120, 140, 160, 180, 200}},
    {"Stamina regeneration", StatsList::StaminaRegeneration, {0, 0, 0, 0, 0, 0}},
    {"Top speed", StatsList::DrivingMaxSpeed, {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f}},
    {"Acceleration", StatsList::CarAcceleration, {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f}},
    {"Melee damage", StatsList::MeleeWeaponDamage, {1, 1.2f, 1.4f, 1.6f, 1.8f, 2}},
    {"Melee speed", StatsList::MeleeWeaponAttackSpeed, {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}},
    {"Accuracy", StatsList::ScatterBullets, {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
    {"Power damage", StatsList::SpecialWeaponDamage, {1, 1.2f, 1.4f, 1.6f, 1.8f, 2}},
    {"Power cost", StatsList::SpecialWeaponStaminaCost, {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
    {"Flight speed", StatsList::SuperFlySpeedMult, {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f}},
    {"Flight sprint cost", StatsList::SuperFlySprintStaminaCost, {0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f}},
    {"Explosion damage", StatsList::ExplosionDamageMult, {1, 1.2f, 1.4f, 1.6f, 1.8f, 2}},
    {"Explosion force", StatsList::ExplosionForceMult, {1, 1.2f, 1.4f, 1.6f, 1.8f, 2}},
    {"Bullet defence", StatsList::BulletsDefence, {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f}},
    {"Energy defence", StatsList::EnergyDefence, {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f}},
    {"Explosion defence", StatsList::ExplosionsDefence, {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f}},
    {"Special 1", StatsList::SpecialStat1, {0, 0, 0, 0, 0, 0}},
    {"Special 2", StatsList::SpecialStat2, {0, 0, 0, 0, 0, 0}},
    {"Special 3", StatsList::SpecialStat3, {0, 0, 0, 0, 0, 0}},
};

}  // namespace

std::shared_ptr<Game::UpgradeList> HeroUpgrades() {
    static const std::shared_ptr<Game::UpgradeList> table = [] {
        auto made = std::make_shared<Game::UpgradeList>();
        for (const Row& row : rows) {
            Game::StatsMas entry;
            entry.name = row.Name;
            entry.stat = row.Stat;
            entry.values = row.Values;
            made->Add(entry);
        }
        return made;
    }();
    // Everyone gets the same list and may write to it, so a change made by one caller is seen by
    // all.
    return table;
}

}  // namespace Content::People
