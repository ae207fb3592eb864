/*
 * Taps the fire zone once with bare fists and checks that a dummy within reach loses one blow's
 * damage, with no second hit later.
 */
#include "game/weapons/melee/MeleeWeapon.h"
#include "tests/scenarios/fights/FightScene.h"

namespace Game::Scenarios {
namespace {

using Melee = FightScene;

TEST_F(Melee, APunchLandsOnceOnTheManInFront) {
    weapons->ActivateFists();
    const Transform& hero = player->GetTransform();
    // Flattened before normalising, so the dummy stands a full 0.9 metres away on the ground even
    // if the hero's forward is tilted.
    Dummy& target = PlaceDummyAt(hero.Position() + Normalized(Flat(hero.Forward())) * 0.9f);
    AdvanceSeconds(0.3);

    TapFire(0.8);
    const float blow = weapons->CurrentWeapon()->Damage;
    EXPECT_FLOAT_EQ(target.Health.Current, 100 - blow) << "one fist, once";
    EXPECT_EQ(target.LastDamageType, DamageType::MeleeHit);
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(target.Health.Current, 100 - blow) << "nothing more without another tap";
}

}  // namespace
}  // namespace Game::Scenarios
