/*
 * Sets off each hit effect through play or its signals and checks that the right one answers while
 * the others stay still. The shooting tests put a man, a wall or the sea in front of the camera,
 * fire the hero's gun with a short tap, then count live particles with Alive and check where the
 * effect's object has been placed. The effects are single shared instances, so a test reads the
 * same object that the game code drives. The last two tests skip the gun: one hurts the hero by a
 * direct hit, the other raises the flight and switch signals itself.
 */
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "content/city/StreetPlan.h"
#include "content/npc/NpcTemplates.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenEffect.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/weapons/effects/HitEffects.h"
#include "tests/scenarios/fights/FightScene.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

using namespace Weapons;

/// Particles alive in all systems below an effect's object.
int Alive(const Component& effect) {
    int count = 0;
    // Switched-off children are counted too, so a check for zero particles also covers systems
    // that are inactive at that moment.
    for (const Ref<ParticleSystem>& system : effect.FindAllInChildren<ParticleSystem>(Inactive::Include)) {
        count += system->ParticleCount();
    }
    return count;
}

class HitEffects : public FightScene {
protected:
    Vec3 HeroAt() const { return player->GetTransform().Position(); }

    void Snapshot(const std::string& name) {
        Harness::DrawToPng(std::filesystem::current_path() / "pictures" / fmt::format("HitEffects.{}.png", name), 1920,
                           1080);
    }

    /// A plain wall across the view, `metres` ahead of the camera.
    void PlaceWall(float metres) {
        const Transform& view = camera->GetTransform();
        const Vec3 ahead = Normalized(Flat(view.Forward()));
        // The distance runs to the wall's centre, so its near face is half the thickness closer: 7
        // gives a face 6.85 m away along the ground.
        Vec3 at = view.Position() + ahead * metres;
        // Half the wall's height of 3 m is added, which puts its lower edge level with the hero's
        // position.
        at.y = HeroAt().y + 1.5f;
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetLayer(Layer::SimpleStaticObject);
        wall.GetTransform().SetPose(at, LookRotation(ahead));
        wall.Add<BoxCollider>().SetSize({6, 3, 0.3f});
        wall.Add<MeshRenderer>(Mesh::Box({6, 3, 0.3f}), Material::Make(Color::Hex(0x8c8477), "Wall"));
    }

    /// The point of the sea nearest to `centre` within `reach` metres, seen from above: where a ray down meets water
    /// first.
    static std::optional<Vec3> SeaNear(Vec3 centre, float reach) {
        // The solid layers are in the mask so that ground or a quay above the water stops the ray
        // first. With water alone, a point under land would count as open sea.
        const LayerMask seen{Layer::Water, Layer::Terrain, Layer::Default, Layer::SimpleStaticObject};
        std::optional<Vec3> nearest;
        // A grid of 6 m steps: a reach of 240 gives 81 by 81 rays, so a larger reach or a finer
        // step soon gets costly.
        for (float x = -reach; x <= reach; x += 6) {
            for (float z = -reach; z <= reach; z += 6) {
                // Rays start at height 60 and end at -40; a surface outside that span is not
                // found.
                const Vec3 above = Vec3(centre.x + x, 60, centre.z + z);
                const auto hit = Physics::Raycast(above, -Axis::Up, 100, seen);
                if (!hit || hit->Collider->GetObject().Layer() != Layer::Water) continue;
                // Both distances are flat, so the height of the hit plays no part. The result
                // stays empty when no ray meets water first.
                if (!nearest || Distance(Flat(hit->Point), Flat(centre)) < Distance(Flat(*nearest), Flat(centre)))
                    nearest = hit->Point;
            }
        }
        return nearest;
    }

    /// Turns the view with a drag on the look pad.
    void Look(Vec2 by) {
        fingers.Touch(1, {1300, 600});
        // One frame passes with the finger still, so the touch begins at the pad point before the
        // drag moves it.
        AdvanceFrames(1);
        fingers.Drag(1, Vec2(1300, 600) + by, 0.5);
        fingers.Release(1);
        AdvanceSeconds(0.3);
    }
};

// Pictures come last in each test: drawing at another size resizes the screen under the fingers.

TEST_F(HitEffects, AShotIntoAManSpraysBloodAndNoSparks) {
    const Ref<BloodHitEffect> blood = BloodHitEffect::Instance();
    const Ref<SparksSFX> sparks = SparksSFX::Instance();
    ASSERT_TRUE(blood && sparks);

    // A passer-by from the city's own pool, standing in the line of fire.
    const Transform& view = camera->GetTransform();
    const Vec3 ahead = Normalized(Flat(view.Forward()));
    Vec3 at = view.Position() + ahead * 8.0f;
    at.y = HeroAt().y;
    SceneObject& npc = PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), at, LookRotation(-ahead));
    // A reference to the live status, so the health read after the shot is the current one.
    const HitEntity& man = *npc.Find<Enemy::BaseNPC>()->StatusNpc;
    AdvanceSeconds(0.6);
    TapFire(0.05);
    ASSERT_LT(man.Health.Current, man.Health.Max) << "the bullet found him";
    EXPECT_GT(Alive(*blood), 0);
    // Compared on the ground plane, because the wound may be at any height on his body.
    EXPECT_LT(Distance(Flat(blood->GetTransform().Position()), Flat(npc.GetTransform().Position())), 0.8f)
        << "the spray starts on him";
    EXPECT_EQ(Alive(*sparks), 0) << "flesh gives no sparks";
    Snapshot("Blood");
}

