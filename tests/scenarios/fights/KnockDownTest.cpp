/*
 * Knocks people and a car about and follows what becomes of them: lying, getting up, drowning,
 * being hurt by a wall or falling again. A man who falls is replaced by a ragdoll while his own
 * object is inactive, so the tests wait for that object to become active to know that he is up.
 * Health, pose and hips must be read from whichever of the two stands for him at the moment.
 * Positions are laid out from the hero and the camera's flat forward direction, and waiting is
 * done by advancing frames, often with a condition that also records or disturbs something on each
 * check.
 */
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "content/npc/NpcTemplates.h"
#include "content/people/GetUpClips.h"
#include "content/people/Rig.h"
#include "content/weapons/CombatEffects.h"
#include "engine/animation/Animator.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/explosions/Explosion.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/scenarios/fights/FightsScene.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

namespace Bone = Content::People::Bone;

/// A townsman standing in the street in front of the hero's camera.
class KnockDown : public GamePlayScene {
protected:
    // Flattened, so that spots laid out along it keep the hero's height. Crossed with the up axis
    // it gives the sideways direction used to set people apart.
    Vec3 Ahead() const { return Normalized(Flat(FindInScene<Camera>()->GetTransform().Forward())); }

    // Only the ground position of `at` counts; the height is the hero's. The man faces back
    // towards the camera, and 0.2 s of play passes before he is handed over, so anyone placed
    // earlier has lived through that time too.
    Enemy::HumanoidStatusNPC& Townsman(Vec3 at) {
        SceneObject& npc = PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), WithY(at, HeroAt().y),
                                                               LookRotation(-Ahead()));
        AdvanceSeconds(0.2);
        return *npc.Find<Enemy::HumanoidStatusNPC>();
    }

    /// A blast on the ground at `at` that knocks down whoever stands a few metres off.
    static void Blast(Vec3 at, float damage, float force = 1000, float range = 10) {
        SceneObject& blast = PoolManager::Instance().GetFromPool(Content::Weapons::ExplosionTemplate(), at, NoRotation);
        // Init takes the range before the force, the other way round from this helper's own
        // parameters.
        blast.Find<Weapons::Explosion>()->Init(nullptr, damage, range, force, {});
    }

    /// Water 6 m across and `depth` deep, its bed at `bed`.
    static void Pond(Vec3 bed, float depth) {
        SceneObject& water = SceneObject::Create("Pond");
        // The object sits at the surface and the box hangs below it. With the bed at 0 and a depth
        // of 2.5, the object is at 2.5 and the volume fills 0 to 2.5.
        water.GetTransform().SetPosition(bed + Vec3(0, depth, 0));
        water.SetLayer(Layer::Water);
        BoxCollider& volume = water.Add<BoxCollider>();
        // A trigger reports bodies without holding them up, so they can sink into the volume.
        volume.SetTrigger(true);
        volume.SetCenter({0, -depth / 2, 0});
        // The box is not turned to the view: its sides follow the world axes, whatever direction
        // the camera faces.
        volume.SetSize({6, depth, 6});
    }

    /// The health that a body's hits reach: its ragdoll's while it lies.
    static const HitEntity& Life(const Enemy::HumanoidStatusNPC& npc) {
        // Ask again for each reading: the entity changes when he falls or gets up, and a reference
        // taken earlier would still point to the former one.
        const Ref<SceneObject> ragdoll = npc.CurrentRagdoll();
        const Ref<Enemy::RagdollStatus> lying = ragdoll ? ragdoll->Find<Enemy::RagdollStatus>() : nullptr;
        // The cast gives both branches the common base type, so the result refers to the live
        // object and is no temporary copy.
        return lying ? static_cast<const HitEntity&>(*lying) : npc;
    }

    static SceneObject& Wall(Vec3 at, Vec3 facing) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetLayer(Layer::SimpleStaticObject);
        // `at` is the foot of the wall: the 3 m box is raised by half its height. Its thin side
        // lies along `facing`.
        wall.GetTransform().SetPose(at + Vec3(0, 1.5f, 0), LookRotation(facing));
        wall.Add<BoxCollider>().SetSize({4, 3, 0.3f});
        return wall;
    }

    static void Snap(const std::string& name) {
        Harness::DrawToPng(std::filesystem::current_path() / "pictures" / fmt::format("KnockDown.{}.png", name), 640,
                           360);
    }
};

