/*
 * Pins down the JSON dialect of WriteJson and ParseJson: how numbers and texts are spelled, what
 * the reader accepts beyond that, and which message each kind of bad input gives. Several tests
 * feed the writer's output back to the reader, so the two must change together. Failures arrive as
 * JsonError, which ErrorOf turns into a string for matching. Limits on text length, value count
 * and nesting are checked on both sides of their edge where that matters.
 */
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/JsonText.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Returns the message of the JsonError that parsing raises, or "no error" if it succeeds, so a
// case that wrongly parses fails with a readable mismatch. Other exception types pass through and
// fail the test.
std::string ErrorOf(std::string_view text, const JsonLimits& limits = {}) {
    try {
        ParseJson(text, limits);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonText, WritesNumbersAsTheStoredTextSpellsThem) {
    // Doubles carry at most 15 significant digits, so 0.7f widened to double ends in ...071. A
    // whole double keeps ".0", which lets it read back as a double. Exponents begin below 0.0001
    // and at 1E+15, with at least two digits. The smallest Int64 is written as a subtraction
    // because its positive part does not fit a signed literal.
    const struct {
        JsonValue Value;
        std::string_view Text;
    } cases[] = {
        {5, "5"},
        {-9223372036854775807 - 1, "-9223372036854775808"},
        {5.0, "5.0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {static_cast<double>(0.7f), "0.699999988079071"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345.0"},
        {1.5e300, "1.5E+300"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(WriteJson(value), text);
}

TEST(JsonText, EscapesTextsButOnlyQuoteAndBackslashInKeys) {
    EXPECT_EQ(WriteJson("a\"b\\c\a\b\f\n\r\t"), R"("a\"b\\c\a\b\f\n\r\t")");
    EXPECT_EQ(WriteJson(std::string("nul\0!", 5)), R"("nul\0!")");
    EXPECT_EQ(WriteJson("\x01\x7f"), "\"\x01\x7f\"");
    EXPECT_EQ(WriteJson("é€"), R"("\u00e9\u20ac")");
    // Characters above U+FFFF need a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper
    // ten bits give d83d and lower ten de00.
    EXPECT_EQ(WriteJson("\xF0\x9F\x98\x80"), R"("\ud83d\ude00")");
    EXPECT_EQ(WriteJson("bad \xC3 byte"), R"("bad \ufffd byte")");

    JsonObject object;
    // Keys follow another rule than values: the é and the line break go out unescaped.
    object.Append("say \"hi\" \\ é\n", 1);
    EXPECT_EQ(WriteJson(object), "{\"say \\\"hi\\\" \\\\ é\n\":1}");
}

TEST(JsonText, ReadsBackWhatItWrites) {
    JsonObject inner{{"z", nullptr}, {"a", JsonArray{true, false, 1, 2.5, "x"}}};
    // The "big" entry is 2^53 + 1, which no double can hold, so it would come back changed if
    // integers passed through double.
    const JsonValue document = JsonObject{
        {"text", "tab\t quote\" é € \xF0\x9F\x98\x80 " + std::string(1, '\0')},
        {"key \"with\" \\", std::move(inner)},
        {"empty", JsonObject{}},
        {"none", JsonArray{}},
        {"big", std::int64_t{9007199254740993}},
        {"small", -0.000125},
    };
    const JsonValue read = ParseJson(WriteJson(document));
    EXPECT_EQ(read, document);
    EXPECT_EQ(read.AsObject().begin()->Key, "text");
    // Fifteen digits round the largest doubles to a text just beyond them.
    for (const double largest : {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()}) {
        // The largest double, 1.7976931348623157E+308, is written as 1.79769313486232E+308,
        // slightly too big. The reader has to bring that back to the largest double, yet the next
        // step up, ending in 33, is an error in the malformed cases below.
        EXPECT_EQ(ParseJson(WriteJson(largest)).AsDouble(), largest);
    }
    // NaN never equals itself, so isnan is used in place of a comparison.
    EXPECT_TRUE(std::isnan(ParseJson("NaN").AsDouble()));
    EXPECT_EQ(ParseJson("-Infinity").AsDouble(), -std::numeric_limits<double>::infinity());
}

TEST(JsonText, TellsIntegersFromDoublesBySpelling) {
    // A point or an exponent makes a double even when the value is whole; plain digits make an
    // Int64.
    EXPECT_TRUE(ParseJson("5").IsInteger());
    EXPECT_TRUE(ParseJson("5.0").IsDouble());
    EXPECT_TRUE(ParseJson("5e0").IsDouble());
    EXPECT_TRUE(ParseJson("5E+2").IsDouble());
    EXPECT_EQ(ParseJson("-9223372036854775808").AsInteger(), std::numeric_limits<std::int64_t>::min());
}

TEST(JsonText, ReadsOrdinaryHandWrittenJson) {
    // The input starts with a UTF-8 byte order mark and mixes spaces, tabs and both line endings;
    // the reader also takes upper-case hex digits and the \/ escape.
    const JsonValue read =
        ParseJson("\xEF\xBB\xBF {\n  \"FOV\" : [ 60.5 , 20 ],\r\n\t\"On\": true ,\"u\":\"\\u00E9\\/\"\n}\n");
    EXPECT_EQ(read.Find("FOV")->AsArray()[0].AsDouble(), 60.5);
    EXPECT_EQ(read.Find("FOV")->AsArray()[1].AsInteger(), 20);
    EXPECT_TRUE(read.Find("On")->AsBool());
    EXPECT_EQ(read.Find("u")->AsText(), "é/");
}

TEST(JsonText, ARepeatedKeyKeepsItsPlaceAndTakesTheLastValue) {
    std::string text = R"({"a":1,"b":2,"a":3)";
    for (int i = 0; i < 40; ++i) text += fmt::format(R"(,"k{}":{})", i, i);
    text += R"(,"k7":"again"})";
    const JsonValue read = ParseJson(text);
    // "a", "b" and k0 to k39 make 42 entries; the second "a" and second "k7" overwrite and add
    // none.
    EXPECT_EQ(read.AsObject().size(), 42u);
    EXPECT_EQ(read.AsObject().begin()->Value, JsonValue(3));
    EXPECT_EQ(*read.Find("k7"), JsonValue("again"));
}

TEST(JsonText, MalformedInputGivesAnError) {
    // A number is gathered as one run of characters before it is converted, so "1-2" fails as a
    // whole. A point or exponent in the run selects the double message, otherwise the Int64 one.
    const struct {
        std::string_view Text;
        std::string_view Error;
    } cases[] = {
        {"", "No input"},
        {" \n\t", "No input"},
        {"1.2.3", "Bad double format with 1.2.3"},
        {"1e400", "Bad double format with 1e400"},
        {"1.79769313486233E+308", "Bad double format with 1.79769313486233E+308"},
        {"[1-2]", "Bad Int64 format with 1-2"},
        {"99999999999999999999", "Bad Int64 format with 99999999999999999999"},
        {"+5", "Bad Int64 format with +5"},
        {"-", "Bad Int64 format with -"},
        {"[1,]", "Unexpected character ']'"},
        {"[1 2]", "Expected ',' or ']'"},
        {"{\"a\" 1}", "Expected ':'"},
        {"{a:1}", "Expected a quoted key"},
        {"\"open", "ended inside a quoted text"},
        {"\"\\q\"", "Unknown escape"},
        {"\"\\u12\"", "four hexadecimal digits"},
        {"[", "text ended"},
        {"{\"a\":1", "text ended"},
        {"tru", "Unexpected character 't'"},
        {"1 2", "Unexpected text after the value"},
        {"nullx", "Unexpected text after the value"},
    };
    for (const auto& [text, error] : cases) EXPECT_THAT(ErrorOf(text), HasSubstr(error)) << text;
}

TEST(JsonText, HugeOrDeepInputGivesAnErrorNotACrash) {
    EXPECT_THAT(ErrorOf(std::string(100000, '[')), HasSubstr("More than 256 levels of nesting"));
    EXPECT_THAT(ErrorOf(std::string(300, '[') + std::string(300, ']')), HasSubstr("levels of nesting"));
    // Exactly 256 levels still parse; the 257th is refused.
    EXPECT_NO_THROW(ParseJson(std::string(256, '[') + std::string(256, ']')));
    EXPECT_THAT(ErrorOf("[1,2,3]", {.MaxTextBytes = 6}), HasSubstr("too long"));
    // Each value takes some twenty times the room of its text, so the text's length alone does not bound it.
    std::string zeros = "[0";
    // The loop makes one zero more than the limit allows, even before the array itself is counted.
    for (std::size_t i = 0; i < JsonLimits{}.MaxValues; ++i) zeros += ",0";
    EXPECT_THAT(ErrorOf(zeros + "]"), HasSubstr(fmt::format("More than {} values", JsonLimits{}.MaxValues)));
    // Containers count as values and keys do not: the object, the array, 1 and 2 make four, so a
    // limit of 3 fails and 4 passes.
    EXPECT_THAT(ErrorOf(R"({"a":[1,2]})", {.MaxValues = 3}), HasSubstr("More than 3 values"));
    EXPECT_NO_THROW(ParseJson(R"({"a":[1,2]})", {.MaxValues = 4}));
}

TEST(JsonText, LoneSurrogatesBecomeTheReplacementCharacter) {
    EXPECT_EQ(ParseJson(R"("\ud83d\ude00")").AsText(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(ParseJson(R"("\ud83dx")").AsText(), "\xEF\xBF\xBDx");
    // A low half first and a high half followed by an ordinary escape give one replacement each,
    // and the A survives. The expected text is split because A is a hex digit and would extend the
    // \xBD escape.
    EXPECT_EQ(ParseJson(R"("\ude00\ud83d\u0041")").AsText(),
              "\xEF\xBF\xBD\xEF\xBF\xBD"
              "A");
}

TEST(JsonValue, AKindMismatchIsAnError) {
    EXPECT_THROW(JsonValue("5").AsInteger(), JsonError);
    // An integer widens to double on request, but a text is never converted, and Find on a value
    // that is no object gives null.
    EXPECT_EQ(JsonValue(5).AsDouble(), 5.0);
    EXPECT_EQ(JsonValue(5).Find("a"), nullptr);
}

}  // namespace
}  // namespace Engine
