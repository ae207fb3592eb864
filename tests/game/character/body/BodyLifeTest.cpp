/*
 * Checks what happens to bodies when they die or enter water: the loot they leave, the weapon a
 * swimmer holds, and drowning. Loot is tracked by a marker component on each pick-up template,
 * which the copies made from it carry along. The player and the water come from PlayerBench, while
 * a second body stands 10 m away as one that is not the player.
 */
#include <gmock/gmock.h>

#include "game/character/sensors/CharacterWaterSensor.h"
#include "game/economy/pickups/PickUpKinds.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/game/character/player/PlayerFixture.h"

namespace Game {
namespace {

/// A body that is not the player.
class Walker final : public Human {};

/// Marks what a pick-up template made.
class Loot final : public Component {
public:
    // Set on the template, so a dropped copy can be told apart without looking at its pick-up
    // type.
    std::string Kind;
};

class BodyLife : public PlayerBench {
protected:
    BodyLife() {
        walkerObject.GetTransform().SetPosition(Vec3(10, 0, 0));
        walker.Initialization();
    }

    // Builds a template holding the marker and the pick-up; setUp, when given, adjusts the pick-up
    // last, after both components are on.
    template <class Kind>
    static Ref<const SceneObject> LootTemplate(const std::string& name, const std::string& kind,
                                               std::function<void(Kind&)> setUp = nullptr) {
        return &Template(name, [&](SceneObject& root) {
            root.Add<Loot>().Kind = kind;
            Kind& pickUp = root.Add<Kind>();
            if (setUp) setUp(pickUp);
        });
    }

    /// A pick-up manager that knows a template of each kind a body drops.
    static void DropsKnown() {
        using namespace PickUps;
        SceneObject& holder = SceneObject::Create("PickUps");
        // Kept off until the list is complete, so the manager does not start up with a partial
        // one.
        holder.SetActive(false);
        PickUpManager& pickups = holder.Add<PickUpManager>();
        pickups.Pickups = {LootTemplate<MoneyPickup>("Money", "Money"),
                           LootTemplate<BulletsPickup>(
                               "Ammo", "Ammo", [](BulletsPickup& ammo) { ammo.BulletType = Weapons::AmmoTypes::mm9; })};
        // Every size carries the same label, so the tests do not depend on which size a body
        // drops.
        for (const HealthPackType size : {HealthPackType::Small, HealthPackType::Medium, HealthPackType::Large}) {
            pickups.Pickups.push_back(LootTemplate<HealthPickup>(
                "Health" + NameOf(size), "Health", [=](HealthPickup& pack) { pack.HealthPackType = size; }));
        }
        holder.SetActive(true);
    }

    // Collects what lies in the scene at the moment of the call, so loot from earlier deaths is
    // counted again. The templates themselves do not show up.
    std::vector<std::string> DroppedLoot() {
        std::vector<std::string> kinds;
        for (const Ref<Loot>& loot : FindAllInScene<Loot>()) kinds.push_back(loot->Kind);
        return kinds;
    }

    // Has to stay above walker, because members are initialised in the order they are declared.
    SceneObject& walkerObject = SceneObject::Create("Walker");
    Walker& walker = walkerObject.Add<Walker>();
};

TEST_F(BodyLife, ADyingBodyDropsMoneyAndAHealthPackForAHurtPlayerElseItsAmmunition) {
    DropsKnown();

    // The two deaths sit on either side of the limit: at 50 the player counts as hurt and gets a
    // health pack, at 51 ammunition drops.
    player.Health.Current = 50;
    walker.Die();
    EXPECT_THAT(DroppedLoot(), testing::UnorderedElementsAre("Money", "Health"));

    Walker& gunman = SceneObject::Create("Gunman").Add<Walker>();
    Weapons::WeaponController& holder = gunman.GetObject().Add<Weapons::WeaponController>();
    SceneObject& gun = gunman.GetObject().AddChild("Pistol");
    gun.AddChild(Weapons::RangedWeapon::MuzzleName);
    Weapons::RangedWeapon& pistol = gun.Add<Weapons::RangedWeapon>();
    // The same type as the ammunition template from DropsKnown, so there is a pick-up to match
    // this gun.
    pistol.AmmoType = Weapons::AmmoTypes::mm9;
    holder.Weapons = {pistol};
    holder.Initialization();
    gunman.Initialization();
    player.Health.Current = 51;
    gunman.Die();
    // The first body's money and health pack still lie there; the gunman adds the second money and
    // the ammunition.
    EXPECT_THAT(DroppedLoot(), testing::UnorderedElementsAre("Money", "Health", "Money", "Ammo"));
}

TEST_F(BodyLife, ASwimmerPutsHisGunAwayForTheFists) {
    Weapons::WeaponController& holder = body.Add<Weapons::WeaponController>();
    Weapons::MeleeWeapon& fists = body.AddChild("Fists").Add<Weapons::MeleeWeapon>();
    SceneObject& gun = body.AddChild("Pistol");
    gun.AddChild(Weapons::RangedWeapon::MuzzleName);
    Weapons::RangedWeapon& pistol = gun.Add<Weapons::RangedWeapon>();
    pistol.AmmoOutOfCartridgeCount = 12;
    holder.Weapons = {fists, pistol};
    holder.Initialization();
    // Asserted, because finding the fists in hand later means nothing unless the pistol was out
    // first.
    ASSERT_TRUE(holder.ActivateWeaponByType(Weapons::WeaponArchetype::Ranged));
    player.ScriptsInitialization();

    Water();
    body.GetTransform().SetPosition(Vec3(0, -3, 0));
    AdvanceSeconds(0.5);
    EXPECT_TRUE(player.IsSwiming);
    EXPECT_EQ(holder.currentWeapon, Ref<Weapons::Weapon>(fists));
    EXPECT_FALSE(pistol.GetObject().IsSwitchedOn());
}

TEST_F(BodyLife, OtherBodiesDrownFourTimesASecondOnlyWithTheirHeadUnderWater) {
    SceneObject& sensorObject = walkerObject.AddChild("Water sensor");
    sensorObject.SetLayer(Layer::CollisionSensor);
    sensorObject.Add<SphereCollider>().SetTrigger(true);
    CharacterWaterSensor& sensor = sensorObject.Add<CharacterWaterSensor>();
    sensor.Init(walker);
    // Placed at x = 10, where the walker stands.
    Water(Vec3(10, 0, 0));

    walkerObject.GetTransform().SetPosition(Vec3(10, -3, 0));
    AdvanceSeconds(1);
    EXPECT_LT(walker.Health.Current, 100);
    EXPECT_EQ(walker.LastDamageType, DamageType::Water);

    const float afterDrowning = walker.Health.Current;
    // Set by hand so that the last check sees it being cleared; the sensor has to do that once the
    // head is out of the water.
    walker.IsInWater = true;
    walkerObject.GetTransform().SetPosition(Vec3(10, -1, 0));
    AdvanceSeconds(1);
    // An exact comparison: over a whole second not even one small drowning hit may land.
    EXPECT_EQ(walker.Health.Current, afterDrowning);
    EXPECT_FALSE(walker.IsInWater);
}

}  // namespace
}  // namespace Game
