/*
 * Checks how a list of defence values per damage kind is read, written and combined under a lower
 * and an upper limit. With builds the lists by filling the fields directly, so a test can hold
 * values or doubled kinds that SetValue would not have produced. The tests then read back through
 * GetValue, which makes the limits and the choice among doubled entries visible.
 */
#include <gmock/gmock.h>

#include "game/character/damage/Defence.h"

namespace Game {
namespace {

Defence With(std::initializer_list<Defence::DefencePrimitive> entries, float minLimit = 0, float maxLimit = 1) {
    Defence defence;
    defence.MinLimit = minLimit;
    defence.MaxLimit = maxLimit;
    defence.defencePrimitives = entries;
    return defence;
}

TEST(Defence, WritesAreClampedIntoTheLimitsAndAbsentKindsReadAsZero) {
    Defence defence;
    EXPECT_EQ(defence.GetValue(DamageType::Bullet), 0);
    defence.SetValue(DamageType::Bullet, 1.7f);
    EXPECT_EQ(defence.GetValue(DamageType::Bullet), 1);
    defence.SetValue(DamageType::Bullet, -0.3f);
    EXPECT_EQ(defence.GetValue(DamageType::Bullet), 0);
    EXPECT_EQ(defence.defencePrimitives.size(), 1u);
}

TEST(Defence, ADoubledKindIsReadFromTheLaterEntryAndWrittenToTheEarlier) {
    Defence defence = With({{DamageType::Bullet, 0.2f}, {DamageType::Bullet, 0.6f}});
    EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Bullet), 0.6f);
    defence.SetValue(DamageType::Bullet, 0.9f);
    EXPECT_FLOAT_EQ(defence.defencePrimitives[0].DefenceMultiplier, 0.9f);
    EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Bullet), 0.6f);

    // Combining with a list that holds a kind twice uses the value read from it, once.
    const Defence doubledKind = With({{DamageType::Bullet, 0.2f}, {DamageType::Bullet, 0.3f}}, 0, 0.5f);
    // The value read from the doubled list is 0.3, the later entry: 0.3 * 0.5 = 0.15, 0.5 + 0.3 =
    // 0.8 and 0.5 - 0.3 = 0.2. Counting both entries would add 0.5 instead.
    const Defence base = With({{DamageType::Bullet, 0.5f}});
    EXPECT_FLOAT_EQ((doubledKind * 0.5f).GetValue(DamageType::Bullet), 0.15f);
    EXPECT_FLOAT_EQ((base + doubledKind).GetValue(DamageType::Bullet), 0.8f);
    EXPECT_FLOAT_EQ((base - doubledKind).GetValue(DamageType::Bullet), 0.2f);
}

TEST(Defence, SetTakesTheSourcesLimitsBeforeItsValuesAndKeepsKindsItLacks) {
    Defence defence = With({{DamageType::Energy, 0.3f}});
    // Under the old upper limit of 1 the 1.5 would be cut, so the limits have to arrive first.
    defence.Set(With({{DamageType::Bullet, 1.5f}}, 0, 2));
    EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Bullet), 1.5f);
    EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Energy), 0.3f);
    defence.SetValue(DamageType::Explosion, 3);
    EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Explosion), 2);
}

TEST(Defence, OperatorsBuildNewListsClampedIntoTheCombinedLimits) {
    const Defence a = With({{DamageType::Bullet, 0.7f}, {DamageType::Energy, 0.2f}});
    const Defence b = With({{DamageType::Bullet, 0.6f}}, 0, 0.5f);

    const Defence sum = a + b;  // limits 0..1.5
    EXPECT_FLOAT_EQ(sum.MaxLimit, 1.5f);
    EXPECT_FLOAT_EQ(sum.GetValue(DamageType::Bullet), 1.3f);
    EXPECT_FLOAT_EQ(sum.GetValue(DamageType::Energy), 0.2f);

    const Defence difference = a - b;  // limits 0..0.5
    // 0.7f - 0.6f carries a rounding error that is large beside 0.1, hence the fixed tolerance.
    EXPECT_NEAR(difference.GetValue(DamageType::Bullet), 0.1f, 1e-6);

    // Scaling leaves the upper limit at 1, so 0.7 * 2 = 1.4 is cut to 1 while 0.2 * 2 = 0.4
    // passes.
    const Defence doubled = a * 2;
    EXPECT_FLOAT_EQ(doubled.GetValue(DamageType::Bullet), 1);
    EXPECT_FLOAT_EQ(doubled.GetValue(DamageType::Energy), 0.4f);
    EXPECT_FLOAT_EQ(a.GetValue(DamageType::Bullet), 0.7f);
}

}  // namespace
}  // namespace Game
