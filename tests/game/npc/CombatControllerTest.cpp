#include "content/npc/NpcTemplates.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "game/npc/combat/SmartHumanoidAnimationController.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/shell/SpecificNPCLinks.h"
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

namespace Game::Enemy {
namespace {

using Factions::Faction;

/// Someone standing on the street, of a given side, for a fighter to choose among.
class Bystander final : public HitEntity {};

/// A purple gangster turned fighter in the middle of the street, and people of every side around him.
class Fighter : public NpcStreet {
protected:
    Fighter() {
        HumanoidStatusNPC& status = Spawn(*Content::Npc::GangTemplates().back(), {0, 0, 0});
        shell = status.BaseNPC;
        Ref<BaseControllerNPC> controller;
        shell->ChangeController(NPCControllerType::Smart, controller);
        smart = controller.As<SmartHumanoidController>();
    }

    Bystander& Someone(Faction side, Vec3 at) {
        SceneObject& body = SceneObject::Create(std::string(NameOf(side)) + "At" + std::to_string(int(at.z)));
        body.SetLayer(Layer::Character);
        body.GetTransform().SetPosition(at);
        Bystander& entity = body.Add<Bystander>();
        entity.Faction = side;
        entity.NpcShootVectorOffset = {0, 1.4f, 0};
        entity.Initialization();
        return entity;
    }

    /// One decision tick and a little more.
    void Decide() { AdvanceSeconds(SmartHumanoidController::SlowUpdatePeriod + 0.05); }

