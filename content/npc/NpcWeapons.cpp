#include "content/npc/NpcWeapons.h"

#include "content/weapons/WeaponTemplates.h"
#include "game/npc/combat/WeaponForSmartHumanoidNPC.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Content::Npc {

const SceneObject& GunmanWeaponsTemplate() {
    return Template("GunmanWeapons", [](SceneObject& root) {
        Enemy::WeaponForSmartHumanoidNPC& set = root.Add<Enemy::WeaponForSmartHumanoidNPC>();
        // Where a held weapon hangs in the right hand: the barrel down the hand, the top on the thumb's side.
        SceneObject& hand = root.AddChild("RightHandPlaceholder", {0, -0.09f, 0.03f}, FromEuler(90, 0, 0));
        set.RightHandWeaponPlaceholder = hand;
        SceneObject& pistol = Embed(hand, Weapons::WeaponTemplate(Weapons::Model::Pistol));
        Game::Weapons::RangedWeapon& gun = *pistol.Find<Game::Weapons::RangedWeapon>();
        // Softer than the hero's, so that a street fight lasts long enough to be fought back.
        gun.Damage = 7;
        gun.AttackDelay = 0.75f;
        gun.ScatterAngle = 4;
        gun.AmmoOutOfCartridgeCount = 36;
        gun.RangedFireDistanceNPC = 15;
    });
}

}  // namespace Content::Npc
