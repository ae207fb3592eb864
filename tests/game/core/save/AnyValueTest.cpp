/*
 * Checks the rules by which a stored value of one type is read as another. Conversions to plain
 * types run through a table that compares results as text, with a failed conversion shown as a
 * word; enumerations are tested apart because they accept no other type.
 */
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/core/save/AnyValue.h"

namespace Game::Save {
namespace {

enum class Relations { Friendly, Neutral, Hostile };
// This name ties the enumeration to stored text: an EnumValue converts to Relations when it
// carries this type name and the name of a member.
constexpr std::string_view StoredTypeName(Relations) {
    return "Game.Factions.Relations";
}

enum class Faction { NoneFaction, Player };
constexpr std::string_view StoredTypeName(Faction) {
    return "Game.Factions.Faction";
}

// Turns a result or a ConversionError into text so that one table can hold both. An exception of
// another type is not caught and fails the test.
template <class T>
std::string Converted(const AnyValue& value) {
    try {
        return fmt::format("{}", To<T>(value));
    } catch (const ConversionError&) {
        return "error";
    }
}

TEST(To, ConvertsAsTheStoredValuesNeed) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Range is checked after
    // rounding: 2147483647.4 still fits an int, while 2147483647.6 rounds one past the largest. A
    // finite 1e300 is too big for a float, but an infinity passes through. Relations::Hostile has
    // the number 2, whereas an EnumValue holds just names and cannot become an int.
    const struct {
        std::string Got;
        std::string_view Expected;
    } cases[] = {
        {Converted<int>(2.5), "2"},
        {Converted<int>(-0.5f), "0"},
        {Converted<int>(3.5), "4"},
        {Converted<int>(std::numeric_limits<double>::quiet_NaN()), "error"},
        {Converted<int>(2147483647.4), "2147483647"},
        {Converted<int>(2147483647.6), "error"},
        {Converted<int>(std::int64_t{1} << 31), "error"},
        {Converted<std::uint8_t>(-1), "error"},
        {Converted<std::int64_t>(9.3e18), "error"},
        {Converted<int>("+5"), "5"},
        {Converted<int>("5.0"), "error"},
        {Converted<int>(true), "1"},
        {Converted<bool>(0.0), "false"},
        {Converted<bool>(-3), "true"},
        {Converted<bool>(" True "), "true"},
        {Converted<bool>("yes"), "error"},
        {Converted<bool>(std::numeric_limits<float>::quiet_NaN()), "error"},
        {Converted<double>(0.7f), "0.699999988079071"},
        {Converted<float>(0.699999988079071), "0.7"},
        {Converted<float>(1e300), "error"},
        {Converted<float>(-infinity), "-inf"},
        {Converted<float>("1e5"), "100000"},
        {Converted<double>("Infinity"), "inf"},
        {Converted<std::string>(true), "True"},
        {Converted<std::string>(0.1f), "0.1"},
        {Converted<std::string>(1e-5), "1E-05"},
        {Converted<std::string>(AnyValue()), ""},
        {Converted<int>(AnyValue()), "error"},
        {Converted<int>(Relations::Hostile), "2"},
        {Converted<std::string>(Relations::Hostile), "Hostile"},
        {Converted<int>(AnyValue(EnumValue{"Game.Factions.Relations", "Hostile"})), "error"},
    };
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST(To, AnEnumerationTakesOnlyItsOwnMembers) {
    EXPECT_EQ(To<Relations>(AnyValue(EnumValue{"Game.Factions.Relations", "Neutral"})), Relations::Neutral);
    EXPECT_EQ(To<Relations>(Relations::Hostile), Relations::Hostile);
    // Faction::Player and Relations::Neutral share the number 1, so matching by number alone would
    // wrongly accept this. A bare 1 is refused as well.
    EXPECT_THROW(To<Relations>(Faction::Player), ConversionError);
    EXPECT_THROW(To<Relations>(1), ConversionError);
    EXPECT_THROW(To<Relations>(AnyValue(EnumValue{"Game.Factions.Relations", "Enemy"})), ConversionError);
}

}  // namespace
}  // namespace Game::Save
