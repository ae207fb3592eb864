#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/character/powers/Cloak.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

/// A cape hung from a bare pair of shoulders facing +z, which the test carries about.
class CloakCloth : public Harness::WorldTest {
protected:
    CloakCloth() {
        SceneObject& shoulders = SceneObject::Create("Shoulders");
        shoulders.GetTransform().SetPosition(Vec3(0, 10, 0));
        cloak = &shoulders.Add<Cloak>();
        cloak->Breeze = Vec3(0);
        AdvanceFrames(1);
    }

    Transform& Shoulders() { return cloak->GetTransform(); }
    Vec3 Top() const { return cloak->Points()[cloak->At(cloak->Columns / 2, 0)]; }
    Vec3 Hem() const { return cloak->Points()[cloak->At(cloak->Columns / 2, cloak->Rows - 1)]; }

    /// Carries the shoulders along at that velocity, a frame at a time.
    void Move(Vec3 velocity, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Shoulders().SetPosition(Shoulders().Position() + velocity / 60.0f);
            AdvanceFrames(1);
        }
    }

    /// Carries the shoulders along for two seconds, and says how far on average over the second the hem hung behind
    /// them (-z) and below them, as the air ripples it.
    Vec2 Trail(Vec3 velocity) {
        Move(velocity, 1);
        Vec2 sum(0);
        for (int frame = 0; frame < 60; ++frame) {
            Move(velocity, 1.0 / 60);
            sum += Vec2(Top().z - Hem().z, Top().y - Hem().y);
        }
        return sum / 60.0f;
    }

    Cloak* cloak = nullptr;
};

TEST_F(CloakCloth, HangsStillStreamsBehindAsItGoesFasterAndBillowsUpInAFall) {
    Move(Vec3(0), 2);
    EXPECT_NEAR(Hem().y, Top().y - cloak->Drop, 0.05f) << "at rest it hangs its full length";
    EXPECT_LT(Length(Flat(Hem() - Top())), 0.1f) << "straight down";

    // Running and then flying along +z, the hem trails out behind (-z) and rises towards the shoulders' height.
    struct Case {
        float speed, leastBehind, mostDrop;
    };
    float lastDrop = cloak->Drop;
    for (const Case& c : {Case{6, 0.35f, 0.9f}, Case{12, 0.6f, 0.75f}, Case{30, 0.85f, 0.4f}}) {
        const Vec2 trail = Trail({0, 0, c.speed});
        const float behind = trail.x, drop = trail.y;
        EXPECT_GT(behind, c.leastBehind) << c.speed;
        EXPECT_LT(drop, c.mostDrop) << c.speed;
        EXPECT_LT(drop, lastDrop) << "faster, higher: " << c.speed;
        lastDrop = drop;
        for (const Vec3& point : cloak->Points()) {
            ASSERT_LT(Length(point - Top()), cloak->Drop * 1.1f) << "the cloth never stretches far: " << c.speed;
        }
    }

    // Falling fast, the air from below lifts the cape up over the shoulders.
    Move({0, -15, 0}, 1.5);
    EXPECT_GT(Hem().y, Top().y) << "it billows up";
}

TEST_F(CloakCloth, FallsOverTheBodyNotThroughIt) {
    // A back from just below the shoulders down past the hem, reaching behind the line the cloth would hang on.
    SceneObject& back = Shoulders().GetObject().AddChild("Back");
    cloak->Colliders = {{back.GetTransform(), back.GetTransform(), {0, -0.2f, 0.05f}, {0, -1.3f, 0.05f}, 0.12f}};
    cloak->Settle();
    // Going backwards as fast as he flies that way blows the cloth against the back; forwards lifts it off, and it
    // falls back onto it.
    for (const float speed : {0.0f, -5.0f, 6.0f, 0.0f}) {
        for (int frame = 0; frame < 60; ++frame) {
            Move({0, 0, speed}, 1.0 / 60);
            for (int row = 1; row < cloak->Rows; ++row) {
                const Vec3 local = cloak->Points()[cloak->At(cloak->Columns / 2, row)] - Shoulders().Position();
                const Vec3 axis(0, std::clamp(local.y, -1.3f, -0.2f), 0.05f);
                ASSERT_LT(local.z, 0.05f) << "the middle went through the back, row " << row << " at " << speed;
                ASSERT_GT(Length(local - axis), 0.11f)
                    << "the middle went into the back, row " << row << " at " << speed;
            }
        }
    }
    EXPECT_LT(Hem().z, Top().z - 0.06f) << "at rest it drapes down the back";
}

TEST_F(CloakCloth, IsBlownAboutBehindTheShouldersButNeverRoundInFrontOfThem) {
    // Going backwards, and pulled up fast along a rope, the air would throw it forwards over his head.
    for (const Vec3& velocity : {Vec3(0, 0, -8), Vec3(0, 15, 0), Vec3(0, 0, -8)}) {
        for (int frame = 0; frame < 60; ++frame) {
            Move(velocity, 1.0 / 60);
            for (const Vec3& point : cloak->Points()) {
                ASSERT_LT(point.z - Shoulders().Position().z, cloak->Wrap + 0.05f) << "moving at " << velocity.z;
            }
        }
    }
}

