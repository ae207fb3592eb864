#include "content/npc/NpcTemplates.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/game/npc/NpcFixture.h"

namespace Game::Enemy {
namespace {

// The range at which a gunman opens fire is his gun's, read each time he turns to fight.
TEST_F(NpcStreet, AGunmanFightsAtTheRangeOfTheGunHeHolds) {
    BaseNPC& shell = *Spawn(*Content::Npc::GangTemplates().back()).BaseNPC;
    Ref<BaseControllerNPC> controller;
    shell.ChangeController(NPCControllerType::Smart, controller);
    Ref<SmartHumanoidController> smart = controller.As<SmartHumanoidController>();
    ASSERT_TRUE(smart && smart->WeaponController);
    Ref<Weapons::RangedWeapon> gun;
    for (const Ref<Weapons::Weapon>& weapon : smart->WeaponController->Weapons) {
        if (!gun) gun = weapon.As<Weapons::RangedWeapon>();
    }
    ASSERT_TRUE(gun) << "the gang member is armed";
    EXPECT_FLOAT_EQ(smart->RangeAttackDistance, gun->RangedFireDistanceNPC);

    gun->RangedFireDistanceNPC = 24;
    shell.ChangeController(NPCControllerType::Simple);
    shell.ChangeController(NPCControllerType::Smart, controller);
    smart = controller.As<SmartHumanoidController>();
    ASSERT_TRUE(smart);
    ASSERT_NE(std::ranges::find(smart->WeaponController->Weapons, Ref<Weapons::Weapon>(gun)),
              smart->WeaponController->Weapons.end())
        << "the same weapon set came back from its pool";
    EXPECT_FLOAT_EQ(smart->RangeAttackDistance, 24);
}

}  // namespace
}  // namespace Game::Enemy

namespace Game::Enemy {
namespace {

// A rider sits lower on his capsule and turned on his board; once he turns to fight he stands on his feet.
TEST_F(NpcStreet, ARiderWhoTurnsToFightStandsUprightOnHisCapsule) {
    HumanoidStatusNPC& status = Spawn(Citizen());
    const Ref<HumanoidNPC> shell = status.BaseNPC.As<HumanoidNPC>();
    ASSERT_TRUE(shell && shell->RootModel);
    const Ref<CapsuleCollider> capsule = shell->RootModel->Find<CapsuleCollider>();
    ASSERT_TRUE(capsule);
    capsule->SetCenter({0, 0.67f, 0});
    shell->RootModel->GetTransform().SetLocalEulerAngles({0, 90, 0});

    shell->ChangeController(NPCControllerType::Smart);
    EXPECT_FLOAT_EQ(capsule->Center().y, 0.85f);
    EXPECT_NEAR(Length(shell->RootModel->GetTransform().LocalRotation() * Vec3(0, 0, 1) - Vec3(0, 0, 1)), 0, 1e-4f);
}

}  // namespace
}  // namespace Game::Enemy
