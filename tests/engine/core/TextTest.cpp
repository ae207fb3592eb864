/*
 * Covers small text helpers: enum names, string splitting and comparison, class names, and a map
 * that keeps insertion order.
 */
#include <gmock/gmock.h>

#include "engine/core/EnumNames.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

// The gap matters: values are 0, 3 and 4, while the member list is indexed 0 to 2.
enum class Weather { Clear, Rain = 3, Fog };

struct Umbrella {};

TEST(EnumNames, ComeFromTheCompilerInOrderOfValue) {
    const auto& members = MembersOf<Weather>();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[1].Name, "Rain");
    EXPECT_EQ(members[2].Value, Weather::Fog);
    EXPECT_EQ(NameOf(Weather::Fog), "Fog");
    // A value without a member is named by its number.
    EXPECT_EQ(NameOf(static_cast<Weather>(9)), "9");
    EXPECT_EQ(ParseEnum<Weather>("Rain"), Weather::Rain);
    EXPECT_EQ(ParseEnum<Weather>("rain"), std::nullopt);
}

TEST(Text, SplitsCompareAndNameClasses) {
    EXPECT_THAT(Split("a//b", '/'), testing::ElementsAre("a", "", "b"));
    EXPECT_THAT(Split("", '/'), testing::ElementsAre(""));
    EXPECT_TRUE(EqualIgnoringCase("GamePlay", "gameplay"));
    EXPECT_FALSE(EqualIgnoringCase("GamePlay", "gameplay2"));
    // The enclosing namespaces are dropped from the name.
    EXPECT_EQ(ClassName(typeid(Umbrella)), "Umbrella");
}

TEST(OrderedMap, KeepsInsertionOrder) {
    OrderedMap<std::string, int> map;
    map["z"] = 1;
    map["a"] = 2;
    // Assigning to an existing key changes its value but not its place.
    map["z"] = 3;
    EXPECT_EQ(map.begin()->first, "z");
    EXPECT_EQ(map.at("z"), 3);
    EXPECT_TRUE(map.erase("z"));
    EXPECT_THROW(map.at("z"), std::out_of_range);
}

}  // namespace
}  // namespace Engine
