/*
 * Walks agents over small test grounds and checks where they go, what they report on the way and
 * how obstacles change the mesh under them. A test first builds a mesh with Use, then places
 * agents or obstacles, gives orders and advances frames, since planning, walking and carving
 * happen as frames run. Tests that watch for a wall or crate being crossed sample the position
 * repeatedly and test the segment between neighbouring samples.
 */
#include "tests/engine/navigation/NavigationFixture.h"

namespace Engine {
namespace {

using Harness::IsNear;

using NavAgentWalk = NavigationTest;

TEST_F(NavAgentWalk, AnAgentWalksRoundTheWallFacingWhereItGoes) {
    Use(Grounds::WalledFloor());
    NavAgent& agent = PlaceAgent({-5, 0, -5});
    const Vec3 goal{-5, 0, 5};
    ASSERT_TRUE(agent.SetDestination(goal));
    Transform& body = agent.GetTransform();
    AdvanceSeconds(1);
    // Compares the facing with the direction of travel on the ground plane; a dot product above
    // 0.9 means they differ by less than about 26 degrees.
    EXPECT_GT(Dot(body.Forward(), Normalized(Flat(agent.Velocity()))), 0.9f);

    Vec3 last = body.Position();
    bool passedOver = false;
    float farthestX = last.x;
    // The predicate records as well as decides: it joins the previous position to the present one,
    // so that a jump across the half metre wall between two samples is still noticed.
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            passedOver |= Grounds::CrossesFromAbove(last, body.Position(), Grounds::Wall);
            farthestX = std::max(farthestX, body.Position().x);
            last = body.Position();
            return Distance(body.Position(), goal) < 0.1f;
        },
        15));
    EXPECT_FALSE(passedOver);
    // The wall ends at x = 5, so going beyond that shows that the agent used the gap.
    EXPECT_GT(farthestX, Grounds::Wall.Max.x);
    EXPECT_LT(agent.RemainingDistance(), 0.1f);
}

TEST_F(NavAgentWalk, AnAgentWalkingTowardsAWallStillReachesADestinationBesideIt) {
    Use(Grounds::WalledFloor());
    NavAgent& agent = PlaceAgent({-3, 0, 8});
    const Vec3 goal{-3, 0, 1.3f};  // 0.2 m inside the edge of the clear band along the wall
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(AdvanceUntil([&] { return Distance(agent.GetTransform().Position(), goal) < 0.1f; }, 4));
}

TEST_F(NavAgentWalk, AgentsWalkingAtEachOtherStepAside) {
    Use(Grounds::Floor());
    NavAgent& east = PlaceAgent({-8, 0, 0});
    // Starts 0.1 m off the other's line, so the two do not meet in perfect symmetry.
    NavAgent& west = PlaceAgent({8, 0, 0.1f});
    ASSERT_TRUE(east.SetDestination({8, 0, 0}));
    ASSERT_TRUE(west.SetDestination({-8, 0, 0}));
    float closest = Infinity;
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            // Keeps the smallest distance of the whole walk, because the agents are far apart
            // again by the time both arrive.
            closest = std::min(closest, Distance(east.GetTransform().Position(), west.GetTransform().Position()));
            return Distance(east.GetTransform().Position(), {8, 0, 0}) < 0.2f &&
                   Distance(west.GetTransform().Position(), {-8, 0, 0}) < 0.2f;
        },
        12));
    EXPECT_GT(closest, 0.6f);  // two radii of 0.4, give or take a little squeezing
}

TEST_F(NavAgentWalk, AnAgentWalksRoundAnObstaclePutInItsWay) {
    Use(Grounds::Floor());
    NavAgent& agent = PlaceAgent({-8, 0, 0});
    const Vec3 goal{8, 0, 0};
    ASSERT_TRUE(agent.SetDestination(goal));
    AdvanceSeconds(1);
    // The crate reaches from x = -1 to 1 and z = -3 to 3. The agent must still be well short of
    // it, or the test would not show a walk already under way being turned aside.
    ASSERT_LT(agent.GetTransform().Position().x, -3);
    const Bounds crate = Bounds::Around({0, 0.75f, 0}, {2, 1.5f, 6});
    PlaceObstacle(crate.Center(), crate.Size());

    Transform& body = agent.GetTransform();
    Vec3 last = body.Position();
    bool passedOver = false;
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            passedOver |= Grounds::CrossesFromAbove(last, body.Position(), crate);
            last = body.Position();
            return Distance(body.Position(), goal) < 0.1f;
        },
        15));
    EXPECT_FALSE(passedOver);
}