using Pose = std::map<std::string, std::pair<Vec3, Quat>>;

// Takes a sample of bones by name in world space. The ragdoll and the animated model share these
// names, so a pose of one can be compared with a pose of the other. A bone that is not found is
// left out.
Pose PoseOf(const Transform& root) {
    Pose pose;
    for (const char* name : {Bone::Hips, Bone::Chest, Bone::Head, Bone::LeftArm, Bone::RightForearm, Bone::LeftThigh,
                             Bone::RightShin, Bone::LeftFoot}) {
        if (const Ref<Transform> bone = root.FindDescendant(name)) pose[name] = {bone->Position(), bone->Rotation()};
    }
    return pose;
}

/// The largest turn of any bone, in degrees, and the largest move of the hips, in metres, between two poses.
std::pair<float, float> Jump(const Pose& from, const Pose& to) {
    float turn = 0;
    for (const auto& [name, was] : from) {
        if (to.contains(name)) turn = std::max(turn, AngleBetween(was.second, to.at(name).second));
    }
    // Missing hips count as a move of 100 m, far beyond the limits in the tests, so an empty pose
    // fails a check on the move instead of passing as perfectly still.
    const float move = from.contains(Bone::Hips) && to.contains(Bone::Hips)
                           ? Distance(from.at(Bone::Hips).first, to.at(Bone::Hips).first)
                           : 100;
    return {turn, move};
}

TEST_F(KnockDown, AKnockedDownManBlendsFromWhereHeLayIntoHisGetUpWithoutAJump) {
    const Vec3 spot = HeroAt() + Ahead() * 5.0f - Cross(Axis::Up, Ahead()) * 2.5f;
    Enemy::HumanoidStatusNPC& man = Townsman(spot);
    SceneObject& body = man.GetObject();
    // The blast goes off 2.5 m beyond the man with a range of 4 m, which reaches him but not the
    // hero, nearly 8 m away.
    Blast(WithY(spot + Ahead() * 2.5f, HeroAt().y + 0.3f), 20, 1000, 4);
    AdvanceFrames(2);
    ASSERT_TRUE(man.CurrentRagdoll()) << "thrown off his feet";
    ASSERT_FALSE(man.Dead);

    Pose lying;
    int frame = 0;
    const bool stood = AdvanceUntil(
        [&] {
            // Overwritten on each check while the ragdoll exists, so when he stands up `lying`
            // holds the last pose before the switch.
            if (man.CurrentRagdoll()) lying = PoseOf(man.CurrentRagdoll()->GetTransform());
            if (++frame % 20 == 0) Snap(fmt::format("Down.{:03}", frame));
            return body.IsActive();
        },
        15);
    ASSERT_TRUE(stood) << "he gets up again";
    const Transform& model = man.BaseNPC->RootModel->GetTransform();
    Pose previous = PoseOf(model);
    // Sets the ragdoll's last pose against the body's first one. A body that started from its
    // standing pose or from the spot where he fell would show up here.
    const auto [switchTurn, switchMove] = Jump(lying, previous);
    EXPECT_LT(switchTurn, 3) << "his body starts in the pose the ragdoll lay in";
    EXPECT_LT(switchMove, 0.05f);

    float worstTurn = 0, worstMove = 0;
    for (int i = 0; i < 90; ++i) {
        AdvanceFrames(1);
        const Pose now = PoseOf(model);
        // Each frame is compared with the one before it, not with the start: a large turn spread
        // over many frames passes, a snap within one frame does not.
        const auto [turn, move] = Jump(previous, now);
        worstTurn = std::max(worstTurn, turn);
        worstMove = std::max(worstMove, move);
        previous = now;
        if (i % 10 == 0) Snap(fmt::format("Up.{:03}", i));
    }
    EXPECT_LT(worstTurn, 12) << "no bone turns by more than a smooth frame's worth while he gets up";
    EXPECT_LT(worstMove, 0.1f);
    EXPECT_FALSE(man.Dead);
}

