#include "content/people/PlayerBody.h"

#include "content/people/HeroStats.h"
#include "game/character/player/Player.h"
#include "game/character/setup/PlayerInitializer.h"
#include "game/character/setup/PlayerSetuperHelper.h"
#include "game/weapons/controller/WeaponController.h"

namespace Content::People {

void MakePlayer(SceneObject& hero) {
    Player& player = hero.Add<Player>();
    player.stats.upgradeValues = HeroUpgrades();
    player.rootModel = hero.GetTransform().Child(0).GetObject();

    Weapons::WeaponController& weapons = hero.Add<Weapons::WeaponController>();
    Weapons::MeleeWeapon& fists = hero.AddChild("Fists").Add<Weapons::MeleeWeapon>();
    fists.AttackDelay = 0.45f;
    weapons.Weapons = {fists};

    PlayerInitializer& initializer = hero.Add<PlayerInitializer>();
    PlayerSetuperHelper& setUp = hero.Add<PlayerSetuperHelper>();
    setUp.Player = player;
    setUp.WeaponController = weapons;
    setUp.Initializer = initializer;
}

}  // namespace Content::People