    Ref<BaseNPC> shell;
    Ref<SmartHumanoidController> smart;
};

// Whoever hurt him comes first, however far; then the nearest hostile in sight; a neutral in sight is no target
// unless he attacks everyone; the dead are forgotten.
TEST_F(Fighter, HeFightsWhoHurtHimFirstThenTheNearestHostileInSight) {
    Bystander& pest = Someone(Faction::Civilian, {0, 0, 12});
    Bystander& far = Someone(Faction::Police, {0, 0, 8});
    Bystander& near = Someone(Faction::Police, {0, 0, -4});
    Bystander& neutral = Someone(Faction::Civilian, {0, 0, 2});
    smart->AddTarget(far, false);
    smart->AddTarget(near, false);
    smart->AddTarget(neutral, false);
    smart->AddPersonalTarget(pest);
    Decide();
    EXPECT_EQ(smart->EnemyTarget(), Ref<HitEntity>(&pest)) << "personal first";

    pest.Die();
    Decide();
    EXPECT_EQ(smart->EnemyTarget(), Ref<HitEntity>(&near)) << "then the nearest hostile in sight";
    EXPECT_THAT(smart->PersonalTargets(), testing::IsEmpty()) << "the dead are forgotten";

    near.Die();
    far.Die();
    Decide();
    EXPECT_FALSE(smart->EnemyTarget()) << "a neutral is left alone";
    smart->IsFCKingManiac = true;
    Decide();
    EXPECT_EQ(smart->EnemyTarget(), Ref<HitEntity>(&neutral)) << "unless he attacks everyone";
}

// A pooled controller comes back empty, whatever lists its last life filled.
TEST_F(Fighter, APooledFighterForgetsEveryTargetOfHisLastLife) {
    smart->AddPersonalTarget(Someone(Faction::Police, {0, 0, 6}));
    smart->AddTarget(Someone(Faction::Police, {0, 0, 7}), true);
    Decide();
    ASSERT_TRUE(smart->EnemyTarget());
    shell->ChangeController(NPCControllerType::Simple);
    EXPECT_THAT(smart->PersonalTargets(), testing::IsEmpty());
    EXPECT_THAT(smart->PrimaryTargets(), testing::IsEmpty());
    EXPECT_THAT(smart->SecondaryTargets(), testing::IsEmpty());
    EXPECT_FALSE(smart->EnemyTarget());
    EXPECT_EQ(smart->CurrentActionState(), ActionState::None);
}

// A neutral fighter stands his ground while he has more than 30 % of his health, and runs at 30 % or less.
TEST_F(NpcStreet, ANeutralFighterFleesAtThirtyPercentOfHisHealth) {
    const struct {
        float Share;
        ActionState Expected;
    } cases[] = {{0.31f, ActionState::Enemy}, {0.30f, ActionState::RunOut}};
    for (const auto& [share, expected] : cases) {
        HumanoidStatusNPC& status = Spawn(*Content::Npc::GangTemplates().back(), {0, 0, 0});
        status.BaseNPC->SpecificNpcLinks->SmartActionType = ActionType::Neutral;
        Ref<BaseControllerNPC> controller;
        status.BaseNPC->ChangeController(NPCControllerType::Smart, controller);
        status.Health.Current = share * status.Health.Max;
        controller.As<SmartHumanoidController>()->AddPersonalTarget(player);
        AdvanceSeconds(0.6);
        EXPECT_EQ(controller.As<SmartHumanoidController>()->CurrentActionState(), expected) << share;
        PoolManager::Instance().ReturnToPool(status.GetObject());
    }
}

// A gun with neither a round in it nor one in reserve gives way to the fists, and is never chosen again.
TEST_F(Fighter, AGunmanOutOfAmmunitionFightsWithHisFists) {
    const Ref<Weapons::RangedWeapon> gun = smart->WeaponController->CurrentWeapon().As<Weapons::RangedWeapon>();
    ASSERT_TRUE(gun) << "he holds his gun";
    gun->AmmoOutOfCartridgeCount = 0;
    gun->SetAmmoInCartridgeCount(0);
    AdvanceFrames(2);
    EXPECT_EQ(smart->WeaponController->CurrentArchetype(), Weapons::WeaponArchetype::Melee);
    EXPECT_FLOAT_EQ(smart->AttackDistance(), smart->MeleeAttackDistance);
    EXPECT_FALSE(smart->WeaponController->ActivateWeaponByType(Weapons::WeaponArchetype::Ranged));
}

// He keeps his gun up for two seconds after his target is gone, so that he does not lower and raise it between shots.
TEST_F(Fighter, AGunmanHoldsHisAimTwoSecondsAfterHeStopsShooting) {
    Bystander& officer = Someone(Faction::Police, {0, 0, 8});
    smart->AddTarget(officer, false);
    Animator& animator = *shell->NPCAnimator;
    ASSERT_TRUE(AdvanceUntil([&] { return animator.Bool("Strafe"); }, 2)) << "aiming at the officer";
    officer.GetObject().SetActive(false);
    ASSERT_TRUE(AdvanceUntil([&] { return !smart->AttackEnemy(); }, 1));
    AdvanceSeconds(1.5);
    EXPECT_TRUE(animator.Bool("Strafe")) << "still aiming";
    AdvanceSeconds(1);
    EXPECT_FALSE(animator.Bool("Strafe")) << "lowered after two seconds";
}

// Standing, the body turns to a look point far round behind it by a little each frame until the point lies within
// the threshold angle, rather than spinning round.
TEST_F(NpcStreet, AStandingBodyTurnsTowardsALookPointBehindItAndStops) {
    HumanoidStatusNPC& status = Spawn(Citizen(), {0, 0, 6});
    status.GetTransform().SetForward({0, 0, 1});
    SmartHumanoidAnimationController& body = SceneObject::Create("Body").Add<SmartHumanoidAnimationController>();
    body.Init(*status.BaseNPC);
    SmartHumanoidAnimationController::Input still;
    still.LookPos = {0, 1.4f, 0};  // behind him
    const auto offLook = [&] { return AngleBetween(Flat(status.GetTransform().Forward()), Vec3(0, 0, -1)); };
    const auto standFor = [&](double seconds) {
        (void)AdvanceUntil(
            [&] {
                body.Move(still);
                return false;
            },
            seconds);
    };
    standFor(3);
    const float settled = offLook();
    EXPECT_LT(settled, 110) << "he turned towards it";
    EXPECT_GT(settled, 90) << "up to the threshold, no further";
    standFor(1);
    EXPECT_NEAR(offLook(), settled, 2) << "and stays";
}

// Dropped from a height, the body falls under its own heavier gravity and reports how hard it landed, once.
TEST_F(NpcStreet, AFallingBodyLandsOnceAndSaysHowHard) {
    HumanoidStatusNPC& status = Spawn(Citizen(), {0, 4, 0});
    SmartHumanoidAnimationController& body = SceneObject::Create("Body").Add<SmartHumanoidAnimationController>();
    body.Init(*status.BaseNPC);
    std::vector<float> landings;
    body.OnFallImpactCallback = [&](float speed) { landings.push_back(speed); };
    SmartHumanoidAnimationController::Input still;
    still.LookPos = {0, 1.4f, 10};
    (void)AdvanceUntil(
        [&] {
            body.Move(still);
            return false;
        },
        2);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_GT(landings.front(), 5) << "a four metre drop";
    EXPECT_TRUE(body.OnGround());
    EXPECT_NEAR(status.GetTransform().Position().y, 0, 0.1f);
}

}  // namespace
}  // namespace Game::Enemy