/// Lays a standing man down where he stands as a still ragdoll, on his back or face down.
Enemy::HumanoidStatusNPC& LaidDown(Enemy::HumanoidStatusNPC& man, bool onBack) {
    // Expects a man who stands upright, since the quarter turn below is made from that pose.
    man.ReplaceOnRagdoll(true, DamageType::Instant);
    const Ref<SceneObject> ragdoll = man.CurrentRagdoll();
    EXPECT_TRUE(ragdoll);
    // An ASSERT cannot be used in a function that returns a value, so a missing ragdoll is
    // reported above and the man handed back; callers that need the ragdoll must check for it.
    if (!ragdoll) return man;
    Transform& root = ragdoll->GetTransform();
    const Vec3 right = root.Right();
    // The turn goes on the left of the product because `right` is an axis in world space. Minus 90
    // degrees lays him on his back, plus 90 on his chest.
    root.SetRotation(AngleAxis(onBack ? -90.0f : 90.0f, right) * root.Rotation());
    // Lifted a little so that he drops onto the ground rather than starting inside it.
    root.SetPosition(root.Position() + Vec3(0, 0.25f, 0));
    // Any speed left from the switch would roll him over or put off the moment he counts as at
    // rest.
    for (const Ref<RigidBody>& body : root.FindAllInChildren<RigidBody>()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    return man;
}

TEST_F(KnockDown, MenOnTheirBackAndChestLieUntilAtRestThenGetUpWithTheirOwnClip) {
    const Vec3 side = Cross(Axis::Up, Ahead());
    for (const bool onBack : {true, false}) {
        SCOPED_TRACE(onBack ? "on his back" : "on his chest");
        Enemy::HumanoidStatusNPC& man =
            LaidDown(Townsman(HeroAt() + Ahead() * 6.0f + side * (onBack ? 2.0f : -2.0f)), onBack);
        ASSERT_TRUE(man.CurrentRagdoll());
        // Fetched while he lies and kept, because its replace time is read after he is up.
        const Ref<Enemy::RagdollWakeUper> wakeUper = man.CurrentWakeUper();
        ASSERT_TRUE(wakeUper);
        const Ref<Transform> hips = man.GetRagdollHips();
        AdvanceSeconds(0.5);
        // The hips' forward axis points out of his belly, so it points upwards when he is on his
        // back.
        ASSERT_EQ(hips->Forward().y > 0, onBack) << "he lies as he was laid";
        const float down = Time::Now();
        // Together with the half second before `down` this makes 1.8 s, just short of the two
        // seconds he must lie.
        AdvanceSeconds(1.3);
        EXPECT_TRUE(man.CurrentRagdoll()) << "at rest, he still lies until two seconds have passed";
        ASSERT_TRUE(AdvanceUntil([&] { return man.GetObject().IsActive(); }, 4)) << "he gets up";
        // The half second spent before `down` is added back. If he rises 1.5 s after `down`, he
        // waited 2.0 s.
        const float waited = Time::Now() - down + 0.5f;
        EXPECT_GE(waited, 1.95) << "not before the first look at two seconds";
        EXPECT_LE(waited, 4.1) << "and, once still, at the next look a second apart";
        EXPECT_FLOAT_EQ(wakeUper->CurrentReplaceTime(), onBack ? Content::People::GetUp().FromBack->Length
                                                               : Content::People::GetUp().FromChest->Length);
        const Animator& animator = *man.BaseNPC->NPCAnimator;
        const std::string_view clip = onBack ? "GetUpFromBack" : "GetUpFromChest";
        // The switch of state may take a few frames, so the clip is given half a second to show up
        // as the current state.
        EXPECT_TRUE(AdvanceUntil([&] { return animator.CurrentState(0).Name == clip; }, 0.5)) << "plays " << clip;
        Snap(onBack ? "UpFromBack" : "UpFromChest");
    }
}

TEST_F(KnockDown, TheHeroGetsUpWithHisOwnClipFromWhereHeLayAndHeedsTheStickOnlyOnceUp) {
    // His thumb is on the stick all along, pushing him ahead; the stick comes to where it comes down.
    const Vec2 stick{330, 330};
    fingers.Touch(1, stick);
    AdvanceFrames(1);
    // Pushes the stick up by 90 pixels in six steps with a frame for each. The finger is not
    // lifted afterwards, so the push lasts through both falls.
    for (int step = 1; step <= 6; ++step) {
        fingers.MoveTo(1, stick + Vec2(0, 15.0f * float(step)));
        AdvanceFrames(1);
    }
    for (const bool onBack : {true, false}) {
        SCOPED_TRACE(onBack ? "on his back" : "on his chest");
        player->ReplaceOnRagdoll(true);
        const Ref<SceneObject> ragdoll = player->CurrentRagdoll();
        ASSERT_TRUE(ragdoll);
        Transform& root = ragdoll->GetTransform();
        root.SetRotation(AngleAxis(onBack ? -90.0f : 90.0f, root.Right()) * root.Rotation());
        root.SetPosition(root.Position() + Vec3(0, 0.25f, 0));
        for (const Ref<RigidBody>& body : root.FindAllInChildren<RigidBody>()) body->SetVelocity(Vec3(0));

        Pose lying;
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                // `root` belongs to the ragdoll, so it is read only while the hero still has one.
                if (player->CurrentRagdoll()) lying = PoseOf(root);
                return player->GetObject().IsActive();
            },
            6))
            << "once at rest he gets up";
        const Transform& model = player->Motor()->MainAnimator->GetTransform();
        Pose previous = PoseOf(model);
        const auto [switchTurn, switchMove] = Jump(lying, previous);
        EXPECT_LT(switchTurn, 3) << "his body starts in the pose the ragdoll lay in";
        EXPECT_LT(switchMove, 0.05f);
        const Animator& animator = *player->Motor()->MainAnimator;
        const std::string_view clip = onBack ? "GetUpFromBack" : "GetUpFromChest";
        const Vec3 start = HeroAt();
        const CameraManager& camera = *CameraManager::Instance();
        // Found on the animated model, not on the ragdoll, as this is the body the camera has to
        // follow once he is rising.
        const Ref<Transform> risingHips = model.FindDescendant(Bone::Hips);
        float worstTurn = 0;
        bool played = false, watched = true;
        for (int i = 0; i < 60; ++i) {
            AdvanceFrames(1);
            // `played` stays true once the clip has been seen in any frame, while `watched` stays
            // false once the camera has left the hips in any frame of getting up.
            played = played || animator.CurrentState(0).Name == clip;
            if (player->GettingUp()) watched = watched && camera.CameraTarget == risingHips;
            const Pose now = PoseOf(model);
            worstTurn = std::max(worstTurn, Jump(previous, now).first);
            previous = now;
        }
        EXPECT_TRUE(played) << "plays " << clip;
        EXPECT_TRUE(watched) << "the camera stays on his body while he gets up";
        EXPECT_LT(worstTurn, 12) << "no bone turns by more than a smooth frame's worth while he gets up";
        EXPECT_LT(Length(Flat(HeroAt() - start)), 0.3f) << "the stick does not move him while he gets up";
        Snap(onBack ? "HeroUpFromBack" : "HeroUpFromChest");
        // The 60 frames above have already used up part of the clip, so after its full length he
        // has had time left over to walk.
        AdvanceSeconds(Content::People::GetUp().FromBack->Length);
        EXPECT_EQ(camera.CameraTarget, Ref<Transform>(player->GetTransform()))
            << "on his feet, the camera is his again";
        EXPECT_GT(Length(Flat(HeroAt() - start)), 1) << "on his feet, he walks";
    }
}

