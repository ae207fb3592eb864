/*
 * Checks how a filter makes its value from the samples it stores. A new sample goes to the front
 * and pushes the others back, and the sample in the last place carries no weight.
 */
#include <gmock/gmock.h>

#include "game/camera/input/InputFilter.h"

namespace Game {
namespace {

TEST(InputFilter, WeighsTheNewestSamplesMostAndLeavesTheOldestStoredSampleOut) {
    InputFilter filter(3, 0.5f);
    filter.AddSample({100, 0});  // falls to the unweighed end after two more samples
    filter.AddSample({3, 0});
    filter.AddSample({6, 0});
    // (6 + 0.5 * 3) / 1.5
    EXPECT_FLOAT_EQ(filter.GetValue().x, 5);
    EXPECT_EQ(filter.GetSamples()[2], Vec2(100, 0));
}

TEST(InputFilter, NineIdenticalSamplesOfTenGiveThatSampleExactly) {
    InputFilter filter(10, 0.6f);
    filter.AddSample({-5, 7});
    // Nine samples fill the weighed places and push (-5, 7) into the tenth, so that not even a
    // trace of it may show.
    for (int i = 0; i < 9; ++i) filter.AddSample({0.3f, -0.7f});
    EXPECT_EQ(filter.GetValue(), Vec2(0.3f, -0.7f));
}

TEST(InputFilter, AResetFillsTheSamplesButOnlyAPositionFilterTakesTheValueAtOnce) {
    InputFilter stick(10, 0.5f);
    stick.AddSample({1, 1});
    const Vec2 before = stick.GetValue();
    stick.Reset({4, 4});
    EXPECT_EQ(stick.GetValue(), before);
    EXPECT_THAT(stick.GetSamples(), testing::Each(Vec2(4, 4)));

    PositionFilter follow(10, 0.5f);
    follow.Reset({1, 2, 3});
    EXPECT_EQ(follow.GetValue(), Vec3(1, 2, 3));
}

// The one place is also the last, so no weights are left to divide by.
TEST(InputFilter, AFilterOfOneSampleHasNothingToWeighAndStaysZero) {
    InputFilter filter(1, 0.5f);
    filter.AddSample({2, 2});
    EXPECT_EQ(filter.GetValue(), Vec2(0));
}

}  // namespace
}  // namespace Game