namespace Game::Enemy {
namespace {

/// The street with walkways over it, and a wall that the walkways do not know of between a fighter and his target.
class Chase : public Fighter {
protected:
    Chase() {
        NavGeometry ground;
        ground.AddFloor(Rect::Around({0, 0}, {60, 60}), 0);
        Navigation::SetMesh(NavMesh::Build(ground));
        smart->AddTarget(Someone(Faction::Police, {0, 0, 12}), false);
        Block({0, 1.25f, 1}, {3, 2.5f, 0.4f});
    }

    static void Block(Vec3 centre, Vec3 size) {
        SceneObject& block = SceneObject::Create("Block");
        block.SetLayer(Layer::SimpleStaticObject);
        block.GetTransform().SetPosition(centre);
        block.Add<BoxCollider>().SetSize(size);
    }
};

// Blocked ahead, he steps off to his right; with his right blocked too, to his left.
TEST_F(Chase, AChaserBlockedAheadStepsRight) {
    AdvanceSeconds(1.2);
    EXPECT_GT(shell->GetTransform().Position().x, 0.3f) << "to his right";
}

TEST_F(Chase, AChaserBlockedAheadAndOnHisRightStepsLeft) {
    Block({1, 1, 0}, {0.4f, 2, 0.4f});
    AdvanceSeconds(1.2);
    EXPECT_LT(shell->GetTransform().Position().x, -0.3f) << "to his left";
}

}  // namespace
}  // namespace Game::Enemy

namespace Game::Enemy {
namespace {

// Against someone 5 m up, a gunman's reach doubles and he opens fire from 25 m, however the walkways run; with his
// fists his reach stays short.
TEST_F(Fighter, AGunmansReachDoublesAgainstATargetInTheAir) {
    Bystander& flyer = Someone(Faction::Police, {0, 5, 25});
    smart->AddTarget(flyer, false);
    Decide();
    EXPECT_FLOAT_EQ(smart->AttackDistance(), 2 * smart->RangeAttackDistance);
    EXPECT_TRUE(smart->AttackEnemy());

    HumanoidStatusNPC& brawler = Spawn(Citizen(), {0, 0, 20});
    brawler.BaseNPC->SpecificNpcLinks->SmartActionType = ActionType::Agressive;
    Ref<BaseControllerNPC> fists;
    brawler.BaseNPC->ChangeController(NPCControllerType::Smart, fists);
    Bystander& tormentor = Someone(Faction::Gang, {0, 5, 23});
    fists.As<SmartHumanoidController>()->AddPersonalTarget(tormentor);
    Decide();
    ASSERT_EQ(fists.As<SmartHumanoidController>()->EnemyTarget(), Ref<HitEntity>(&tormentor));
    EXPECT_FLOAT_EQ(fists.As<SmartHumanoidController>()->AttackDistance(), smart->MeleeAttackDistance);
    EXPECT_FALSE(fists.As<SmartHumanoidController>()->AttackEnemy()) << "a blow does not reach 5 m up";
}

// Alarmed and then left with nobody to fight, an NPC counts down, wanders for 3 s and goes back to his quiet ways; one
// sent to fight without the alarm fights on.
TEST_F(NpcStreet, AnAlarmedNpcLeftAloneGoesBackToHisQuietControllerAndOneSentToFightDoesNot) {
    SceneObject& stranger = SceneObject::Create("Stranger");
    Bystander& disturber = stranger.Add<Bystander>();
    disturber.Faction = Factions::Faction::Gang;
    disturber.Initialization();
    HumanoidStatusNPC& alarmed = Spawn(Citizen(), {5, 0, 0});
    alarmed.BaseNPC->OnAlarm(disturber);
    HumanoidStatusNPC& sent = Spawn(*Content::Npc::GangTemplates().back(), {-5, 0, 0});
    sent.BaseNPC->ChangeController(NPCControllerType::Smart);
    ASSERT_EQ(alarmed.BaseNPC->CurrentControllerType(), NPCControllerType::Smart);
    AdvanceSeconds(1);
    stranger.SetActive(false);

    const float gone = Time::Now();
    ASSERT_TRUE(
        AdvanceUntil([&] { return alarmed.BaseNPC->CurrentControllerType() == NPCControllerType::Simple; }, 30));
    EXPECT_GT(Time::Now() - gone, SmartHumanoidController::BackToDummyTime) << "after the countdown and the wander";
    EXPECT_EQ(sent.BaseNPC->CurrentControllerType(), NPCControllerType::Smart);
}

}  // namespace
}  // namespace Game::Enemy
