#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/city/CityBuilder.h"
#include "content/city/StreetPlan.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/sectors/StashManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {
namespace {

using Content::City::StreetPlan;
namespace Street = Content::City::Street;

/// A stretch of sidewalk along +x: the longest unbroken street along x with land on both sides.
struct Sidewalk {
    float FromX = 0, ToX = 0, Z = 0;
};

Sidewalk LongestSidewalk(const StreetPlan& plan) {
    Sidewalk best;
    for (int j = 1; j < plan.Rows(); ++j) {
        int first = 0;
        for (int i = 0; i <= plan.Columns(); ++i) {
            const bool goesOn = i < plan.Columns() && plan.HasArm(i, j, Content::City::Arm::East) &&
                                plan.IsLand(i, j) && plan.IsLand(i, j - 1);
            if (goesOn) continue;
            const float from = plan.Xs()[first], to = plan.Xs()[i];
            if (to - from > best.ToX - best.FromX) best = {from, to, plan.Zs()[j] - Street::WalkLine};
            first = i + 1;
        }
    }
    return best;
}

/// The real city at play on a 1920 x 1080 screen, with the hero set down at the west end of its longest sidewalk,
/// facing east along it.
class RunAcrossSectors : public Harness::WorldTest {
protected:
    RunAcrossSectors() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        camera = &*FindInScene<Camera>();
        sectors = &*SectorManager::Instance();
        stash = &*StashManager::Instance();
        street = LongestSidewalk(StreetPlan::Generate(Content::City::CitySeed));
        player->GetTransform().SetPose({street.FromX + 16, Street::KerbHeight + 0.05f, street.Z},
                                       LookRotation({1, 0, 0}));
        player->rigidbody->SetVelocity(Vec3(0));
        // The camera follows him there, and the grid's next check finds it.
        settled = AdvanceUntil([&] { return sectors->ViewerSector() == sectors->GetSector(HeroAt()); }, 5);
        AdvanceSeconds(0.5);
    }

    Vec3 HeroAt() const { return player->GetTransform().Position(); }
    float Stamina() const { return player->stats.stamina.Current; }
    /// Degrees about world up; 0 looks along +z, 90 along +x.
    float CameraYaw() const {
        const Vec3 forward = camera->GetTransform().Forward();
        return Degrees(std::atan2(forward.x, forward.z));
    }
    bool IsActive(int sector) const {
        const std::vector<int> active = sectors->GetAllActiveSectors();
        return std::ranges::find(active, sector) != active.end();
    }
    /// Every stashed object of the sector is on, or every one off.
    bool AllSwitched(int sector, bool on) const {
        return std::ranges::all_of(stash->ObjectsIn(sector),
                                   [&](const Ref<SceneObject>& object) { return object->IsActive() == on; });
    }
    /// Metres from his feet down to the ground under him, cast from above his head; NaN over no ground.
    float FeetAboveGround() const {
        const LayerMask ground{Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject};
        const auto hit = Physics::Raycast(HeroAt() + Vec3(0, 2, 0), {0, -1, 0}, 10, ground);
        return hit ? HeroAt().y - hit->Point.y : std::nanf("");
    }

    /// Turns the view with the look pad towards a point a little ahead on the sidewalk's line.
    void Steer() {
        const Vec3 at = HeroAt();
        const float wanted = Degrees(std::atan2(12.0f, street.Z - at.z));
        const float turn = std::clamp(DeltaAngle(CameraYaw(), wanted), -20.0f, 20.0f);
        if (std::abs(turn) < 0.5f) return;
        // The pad turns the view about a tenth of a degree for each pixel.
        lookFinger.x += turn * 10;
        if (std::abs(lookFinger.x - LookPadSpot.x) > 400) {
            fingers.Release(1);
            AdvanceFrames(1);
            lookFinger = LookPadSpot;
            fingers.Touch(1, lookFinger);
            AdvanceFrames(1);
            lookFinger.x += turn * 10;
        }
        fingers.Drag(1, lookFinger, 0.1);
    }

    /// Sprints while he has the breath for it, and runs while it comes back.
    void Pace() {
        const float max = player->stats.stamina.Max;
        if (sprinting && Stamina() < 0.15f * max) {
            fingers.ReleaseKey(Key::LeftShift);
            sprinting = false;
        } else if (!sprinting && Stamina() > 0.6f * max) {
            fingers.PressKey(Key::LeftShift);
            sprinting = true;
        }
    }

    static constexpr Vec2 LookPadSpot{1400, 700};

    Player* player = nullptr;
    Camera* camera = nullptr;
    SectorManager* sectors = nullptr;
    StashManager* stash = nullptr;
    Sidewalk street;
    Harness::Fingers fingers{*this};
    Vec2 lookFinger = LookPadSpot;
    bool sprinting = false;
    bool settled = false;
};