TEST_F(CloakCloth, StoppedShortAfterAFastLiftItSwingsOnButDoesNotWhipUpOverTheShoulders) {
    // Carried two metres up in a fifth of a second, as over a ledge, and held there.
    Move(Vec3(0), 1);
    Move({0, 10, 0}, 0.2);
    float highest = -1e9f;
    for (int frame = 0; frame < 90; ++frame) {
        Move(Vec3(0), 1.0 / 60);
        highest = std::max(highest, Hem().y - Top().y);
    }
    EXPECT_LT(highest, -0.2f) << "the hem stays below the shoulders";
    Move(Vec3(0), 1);
    EXPECT_NEAR(Hem().y, Top().y - cloak->Drop, 0.1f) << "and it soon hangs again";
}

TEST_F(CloakCloth, LiesOnTheGroundAndFallsAgainstAWallInsteadOfPassingThroughThem) {
    cloak->Surfaces = {0};
    const auto slab = [](const char* name, Vec3 centre, Vec3 size) -> SceneObject& {
        SceneObject& made = SceneObject::Create(name);
        made.GetTransform().SetPosition(centre);
        made.Add<BoxCollider>().SetSize(size);
        return made;
    };
    // Crouched over the ground, with less room below the shoulders than the cape is long.
    SceneObject& ground = slab("Ground", {0, 9, 0}, {20, 1, 20});
    const float floor = 9.5f;
    Move(Vec3(0), 2);
    float lowest = 1e9f;
    for (const Vec3& point : cloak->Points()) {
        ASSERT_GT(point.y, floor) << "no point sinks into the ground";
        lowest = std::min(lowest, point.y);
    }
    EXPECT_LT(lowest, floor + 0.05f) << "it lies on it";
    DestroyNow(ground);

    // Backed up against a wall, a wind from the front blows the cloth onto it.
    slab("Wall", {0, 10, -0.75f}, {20, 20, 1});
    const float face = -0.25f;
    cloak->Breeze = {0, 0, -4};
    Move(Vec3(0), 2);
    float farthest = 1e9f;
    for (const Vec3& point : cloak->Points()) {
        ASSERT_GT(point.z, face) << "no point goes into the wall";
        farthest = std::min(farthest, point.z);
    }
    EXPECT_LT(farthest, face + 0.05f) << "it is pressed to it";
}

TEST_F(CloakCloth, OnABodyItHangsFromTheShouldersWhereTheyAreDrawnAndMovesAsEvenlyAsThey) {
    // A body that flies along +z at 12 m/s, drawn 60 times a second between physics steps that come 50 times.
    Physics::SetGravity(Vec3(0));
    SceneObject& flyer = SceneObject::Create("Flyer");
    flyer.GetTransform().SetPosition(Vec3(0, 20, 0));
    flyer.Add<SphereCollider>().SetRadius(0.3f);
    RigidBody& body = flyer.Add<RigidBody>();
    SceneObject& shoulders = flyer.AddChild("Shoulders", {0, 1.5f, 0});
    Cloak& cape = shoulders.Add<Cloak>();
    cape.Breeze = Vec3(0);
    AdvanceFrames(1);
    body.SetVelocity({0, 0, 12});
    AdvanceSeconds(2);

    const int hem = cape.At(cape.Columns / 2, cape.Rows - 1);
    std::vector<float> trail;  // How far the hem hangs behind the shoulders as they are drawn, frame by frame.
    for (int frame = 0; frame < 30; ++frame) {
        AdvanceFrames(1);
        const auto [at, turn] = body.DrawnPose();
        const Vec3 drawnShoulders = at + turn * Vec3(0, 1.5f, 0);
        ASSERT_LT(Length(cape.Points()[cape.At(cape.Columns / 2, 0)] - drawnShoulders), 1e-3f)
            << "the top hangs from the shoulders as drawn, frame " << frame;
        trail.push_back(-cape.Shape()->Positions[hem].z);
    }
    float most = 0;
    for (std::size_t i = 1; i < trail.size(); ++i) most = std::max(most, std::abs(trail[i] - trail[i - 1]));
    EXPECT_GT(trail.back(), 0.3f) << "it streams out behind";
    EXPECT_LT(most, 0.03f) << "and keeps there from one frame to the next, not jumping by the steps of the body";
}

TEST_F(CloakCloth, ATeleportHangsItAfreshWhereTheShouldersAreNow) {
    Move({0, 0, 10}, 1);
    Shoulders().SetPosition(Shoulders().Position() + Vec3(200, 0, 0));
    AdvanceFrames(1);
    for (const Vec3& point : cloak->Points()) {
        ASSERT_LT(Length(point - Top()), cloak->Drop * 1.1f) << "no point is left behind where the body was";
    }
    EXPECT_LT(Length(Flat(Hem() - Top())), 0.1f) << "and it hangs at rest";
}

TEST_F(CloakCloth, DrawsAnOutsideAndALiningThroughItsPoints) {
    Move({0, 0, 6}, 0.5);
    const Engine::Mesh& shape = *cloak->Shape();
    const int count = cloak->Columns * cloak->Rows;
    ASSERT_EQ(shape.VertexCount(), 2 * count);
    EXPECT_EQ(shape.TriangleCount(), 4 * (cloak->Columns - 1) * (cloak->Rows - 1));
    for (int i = 0; i < count; ++i) {
        EXPECT_THAT(Shoulders().PointToWorld(shape.Positions[i]), Harness::IsNear(cloak->Points()[i], 1e-4f));
        EXPECT_NEAR(Dot(shape.Normals[i], shape.Normals[count + i]), -1, 1e-4f) << "the lining faces the other way";
    }
}

}  // namespace
}  // namespace Game