TEST_F(KnockDown, AShotAtAManGettingUpLaysHimDownAgainButNotWhileHeBlendsOutOfHisFall) {
    Enemy::HumanoidStatusNPC& man =
        LaidDown(Townsman(HeroAt() + Ahead() * 6.0f + Cross(Axis::Up, Ahead()) * 2.0f), true);
    ASSERT_TRUE(AdvanceUntil([&] { return man.GetObject().IsActive(); }, 6)) << "he gets up";
    // Hits him directly, without aiming or a gun, so only the moment of the blow differs between
    // the three calls. The damage is small so that he lives through them all.
    const auto shoot = [&] { man.OnHit(DamageType::Bullet, nullptr, 5, man.GetTransform().Position(), Ahead()); };
    shoot();
    EXPECT_FALSE(man.CurrentRagdoll()) << "a blow while his body blends out of the fall does not fell him";
    // Long enough for the blend out of the fall to end, yet still within the get-up clip.
    AdvanceSeconds(0.7);
    Snap("HalfWayUp");
    ASSERT_TRUE(man.GetObject().IsActive());
    shoot();
    ASSERT_TRUE(man.CurrentRagdoll()) << "half-way up, he falls again";
    AdvanceSeconds(0.3);
    Snap("FallsAgain");
    EXPECT_TRUE(man.CurrentWakeUper()) << "and will get up once more";
    EXPECT_FALSE(man.Dead);
    ASSERT_TRUE(AdvanceUntil([&] { return man.GetObject().IsActive(); }, 8)) << "he does";
    const Animator& animator = *man.BaseNPC->NPCAnimator;
    // Only the start of the name is compared, since after the second fall he may come to lie on
    // either side.
    EXPECT_TRUE(AdvanceUntil([&] { return animator.CurrentState(0).Name.starts_with("GetUpFrom"); }, 0.5))
        << "with his get-up clip again";
    AdvanceSeconds(Content::People::GetUp().FromBack->Length + 0.2f);
    shoot();
    EXPECT_FALSE(man.CurrentRagdoll()) << "on his feet, a blow no longer fells him";
}