TEST_F(NavAgentWalk, RemainingDistanceIsZeroWithoutAPath) {
    Use(Grounds::WalledFloor());
    NavAgent& agent = PlaceAgent({-5, 0, -5});
    EXPECT_FALSE(agent.HasPath());
    // Zero stands for no path as well as for arrival, and also for a path still pending, as below.
    // Code that waits for an agent to arrive must therefore look at HasPath and IsPathPending too.
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Invalid);

    ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
    EXPECT_TRUE(agent.IsPathPending());
    EXPECT_EQ(agent.RemainingDistance(), 0);  // planned with the next agent step
    AdvanceFrames(1);
    NavPath direct;
    // Plans the same trip without the agent, to have a length to compare with; the tolerance
    // leaves room for what the agent may have walked in its first frame.
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0, -5}, {-5, 0, 5}, direct));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_NEAR(agent.RemainingDistance(), direct.Length(), 0.3f);

    // A destination far from the mesh is refused, and the agent keeps its path.
    EXPECT_FALSE(agent.SetDestination({40, 0, 0}));
    EXPECT_TRUE(agent.HasPath());

    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    // Without a path the steering target falls back to the agent's own position, so that the
    // direction towards it is zero and not a leftover corner.
    EXPECT_EQ(agent.SteeringTarget(), agent.Position());
    EXPECT_EQ(agent.DesiredVelocity(), Vec3());
}

TEST_F(NavAgentWalk, APlanningAgentFollowsItsObjectAndOffersTheWayToGo) {
    Use(Grounds::WalledFloor());
    NavAgent& agent = PlaceAgent({-5, 0, -5});
    // The agent still plans and works out a velocity, but leaves the transform to others; hence
    // the exact comparison of the position after ten frames.
    agent.MovesObject = false;
    const Vec3 goal{-5, 0, 5};
    ASSERT_TRUE(agent.SetDestination(goal));
    AdvanceFrames(10);
    Transform& body = agent.GetTransform();
    EXPECT_EQ(body.Position(), Vec3(-5, 0, -5));
    EXPECT_GT(agent.SteeringTarget().x, Grounds::Wall.Max.x);  // the wall's far end
    const Vec3 desired = agent.DesiredVelocity();
    EXPECT_NEAR(Length(desired), agent.Speed, 0.3f);
    EXPECT_GT(Dot(Normalized(desired), Normalized(agent.SteeringTarget() - body.Position())), 0.9f);

    // Something else moves the object, here by the agent's advice, and the agent keeps up.
    Vec3 last = body.Position();
    bool passedOver = false;
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            // Turns the advised velocity into one frame's move, at 60 frames per second a sixtieth
            // of it.
            body.Move(agent.DesiredVelocity() * float(1 / FramesPerSecond));
            passedOver |= Grounds::CrossesFromAbove(last, body.Position(), Grounds::Wall);
            last = body.Position();
            return Distance(body.Position(), goal) < 0.2f;
        },
        15));
    EXPECT_FALSE(passedOver);
    // The last move was made by the predicate, so one more frame gives the agent the chance to
    // catch up with its object.
    AdvanceFrames(1);
    EXPECT_THAT(agent.Position(), IsNear(body.Position(), 0.06f));
}

TEST_F(NavAgentWalk, AStoppedAgentWaitsAndAStoppingDistanceLeavesItShort) {
    Use(Grounds::Floor());
    NavAgent& agent = PlaceAgent({-8, 0, 0});
    agent.StoppingDistance = 3;
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    AdvanceSeconds(1);
    agent.SetStopped(true);
    // Gives the agent a second to come to rest before its position is noted; whatever it moves
    // after that counts as drift.
    AdvanceSeconds(1);
    const Vec3 held = agent.GetTransform().Position();
    AdvanceSeconds(1);
    EXPECT_THAT(agent.GetTransform().Position(), IsNear(held, 0.01f));
    EXPECT_TRUE(agent.HasPath());

    agent.SetStopped(false);
    AdvanceSeconds(8);
    // The goal is at x = 8 and the stopping distance is 3, so the agent should rest near x = 5.
    EXPECT_NEAR(agent.GetTransform().Position().x, 8 - 3, 0.6f);
    EXPECT_LT(Length(agent.Velocity()), 0.05f);
}

