/*
 * Tests a weapon controller's slots, drawing, striking and event handlers, the animation state
 * that fires through it, and the ammunition reserve kept for one calibre. An item names a template
 * and an id; equipping it puts a copy from the pool into a slot, draws it and records the id in
 * the loadout. Strikes come in two steps: Attack gives the controller its target, and
 * AttackWithWeapon, called directly or by the shooting state, repeats that request. The loadout
 * and the shop values are static, so they do not belong to a single controller or manager.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "game/character/attack/ShootingAssistant.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/loadout/PlayerStoreProfile.h"
#include "game/economy/shop/ShopManager.h"
#include "game/weapons/ammo/AmmoManager.h"
#include "game/weapons/ammo/JointAmmoContainer.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "game/weapons/ranged/RangedWeaponVariants.h"
#include "tests/game/weapons/WeaponBench.h"

namespace Game::Weapons {
namespace {

/// A holder with the fists in its first slot, a melee slot and a pistol slot, and a pistol item to equip.
class Holder : public WeaponBench {
protected:
    // Runs after the members declared below are built, so the body, controller, fists and pistol
    // item can all be used here.
    Holder() {
        fists.MeleeAnimations = {{.AnimationState = MeleeAttackState::PunchLeft1}};
        // The tests address slots by their index in this list: 0 holds the fists, 1 is empty and 2
        // takes the pistol.
        holder.WeaponSet.Slots = {{.WeaponSlotType = WeaponSlotTypes::None, .WeaponInstance = fists},
                                  {.WeaponSlotType = WeaponSlotTypes::Melee},
                                  {.WeaponSlotType = WeaponSlotTypes::Additional}};
        pistol.ID = 8;
        // A template rather than a live gun: the controller draws copies of it. The muzzle child
        // is added before the weapon component.
        pistol.Weapon = &Template("TestPistol", [](SceneObject& root) {
            root.AddChild(RangedWeapon::MuzzleName);
            RangedWeapon& gun = root.Add<RangedWeapon>();
            gun.AmmoCartridgeCapacity = 6;
            gun.AmmoOutOfCartridgeCount = 12;
        });
        // Comes last so that the controller starts with its slots filled; the fists in slot 0 are
        // then the weapon in hand.
        holder.Initialization();
    }

    // Must stay first, since the controller and the fists are both attached to this body's object.
    Target& body = PlaceTarget("Body", Vec3(0));
    WeaponController& holder = body.GetObject().Add<WeaponController>();
    MeleeWeapon& fists = body.GetObject().AddChild("Fists").Add<MeleeWeapon>();
    Items::GameItemWeapon& pistol = SceneObject::Create("PistolItem").Add<Items::GameItemWeapon>();
};

TEST_F(Holder, EquippingRefusesALockedSetOrASlotOutOfRange) {
    // Three slots make 0 to 2 the valid range, so 3 is the first index past the end. A refusal is
    // -1, which keeps it apart from the 0 that stands for a slot that was empty.
    EXPECT_EQ(holder.EquipWeapon(pistol, 3, false), -1);
    EXPECT_EQ(holder.EquipWeapon(pistol, -1, false), -1);
    holder.LockWeponSet();
    // Slot 2 exists and is empty, so only the lock can cause this refusal, and the slot must stay
    // empty after it.
    EXPECT_EQ(holder.EquipWeapon(pistol, 2, false), -1);
    EXPECT_TRUE(holder.WeaponSlotIsEmpty(2));
}

TEST_F(Holder, EquippingDrawsTheWeaponAndAnswersWhatTheSlotHeldBefore) {
    EXPECT_EQ(holder.CurrentWeapon(), Ref<Weapon>(fists));
    EXPECT_EQ(holder.EquipWeapon(pistol, 2, false), 0);
    const Ref<RangedWeapon> gun = holder.CurrentWeapon().As<RangedWeapon>();
    ASSERT_TRUE(gun);
    // Drawing the gun moved six of the template's twelve rounds into the cartridge without a
    // reload.
    EXPECT_EQ(gun->AmmoInCartridgeCount(), 6) << "taken up loaded";
    EXPECT_TRUE(gun->IsFiniteAmmo);

    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.Weapons.at("WeaponSlot2"), 8) << "in the loadout";

    // Into the slot in hand: the copy goes back to its pool, and a copy from it is drawn again.
    EXPECT_EQ(holder.EquipWeapon(pistol, 2, true), 8);
    // The controller is asked again instead of using the reference from above, because that copy
    // went back to the pool and says nothing about what is in hand now.
    ASSERT_TRUE(holder.CurrentWeapon().As<RangedWeapon>());
    EXPECT_FALSE(holder.CurrentWeapon().As<RangedWeapon>()->IsFiniteAmmo) << "a weapon lent for a while never runs dry";
    // Emptying the slot in hand must not leave the holder without a weapon, so the fists are
    // drawn.
    holder.UnEquipWeapon(2);
    EXPECT_EQ(holder.CurrentWeapon(), Ref<Weapon>(fists));
    EXPECT_TRUE(holder.WeaponSlotIsEmpty(2));
}

TEST_F(Holder, EachKindOfWeaponHasItsKindOfSlot) {
    SceneObject& probeObject = SceneObject::Create("Probe");
    probeObject.AddChild(RangedWeapon::MuzzleName);
    RangedWeapon& probe = probeObject.Add<RangedWeapon>();
    for (const auto& [type, slot] :
         {std::pair{WeaponTypes::None, WeaponSlotTypes::None}, std::pair{WeaponTypes::Melee, WeaponSlotTypes::Melee},
          std::pair{WeaponTypes::Pistol, WeaponSlotTypes::Additional},
          std::pair{WeaponTypes::SMG, WeaponSlotTypes::Additional},
          std::pair{WeaponTypes::Rifle, WeaponSlotTypes::Main}, std::pair{WeaponTypes::Shotgun, WeaponSlotTypes::Main},
          std::pair{WeaponTypes::Heavy, WeaponSlotTypes::Heavy}}) {
        // The probe stays a RangedWeapon throughout, even when its type says melee, so the slot
        // has to follow from this field and not from the class.
        probe.Type = type;
        EXPECT_EQ(WeaponController::GetTargetSlot(probe), slot) << static_cast<int>(type);
    }
}

TEST_F(Holder, AStrikeBeforeAnyRequestIsAnErrorAndAfterOneEveryStrikeRepeatsIt) {
    holder.AttackWithWeapon();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Unsupported attack method!"));
    holder.EquipWeapon(pistol, 2, false);
    Target& victim = PlaceTarget("Victim", Vec3(0, 0, 6));
    RangedWeapon& gun = *holder.CurrentWeapon().As<RangedWeapon>();
    gun.Damage = 7;
    // This call and the strike after it happen at the same moment, so the attack delay lets no
    // more than one shot out of the two.
    holder.Attack(victim);
    holder.AttackWithWeapon();
    // Waits just past the delay so that the repeated request can fire again. Two hits of 7 in all
    // leave 86 health.
    AdvanceSeconds(gun.AttackDelay + 0.05);
    holder.AttackWithWeapon();
    EXPECT_FLOAT_EQ(victim.Health.Current, 100 - 2 * 7);
}

TEST_F(Holder, AGunPutAwayKeepsNoneOfTheHoldersHandlers) {
    // A minigun gives back its cartridge when put away but leaves its own signals alone.
    Items::GameItemWeapon& minigun = SceneObject::Create("MinigunItem").Add<Items::GameItemWeapon>();
    minigun.ID = 24;
    minigun.Weapon = &Template("TestMinigun", [](SceneObject& root) {
        root.AddChild(RangedWeapon::MuzzleName);
        root.Add<MinigunRangedWeapon>().AmmoCartridgeCapacity = 50;
    });
    holder.EquipWeapon(minigun, 2, false);
    // The gun stays in its slot when another is chosen, so this reference still reaches it
    // afterwards and its events can be inspected.
    const Ref<RangedWeapon> gun = holder.CurrentWeapon().As<RangedWeapon>();
    ASSERT_TRUE(gun);
    // Shows that drawing the gun attached a handler; without this, finding none later would prove
    // nothing.
    EXPECT_TRUE(gun->RechargeStartedEvent.HasHandlers());
    // Draws the fists, which puts the gun away without unequipping it. The controller itself has
    // to take its handlers off, as it cannot count on each kind of gun to clear them.
    holder.ChooseSlot(0);
    EXPECT_FALSE(gun->AmmoChangedEvent.HasHandlers()) << "the text of the hand would follow a gun in the pocket";
    EXPECT_FALSE(gun->RechargeStartedEvent.HasHandlers()) << "its reload sound would stack at every draw";
}

TEST_F(Holder, AShootingStateFiresOncePerPassAlsoAfterItsFirstLoop) {
    holder.EquipWeapon(pistol, 2, false);
    Target& victim = PlaceTarget("Victim", Vec3(0, 0, 6));
    RangedWeapon& gun = *holder.CurrentWeapon().As<RangedWeapon>();
    // Far shorter than the 0.01 seconds between updates, so the gun's own delay cannot hide a
    // surplus shot. Only the state's rule of one shot per pass keeps the count down.
    gun.AttackDelay = 0.001f;
    gun.AmmoCartridgeCapacity = gun.AmmoOutOfCartridgeCount = 100;
    gun.SetAmmoInCartridgeCount(100);
    holder.Attack(victim);
    // Read after the request above, so a round spent by that call is not counted among the state's
    // shots.
    const int before = gun.AmmoInCartridgeCount();
    // The assistant is handed nothing but an animator, so the animator sits on the object that
    // carries the controller.
    Animator& animator = body.GetObject().Add<Animator>();
    ShootingAssistant assistant;
    assistant.OnEnter(animator, {}, 0);
    // A second entry with no exit between must not double the shots.
    assistant.OnEnter(animator, {}, 0);
    // The state's time counts passes: three passes, updated every tenth of one.
    for (int step = 0; step < 30; ++step) {
        AdvanceSeconds(0.01);
        // Times run 0.05, 0.15 and so on to 2.95, which is ten updates in each of three passes.
        // The offset of 0.05 keeps them off whole numbers, where rounding could put an update into
        // the wrong pass.
        assistant.OnAdvance(animator, {.NormalizedTime = 0.05f + 0.1f * static_cast<float>(step)}, 0);
    }
    EXPECT_EQ(before - gun.AmmoInCartridgeCount(), 3);
}

TEST_F(Holder, AShootingStatePlaysAtTheGunsRateFromItsFirstEntry) {
    holder.EquipWeapon(pistol, 2, false);
    holder.CurrentWeapon()->AttackDelay = 0.25f;
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddLayer("Base").AddState("Shoot");
    // The parameter starts at 1, so the 4 expected below can only have been written by the state's
    // entry.
    graph->AddParameter(ShootingAssistant::ShootSpeedParameter, ParameterKind::Float, 1);
    Animator& animator = body.GetObject().Add<Animator>();
    animator.SetGraph(graph);
    ShootingAssistant assistant;
    assistant.OnEnter(animator, {}, 0);
    // A delay of 0.25 seconds means 1 / 0.25 = 4 shots a second, and the rate has to be right on
    // the very first entry.
    EXPECT_FLOAT_EQ(animator.Float(ShootingAssistant::ShootSpeedParameter), 4);
}

/// Two guns of one calibre under a player's ammunition manager.
class Reserves : public WeaponBench {
protected:
    Reserves() {
        item.ID = 301;
        item.AmmoType = AmmoTypes::mm9;
        item.ShopVariables.PerStackAmount = 24;
        // Stored before the container is created, because the reserve takes its starting 30 from
        // this value.
        Shop::ShopManager::SetBIValue(item.ID, 30);
        manager.CreateContainer(item);
        manager.UpdateAmmo(AmmoTypes::mm9);
    }

    AmmoManager& manager = SceneObject::Create("AmmoManager").Add<AmmoManager>();
    Items::GameItemAmmo& item = SceneObject::Create("Item").Add<Items::GameItemAmmo>();
};

TEST_F(Reserves, GunsOfOneCalibreShareTheReserveAndAPickedUpStackIsStoredAtOnce) {
    const Ref<JointAmmoContainer> reserve = manager.GetContainer(AmmoTypes::mm9);
    ASSERT_TRUE(reserve);
    EXPECT_EQ(reserve->AmmoCount(), 30);
    // No item of this calibre was given to the manager, so the answer is an empty reference and
    // not a new, empty reserve.
    EXPECT_FALSE(manager.GetContainer(AmmoTypes::cal12));

    manager.AddAmmo(AmmoTypes::mm9);
    // The 30 in store plus one stack of 24.
    EXPECT_EQ(Shop::ShopManager::GetBIValue(item.ID, false), 54) << "stored with the pick-up, not at the next reload";
    manager.AddAmmo(AmmoTypes::None);
    // Neither the empty type nor a calibre without a container may add to another reserve, so the
    // count below is still 54.
    manager.AddAmmo(AmmoTypes::cal12);
    EXPECT_EQ(reserve->AmmoCount(), 54);
}

}  // namespace
}  // namespace Game::Weapons