TEST_F(KnockDown, AHeroWedgedAsARagdollIsBlastedLooseHurtAndGetsUpOnceFree) {
    const Vec3 ahead = Ahead();
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetLayer(Layer::BigDynamic);
    // Its centre is at 0.6 m and its half height is 0.5 m, so it drops the last 0.1 m. The wait
    // below lets it settle before its place is noted.
    crate.GetTransform().SetPosition(HeroAt() + ahead * 3.0f + Vec3(0, 0.6f, 0));
    crate.Add<BoxCollider>().SetSize({1, 1, 1});
    crate.Add<RigidBody>().SetMass(5);
    AdvanceSeconds(0.5);
    const Vec3 crateWas = crate.GetTransform().Position();

    player->ReplaceOnRagdoll(true);
    const Ref<SceneObject> ragdoll = player->CurrentRagdoll();
    ASSERT_TRUE(ragdoll);
    const std::vector<Ref<RigidBody>> bones = ragdoll->GetTransform().FindAllInChildren<RigidBody>();
    const float before = player->Health.Current;
    // Caught between things, the body jerks to and fro and never comes to rest.
    float shake = 1;
    const auto jammed = [&] {
        // The direction flips on each call, so the bones keep a speed of 1 m/s but hardly travel:
        // he is never at rest and stays near the crate.
        shake = -shake;
        for (const Ref<RigidBody>& bone : bones) bone->SetVelocity(Vec3(0, 0, shake));
    };
    // The comma runs the jerk first and then gives the check's result, so the speeds are set
    // afresh each time. The wait of 9.5 s ends before the ten-second mark.
    EXPECT_FALSE(AdvanceUntil([&] { return jammed(), player->GetObject().IsActive(); }, 9.5))
        << "no rest, no getting up";
    EXPECT_FLOAT_EQ(player->Health.Current, before) << "for ten seconds he is only waited for";
    // Brings the time stuck to 12.5 s, which leaves room for a few of the hurts that come each
    // second after the tenth.
    ASSERT_FALSE(AdvanceUntil([&] { return jammed(), player->GetObject().IsActive(); }, 3.0));
    const float lost = before - player->Health.Current;
    EXPECT_GE(lost, 10) << "stuck past ten seconds, he is hurt every second";
    EXPECT_LE(lost, 30);
    EXPECT_GT(Distance(crate.GetTransform().Position(), crateWas), 0.2f) << "the crate by him is blown away";

    // The bones are no longer jerked here, so the body can come to rest and the usual way of
    // getting up takes over.
    EXPECT_TRUE(AdvanceUntil([&] { return player->GetObject().IsActive(); }, 3)) << "freed, he gets up";
    EXPECT_FALSE(player->CurrentRagdoll());
    EXPECT_GT(player->Health.Current, 0);
}