TEST_F(NavAgentWalk, AgentsWalkAlikeAtAnyFrameRateAndStandStillInAPausedGame) {
    Use(Grounds::Floor());
    std::vector<float> reached;
    for (double rate : {20.0, 60.0, 144.0}) {
        FramesPerSecond = rate;
        NavAgent& agent = PlaceAgent({-8, 0, 0});
        ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
        AdvanceSeconds(2);
        reached.push_back(agent.GetTransform().Position().x);
        Destroy(agent.GetObject());
        // Runs a frame after Destroy so that the old agent is gone before the next one is placed
        // on the same spot, where the two would push each other aside.
        AdvanceFrames(1);
    }
    EXPECT_NEAR(reached[0], reached[1], 0.1f);
    EXPECT_NEAR(reached[2], reached[1], 0.1f);

    FramesPerSecond = 60;
    NavAgent& agent = PlaceAgent({-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    AdvanceSeconds(0.5);
    // With a scale of zero frames still run but game time stands still, so the position must stay
    // exactly the same, not just close.
    Time::SetScale(0);
    const Vec3 paused = agent.GetTransform().Position();
    AdvanceSeconds(1);
    EXPECT_EQ(agent.GetTransform().Position(), paused);
    Time::SetScale(1);
    AdvanceSeconds(0.5);
    EXPECT_GT(agent.GetTransform().Position().x, paused.x + 1);
}

TEST_F(NavAgentWalk, AnAgentChasingADestinationThatCreepsAlongKeepsUp) {
    Use(Grounds::WalledFloor());
    NavAgent& chaser = PlaceAgent({-5, 0, -5});
    Vec3 quarry{6, 0, -8};
    bool alwaysHadPath = true;
    // 360 frames of 1.5 / 60 m move the quarry 9 m, from z = -8 to z = 1, which takes it past the
    // wall's line at x = 6, just beyond the wall's end.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        quarry.z = std::min(quarry.z + 1.5f / 60, 8.0f);  // walks round the wall's end and on
        ASSERT_TRUE(chaser.SetDestination(quarry));
        AdvanceFrames(1);
        // Giving a new destination in each frame must not leave the agent without a path while it
        // plans again. The first frame is let off because there is no earlier path to keep.
        alwaysHadPath &= frame == 0 || chaser.HasPath();
    }
    EXPECT_TRUE(alwaysHadPath);
    EXPECT_LT(Distance(chaser.GetTransform().Position(), quarry), 1);
}

TEST_F(NavAgentWalk, AnAgentCarriedOffOrWarpedPlansAgainFromWhereItIs) {
    Use(Grounds::WalledFloor());
    NavAgent& agent = PlaceAgent({-5, 0, -5});
    const Vec3 goal{-5, 0, 5};
    ASSERT_TRUE(agent.SetDestination(goal));
    AdvanceFrames(5);
    Transform& body = agent.GetTransform();
    body.SetPosition({-5, 0, 8});  // lifted over the wall
    AdvanceFrames(1);
    EXPECT_THAT(agent.Position(), IsNear({-5, 0, 8}, 0.1f));
    // From z = 8 to the goal at z = 5 is 3 m, while the old way round the wall was over 20 m, so a
    // short distance proves that the path was planned anew.
    EXPECT_LT(agent.RemainingDistance(), 3.5f);
    EXPECT_TRUE(AdvanceUntil([&] { return Distance(body.Position(), goal) < 0.1f; }, 3));

    // The point lies half a metre above the floor, and the agent is set down on the mesh below it.
    EXPECT_TRUE(agent.Warp({9, 0.5f, -9}));
    EXPECT_THAT(body.Position(), IsNear({9, 0, -9}, 0.1f));
    AdvanceFrames(1);
    // The destination outlives the warp: from (9, -9) to (-5, 5) is about 19.8 m even in a
    // straight line.
    EXPECT_GT(agent.RemainingDistance(), 14);
    EXPECT_FALSE(agent.Warp({40, 0, 0}));
    EXPECT_THAT(body.Position(), IsNear({9, 0, -9}, 0.1f));
}

TEST_F(NavAgentWalk, AnAgentFollowsAPathPlannedBefore) {
    Use(Grounds::WalledFloor());
    NavAgent& agent = PlaceAgent({-5, 0, -5});
    NavPath path;
    ASSERT_TRUE(agent.CalculatePath({-5, 0, 5}, path));
    // Calculating a path fills in the caller's object without making the agent follow it; that
    // takes SetPath, which needs no planning and so leaves nothing pending.
    EXPECT_FALSE(agent.HasPath());
    ASSERT_TRUE(agent.SetPath(path));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.IsPathPending());
    // Corner 0 is the start of the path, so the first one to steer for is corner 1.
    EXPECT_THAT(agent.SteeringTarget(), IsNear(path.Corners()[1], 0.01f));
    EXPECT_NEAR(agent.RemainingDistance(), path.Length(), 0.05f);
    const NavPathSample ahead = agent.SampleAlongPath(3);
    EXPECT_FALSE(ahead.StoppedShort);
    // The first leg to the wall's end is longer than 3 m, so the distance along the path equals
    // the straight distance.
    EXPECT_NEAR(Distance(ahead.Position, agent.Position()), 3, 0.01f);
    EXPECT_TRUE(AdvanceUntil([&] { return Distance(agent.GetTransform().Position(), {-5, 0, 5}) < 0.1f; }, 15));
}