TEST_F(RunAcrossSectors, SectorsSwitchAheadOfHimAndHeNeverFallsThroughTheGround) {
    const int firstSector = sectors->GetSector(HeroAt());
    ASSERT_GT(street.ToX - street.FromX, 250) << "a street across several sectors";
    ASSERT_TRUE(settled);
    ASSERT_TRUE(AllSwitched(firstSector, true));

    fingers.Touch(1, LookPadSpot);
    fingers.PressKey(Key::W);
    int heroSector = firstSector, crossings = 0;
    std::vector<int> passed{firstSector};
    std::size_t stashedBehind = 0;
    float worstGap = 0, deepest = 0, lowest = HeroAt().y;
    const float endX = std::min(street.ToX - 16, street.FromX + 420);
    const double until = Time::Now() + 90;
    while (HeroAt().x < endX && Time::Now() < until) {
        Pace();
        Steer();
        AdvanceSeconds(0.15);
        const Vec3 at = HeroAt();
        lowest = std::min(lowest, at.y);
        const float gap = FeetAboveGround();
        ASSERT_FALSE(std::isnan(gap)) << "ground under him at x " << at.x;
        deepest = std::min(deepest, gap);
        // Away from a kerb's step, which he takes in a stride, his feet rest on the ground.
        if (std::abs(player->rigidbody->Velocity().y) < 0.3f) worstGap = std::max(worstGap, gap);

        const int sector = sectors->GetSector(at);
        if (sector != heroSector) {
            ++crossings;
            EXPECT_TRUE(IsActive(sector)) << "sector " << sector << " was active when he entered it at x " << at.x;
            EXPECT_TRUE(AllSwitched(sector, true)) << "its lights were on when he entered sector " << sector;
            heroSector = sector;
            passed.push_back(sector);
        }
        const int ahead = sectors->GetSector(at + Vec3(30, 0, 0));
        EXPECT_TRUE(IsActive(ahead)) << "30 m ahead, sector " << ahead << ", at x " << at.x;
        const int viewer = sectors->ViewerSector();
        for (int behind : passed) {
            if (sectors->DistanceInSectors(viewer, behind) < 2) continue;
            stashedBehind += stash->ObjectsIn(behind).size();
            EXPECT_FALSE(IsActive(behind));
            EXPECT_TRUE(AllSwitched(behind, false)) << "sector " << behind << " far behind is off, at x " << at.x;
        }
    }
    fingers.ReleaseKey(Key::W);
    fingers.ReleaseKey(Key::LeftShift);
    fingers.Release(1);

    EXPECT_GE(HeroAt().x, endX) << "he ran the street, not stuck at x " << HeroAt().x;
    EXPECT_NEAR(HeroAt().z, street.Z, 3) << "along the sidewalk";
    EXPECT_GE(crossings, 3);
    EXPECT_GT(stashedBehind, 0) << "city objects were switched off behind him";
    EXPECT_GT(deepest, -0.05f) << "his feet never sink into the ground";
    EXPECT_LT(worstGap, 0.06f) << "the ground is under his feet at every check";
    EXPECT_GT(lowest, -1);
}

TEST_F(RunAcrossSectors, SwimmingOutToSeaHeStopsShortOfTheGridsEdgeAndSwimsOnAlongIt) {
    const float edge = sectors->GetTransform().Position().x + sectors->SectorSize * float(sectors->SectorLineCount) / 2;
    const float z = street.Z;
    player->GetTransform().SetPose({edge - 40, Content::City::WaterLevel, z}, LookRotation({1, 0, 0}));
    player->rigidbody->SetVelocity(Vec3(0));
    ASSERT_TRUE(AdvanceUntil([&] { return player->IsSwiming; }, 3)) << "out in the open sea";
    ASSERT_TRUE(AdvanceUntil([&] { return sectors->ViewerSector() == sectors->GetSector(HeroAt()); }, 5));

    // Straight out, as far as he will go.
    fingers.PressKey(Key::W);
    AdvanceSeconds(25);
    EXPECT_GT(HeroAt().x, edge - 30) << "he swam up to the edge";
    EXPECT_LT(HeroAt().x, edge - 24) << "and no further";
    EXPECT_GE(sectors->GetSector(camera->GetTransform().Position()), 0) << "the camera behind him is over the grid";
    EXPECT_TRUE(IsActive(sectors->GetSector(HeroAt()))) << "and the sea about him is still switched on";

    // Out and to one side, he goes on along the edge.
    fingers.PressKey(Key::D);
    const float along = HeroAt().z;
    AdvanceSeconds(6);
    fingers.ReleaseKey(Key::D);
    fingers.ReleaseKey(Key::W);
    EXPECT_GT(std::abs(HeroAt().z - along), 5) << "along the edge";
    EXPECT_LT(HeroAt().x, edge - 24);
    EXPECT_TRUE(player->IsSwiming);
}

}  // namespace
}  // namespace Game