TEST_F(KnockDown, AManThrownIntoAWallIsHurtByTheBlowWhereTheSameThrowIntoTheOpenHurtsLess) {
    const Vec3 ahead = Ahead();
    const Vec3 side = Cross(Axis::Up, ahead);
    // The blast goes off midway between two men 1.5 m to either side, so both get the same throw.
    // The hero is about 5.8 m away, outside its range of 4 m.
    const Vec3 centre = WithY(HeroAt() + ahead * 5.0f - side * 3.0f, HeroAt().y);
    Enemy::HumanoidStatusNPC& walled = Townsman(centre + side * 1.5f);
    Enemy::HumanoidStatusNPC& open = Townsman(centre - side * 1.5f);
    // The wall's near face is 2.45 m from the centre, which leaves the man 0.95 m before he
    // strikes it.
    Wall(centre + side * 2.6f, side);
    Blast(centre + Vec3(0, 0.3f, 0), 60, 200000, 4);
    AdvanceFrames(2);
    ASSERT_TRUE(walled.CurrentRagdoll() && open.CurrentRagdoll()) << "both are thrown";
    // Read after the blast and from the ragdoll, so the blast's own harm is not counted in the
    // losses below.
    const float full = Life(walled).Health.Current;
    ASSERT_NEAR(Life(open).Health.Current, full, 1) << "the blast hurt both alike";
    AdvanceSeconds(1.5);
    const float walledLost = full - Life(walled).Health.Current;
    const float openLost = full - Life(open).Health.Current;
    EXPECT_GT(walledLost, 10) << "the wall hurt him";
    EXPECT_GT(walledLost, openLost + 5) << "more than the ground hurts a man thrown as far in the open";
    EXPECT_EQ(Life(walled).LastDamageType, DamageType::Collision);
}

TEST_F(KnockDown, AManThrownIntoDeepWaterDrownsAndFloatsWhileTheHeroCanSeeHim) {
    const Vec3 ahead = Ahead();
    const Vec3 pond = WithY(HeroAt() + ahead * 8.0f, HeroAt().y);
    constexpr float Depth = 2.5f;
    Pond(pond, Depth);
    Enemy::HumanoidStatusNPC& man = Townsman(pond - ahead * 3.5f);
    // Set off 1.5 m behind him as seen from the pond, so that it throws him towards the water.
    Blast(pond - ahead * 5.0f + Vec3(0, 0.3f, 0), 20, 20000, 3);
    AdvanceFrames(2);
    // Kept from here on, since the checks after his death look at this same ragdoll.
    const Ref<SceneObject> ragdoll = man.CurrentRagdoll();
    ASSERT_TRUE(ragdoll) << "thrown";
    ASSERT_FALSE(man.Dead);

    EXPECT_TRUE(AdvanceUntil([&] { return man.Dead; }, 3)) << "he drowns";
    EXPECT_EQ(man.BaseNPC->GetObject().IsActive(), false) << "his body is gone; the ragdoll stays";
    AdvanceSeconds(3);
    ASSERT_TRUE(ragdoll->IsActive()) << "the hero still sees him";
    const Ref<Transform> hips = ragdoll->GetTransform().FindChild(Enemy::HumanoidStatusNPC::HipsPath);
    // With the surface 2.5 m above the bed the hips must be 1.7 to 2.7 m above it, so a body lying
    // on the bed fails.
    EXPECT_NEAR(hips->Position().y, pond.y + Depth - 0.3f, 0.5f) << "afloat just under the surface, not on the bed";
    Snap("Afloat");

    // Stands between the hero and the pond, 2 m ahead of him, and reaches from 0.5 m below his
    // position to 2.5 m above it, which hides the body from him.
    Wall(HeroAt() + ahead * 2.0f - Vec3(0, 0.5f, 0), ahead);
    EXPECT_TRUE(AdvanceUntil([&] { return !ragdoll->IsActive(); }, 1)) << "out of the hero's sight he is put away";
}