using NavObstacleCarving = NavigationTest;

TEST_F(NavObstacleCarving, AnObstacleInTheGapCutsThePathUntilItIsDisabled) {
    Use(Grounds::WalledFloor());
    // Spans x = 4.75 to 10.25, from inside the wall's end at 5 to beyond the floor's edge at 10,
    // so that no gap is left on either side.
    NavObstacle& gate = PlaceObstacle({7.5f, 1, 0}, {5.5f, 2, 1});
    AdvanceFrames(2);
    EXPECT_TRUE(gate.IsCarved());
    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    // CalculatePath returns true for a partial path too, so the status has to be checked to know
    // whether the goal can be reached.
    EXPECT_EQ(path.Status(), NavPathStatus::Partial);

    gate.SetEnabled(false);
    AdvanceFrames(2);
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Complete);

    // Moved elsewhere, it carves there instead.
    gate.GetTransform().SetPosition({7.5f, 1, 6});
    gate.SetEnabled(true);
    AdvanceFrames(2);
    EXPECT_FALSE(Navigation::IsOnMesh({7.5f, 0, 6}));
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Complete);
    // This time it moves while enabled: the hole at z = 6 must close and a new one open at z = 0.
    gate.GetTransform().SetPosition({7.5f, 1, 0});
    AdvanceFrames(2);
    EXPECT_TRUE(Navigation::IsOnMesh({7.5f, 0, 6}));
    EXPECT_FALSE(Navigation::IsOnMesh({7.5f, 0, 0}));
}

TEST_F(NavObstacleCarving, ATurnedObstacleCarvesItsTurnedBox) {
    Use(Grounds::Floor());
    // Covers 4 m either way along x but a quarter metre along z. The quarter turn about y swaps
    // the two, and with them the answers for the two probe points.
    NavObstacle& plank = PlaceObstacle({0, 1, 0}, {8, 2, 0.5f});
    AdvanceFrames(2);
    EXPECT_FALSE(Navigation::IsOnMesh({3, 0, 0}));
    EXPECT_TRUE(Navigation::IsOnMesh({0, 0, 3}));
    plank.GetTransform().SetEulerAngles({0, 90, 0});
    AdvanceFrames(2);
    EXPECT_TRUE(Navigation::IsOnMesh({3, 0, 0}));
    EXPECT_FALSE(Navigation::IsOnMesh({0, 0, 3}));
}

TEST_F(NavObstacleCarving, AnObstacleTooLargeToCarveWholeIsReported) {
    NavGeometry ground;
    ground.AddFloor({{-40, -40}, {40, 40}}, 0);
    Use(ground);
    PlaceObstacle({0, 1, 0}, {3, 2, 3});
    PlaceObstacle({0, 1, 0}, {40, 2, 40});
    AdvanceFrames(1);
    // Exactly one warning is expected, so the 3 m obstacle must raise none.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("carves only 8")));
}

}  // namespace
}  // namespace Engine