TEST_F(HitEffects, AShotIntoAWallThrowsSparksAndNoBlood) {
    const Ref<BloodHitEffect> blood = BloodHitEffect::Instance();
    const Ref<SparksSFX> sparks = SparksSFX::Instance();
    ASSERT_TRUE(blood && sparks);
    PlaceWall(7);
    AdvanceSeconds(0.5);
    // Counted just before the tap: exactly one round must go, so neither an empty gun nor a burst
    // passes.
    const int loaded = Gun().AmmoInCartridgeCount();
    TapFire(0.05);
    ASSERT_EQ(Gun().AmmoInCartridgeCount(), loaded - 1) << "the shot went";
    EXPECT_GT(Alive(*sparks), 5);
    // The wall is measured along the ground and this distance in space, so the tolerance takes up
    // the slope of the shot as well as the wall's thickness.
    EXPECT_NEAR(Distance(camera->GetTransform().Position(), sparks->GetTransform().Position()), 7, 1.5f)
        << "on the wall's face";
    EXPECT_EQ(Alive(*blood), 0);
    Snapshot("Sparks");
}

TEST_F(HitEffects, AShotIntoTheHarbourSplashesWhereItMeetsTheWater) {
    // The port's container yard, whose camera volume marks it, lies on the harbour.
    const Ref<SceneObject> yard = FindObject("Container yard camera", Inactive::Include);
    ASSERT_TRUE(yard);
    const std::optional<Vec3> sea = SeaNear(yard->GetTransform().Position(), 240);
    ASSERT_TRUE(sea) << "the harbour lies by the port";
    // Stand on the shore a few metres back from the water, facing out to sea.
    const Vec3 toSea = Normalized(Flat(*sea - yard->GetTransform().Position()));
    Vec3 stand = *sea;
    // Walks inland in half-metre steps to the first dry ground more than 0.3 m above the water,
    // then one metre further. If that ground is 3 m back, he stands 4 m from the sea point.
    // Without any within 40 m, `stand` stays at the sea point.
    for (float back = 0; back < 40; back += 0.5f) {
        const Vec3 probe = *sea - toSea * back;
        const auto ground =
            Physics::Raycast(probe + Vec3(0, 30, 0), -Axis::Up, 60, {Layer::Water, Layer::Terrain, Layer::Default});
        if (ground && ground->Collider->GetObject().Layer() != Layer::Water &&
            ground->Point.y > Content::City::WaterLevel + 0.3f) {
            stand = ground->Point - toSea * 1.0f;
            break;
        }
    }
    player->GetTransform().SetPose(stand + Vec3(0, 0.1f, 0), LookRotation(toSea));
    AdvanceSeconds(1.5);
    Look({0, -300});  // down at the water

    const Ref<WaterSpraySFX> spray = WaterSpraySFX::Instance();
    ASSERT_TRUE(spray);
    TapFire(0.25);
    EXPECT_GT(Alive(*spray), 10);
    // The ray could also reach the bed, so the height shows that the splash was put where the shot
    // crossed the surface.
    EXPECT_NEAR(spray->GetTransform().Position().y, Content::City::WaterLevel, 0.05f) << "on the surface";
    EXPECT_EQ(Alive(*SparksSFX::Instance()), 0) << "the sea bed below gives no sparks";
    Snapshot("Splash");
}

TEST_F(HitEffects, AHurtHeroSeesARedRimThatFadesWithinASecond) {
    const Ref<BloodScreenSplash> splash = BloodScreenSplash::Instance();
    ASSERT_TRUE(splash && splash->Look);
    EXPECT_FALSE(splash->Look->IsEnabled());

    player->OnHit(DamageType::Bullet, nullptr, 10, HeroAt() + Vec3(0, 1.2f, 0), Axis::Forward);
    AdvanceFrames(1);
    EXPECT_TRUE(splash->Look->IsEnabled());
    EXPECT_GT(splash->Look->Parameters.at("uSplash").w, 0.4f);
    // Samples close to a corner, about 29 pixels in and 22 along the other side at this size,
    // where the rim should be strongest.
    const Color rim = Harness::Picture::Draw(960, 540).AtViewport(0.03f, 0.04f);
    Snapshot("Hurt");
    // Red is held against green and not against a fixed level, so the check does not hang on how
    // bright the scene is there.
    EXPECT_GT(rim.R, rim.G * 1.5f) << "the edge of the picture turned red";

    AdvanceSeconds(1.1);
    EXPECT_FALSE(splash->Look->IsEnabled()) << "gone again";
}

using HeroEffects = FightScene;

TEST_F(HeroEffects, WindStreaksRunWhileTheHeroSuperFliesAndStopWithTheFlightOrWhenHeIsSwitched) {
    const Ref<SceneObject> holder = FindObject(player->GetObject().Name() + "/FlyParticles", Inactive::Include);
    ASSERT_TRUE(holder);
    const ParticleSystem& wind = *holder->Find<ParticleSystem>();
    AnimationController& motor = *PlayerManager::Instance()->AnimationController;
    EXPECT_FALSE(wind.IsPlaying()) << "on foot";

    motor.StartSuperFlyEvent.Raise();
    EXPECT_TRUE(wind.IsPlaying());
    motor.StopSuperFlyEvent.Raise();
    EXPECT_FALSE(wind.IsPlaying());
    for (Signal<>* change : {&player->PlayerDisableEvent, &player->PlayerEnableEvent}) {
        // The flight is started anew in each pass and its stop signal is not raised, so only the
        // switch itself can end the streaks.
        motor.StartSuperFlyEvent.Raise();
        change->Raise();
        EXPECT_FALSE(wind.IsPlaying());
    }
}

}  // namespace
}  // namespace Game::Scenarios