TEST_F(KnockDown, AManKnockedDownInTheWaterFloatsOnOneFloatWhenHeDrowns) {
    const Vec3 ahead = Ahead();
    const Vec3 pond = WithY(HeroAt() + ahead * 8.0f, HeroAt().y);
    constexpr float Depth = 2.5f;
    Pond(pond, Depth);
    Enemy::HumanoidStatusNPC& man = Townsman(pond);
    // Reported before he falls, so he is already in the water when the ragdoll takes his place in
    // the same pond.
    man.Drowning(pond.y + Depth);  // As a body's water sensor reports it, over his chest.
    ASSERT_TRUE(man.IsInWater);
    man.ReplaceOnRagdoll(true, DamageType::Collision);
    const Ref<SceneObject> ragdoll = man.CurrentRagdoll();
    ASSERT_TRUE(ragdoll);
    EXPECT_TRUE(AdvanceUntil([&] { return man.Dead; }, 3)) << "he drowns";
    // The man was marked as in the water and his ragdoll lies in it as well, yet between them they
    // may add only one of these components.
    EXPECT_EQ(ragdoll->GetTransform().FindAllInChildren<Enemy::RagdollDrowning>().size(), 1u);
    AdvanceSeconds(3);
    // The hips may no longer be given once he is dead, so they are then looked up on the ragdoll
    // by their path.
    const Ref<Transform> hips = man.GetRagdollHips()
                                    ? man.GetRagdollHips()
                                    : ragdoll->GetTransform().FindChild(Enemy::HumanoidStatusNPC::HipsPath);
    EXPECT_NEAR(hips->Position().y, pond.y + Depth - 0.3f, 0.5f) << "afloat just under the surface";
}

TEST_F(KnockDown, AManWhoWadesInOverHisHeadDrownsAndFloatsJustUnderTheSurface) {
    const Vec3 pond = WithY(HeroAt() + Ahead() * 8.0f, HeroAt().y);
    for (const float depth : {1.2f, 2.5f}) {
        SCOPED_TRACE(depth);
        // Shifts the ponds apart sideways: 1.2 gives -6.4 m and 2.5 gives 4 m. At 10.4 m between
        // centres two ponds 6 m across cannot overlap.
        const Vec3 at = pond + Cross(Axis::Up, Ahead()) * (depth - 2) * 8.0f;
        Pond(at, depth);
        Enemy::HumanoidStatusNPC& man = Townsman(at);
        Ref<SceneObject> ragdoll;
        // Caught at the moment of death, so the later checks do not depend on the man still naming
        // his ragdoll.
        man.DiedEvent.Add([&] { ragdoll = man.CurrentRagdoll(); });
        const bool deep = depth > 1.6f;
        // For the shallow pond the wait must run its full four seconds without a death.
        EXPECT_EQ(AdvanceUntil([&] { return man.Dead; }, 4), deep) << "only water over his head drowns him";
        if (!deep) continue;
        ASSERT_TRUE(ragdoll);
        AdvanceSeconds(3);
        const Ref<Transform> hips = ragdoll->GetTransform().FindChild(Enemy::HumanoidStatusNPC::HipsPath);
        EXPECT_NEAR(hips->Position().y, at.y + depth - 0.3f, 0.5f) << "afloat, not on the bed";
    }
}

TEST_F(KnockDown, AHeadshotKillsWhereABodyShotDoesNot) {
    Weapons::TargetManager& aiming = *Weapons::TargetManager::Instance();
    const Weapons::RangedWeapon& gun = *player->WeaponHolder()->CurrentWeapon().As<Weapons::RangedWeapon>();
    // A level shot from 10 m in front of a man at `height` above his feet, as his gun fires it.
    const auto shootAt = [&](Enemy::HumanoidStatusNPC& man, float height) {
        const Transform& body = man.GetTransform();
        const Vec3 target = body.Position() + Vec3(0, height, 0);
        // Starts in front of him at the height of the target, so the shot flies level and `height`
        // alone decides which part it meets.
        const Vec3 from = target + body.Forward() * 10.0f;
        const Weapons::CastResult& shot = aiming.ShootFromAt(player, from, target - from, gun.AttackDistance);
        ASSERT_TRUE(shot.HitEntity) << "the shot meets him";
        Ref<HitEntity> struck = shot.HitEntity;
        // The blow goes to the entity the ray met, not to `man`, so the cast decides whether it
        // counts as a body shot or a headshot.
        struck->OnHit(DamageType::Bullet, player, gun.Damage, shot.HitPosition, shot.HitVector, 0, true);
    };

    Enemy::HumanoidStatusNPC& hitInTheBody = Townsman(HeroAt() + Ahead() * 12.0f);
    ASSERT_GT(hitInTheBody.Health.Current, gun.Damage) << "a body shot is not enough";
    shootAt(hitInTheBody, 1.2f);
    EXPECT_FALSE(hitInTheBody.Dead);
    EXPECT_FLOAT_EQ(hitInTheBody.Health.Current, hitInTheBody.Health.Max - gun.Damage);

    // Three metres to the side, so the first man does not stand in the way of this shot.
    Enemy::HumanoidStatusNPC& hitInTheHead = Townsman(HeroAt() + Ahead() * 12.0f + Cross(Axis::Up, Ahead()) * 3.0f);
    const Vec3 head = hitInTheHead.BaseNPC->SpecificNpcLinks->Head->PointToWorld({0, 0.09f, 0.02f});
    // The head's point is turned into a height above his feet, which is what shootAt takes. The
    // aim stays on the line through the middle of his body.
    shootAt(hitInTheHead, head.y - hitInTheHead.GetTransform().Position().y);
    EXPECT_TRUE(hitInTheHead.Dead) << "a shot through the capsule's top reaches the head; health left "
                                   << hitInTheHead.Health.Current;
}

TEST_F(KnockDown, ABlastThrowsAParkedCarUpAndAwayFromItself) {
    const Ref<SceneObject> car = FindObject("ParkedCar");
    ASSERT_TRUE(car);
    AdvanceSeconds(1);  // settled on its wheels
    const Vec3 before = car->GetTransform().Position();
    const Vec3 away = Normalized(Flat(before - HeroAt()));
    // Placed 3 m from the car on the hero's side, so the push carries the car away from him.
    const Vec3 centre = before - away * 3.0f + Vec3(0, 0.3f, 0);
    Blast(centre, 50, 1000, 6);
    AdvanceSeconds(0.5);
    const Vec3 after = car->GetTransform().Position();
    // Measures only the part of the move that leads away from the blast, so sliding sideways does
    // not count as being pushed.
    EXPECT_GT(Dot(Flat(after - before), Normalized(Flat(before - centre))), 0.3f) << "pushed away from the blast";
    EXPECT_GT(after.y, before.y + 0.3f) << "and thrown up, tumbling";
    Snap("CarShoved");
}

}  // namespace
}  // namespace Game::Scenarios
