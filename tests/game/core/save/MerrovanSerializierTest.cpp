/*
 * Checks the JSON text of saved values from both sides: the exact characters written, and the
 * values that come back when the text is read. The records declared here describe their fields
 * through StoredType, and the helpers Text and RoundTrip carry much of the work through
 * JSONSerialize and JSONDeserialize. Field order in a StoredType sets the member order in the
 * expected text, so the two have to change together. Further tests cover shared and cyclic
 * references, members tagged by their owner, hand-written input without types, and input or values
 * that must be refused.
 */
#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/core/save/MerrovanSerializier.h"

namespace Game {
namespace {

using Save::AnyValue;
using Save::Field;

enum class Weather { Clear, Rain, Fog };
// The parameter has no name because its type alone picks the overload; the value plays no part.
constexpr std::string_view StoredTypeName(Weather) {
    return "Game.Sky+Weather";
}

// Members other than None hold one bit each, so a value can combine them: 5 is 1 + 4 and is
// written as "Left,Back".
enum class Door { None = 0, Left = 1, Right = 2, Back = 4 };
constexpr std::string_view StoredTypeName(Door) {
    return "Game.Door";
}

}  // namespace

// A template can be specialized only in a namespace that encloses it, so the unnamed namespace is
// closed for this line and opened again after it. The line also has to come before the first use
// of IsBitFlags<Door>.
template <>
inline constexpr bool Save::IsBitFlags<Door> = true;

namespace {

struct Achievement {
    struct SaveLoadAchievmentStruct {
        bool isDone = false;
        int achiveCounter = 0;
        int achiveTarget = 0;

        // The strings are the JSON keys and need not follow the C++ names by any rule of the
        // language: renaming a member leaves the text alone, while changing a string changes the
        // stored form.
        static const Save::RecordType& StoredType() {
            return Save::DescribeRecord<SaveLoadAchievmentStruct>(
                "Achievement+SaveLoadAchievmentStruct", Field("isDone", &SaveLoadAchievmentStruct::isDone),
                Field("achiveCounter", &SaveLoadAchievmentStruct::achiveCounter),
                Field("achiveTarget", &SaveLoadAchievmentStruct::achiveTarget));
        }

        bool operator==(const SaveLoadAchievmentStruct&) const = default;
    };
};

// The virtual destructor makes the type polymorphic, which lets a dynamic_cast find a KillTask
// behind a Task pointer.
struct Task {
    virtual ~Task() = default;
    std::string Name;
    // Shared ownership lets two places hold the same task, and lets a task hold itself. A cycle of
    // this kind keeps itself alive until one link is cleared.
    std::shared_ptr<Task> NextTask;

    static const Save::RecordType& StoredType() {
        return Save::DescribeRecord<Task>("Game.Quests.Task", Field("Name", &Task::Name),
                                          Field("NextTask", &Task::NextTask));
    }
};

struct KillTask : Task {
    Weather During = Weather::Clear;
    int Count = 0;

    // Task as the second template argument names the base. The record's own fields are written
    // first and the base's after them: During, Count, Name, NextTask.
    static const Save::RecordType& StoredType() {
        return Save::DescribeRecord<KillTask, Task>("Game.Quests.KillTask", Field("During", &KillTask::During),
                                                    Field("Count", &KillTask::Count));
    }
};

// The fields already tell the reader which types to expect, so nested values go without a "$type"
// unless the object's real type differs from the declared one, as a KillTask among Tasks does.
struct Quest {
    std::string Title;
    std::vector<std::shared_ptr<Task>> Tasks;
    Engine::OrderedMap<std::string, float> Times;
    std::array<int, 3> Slots{};

    static const Save::RecordType& StoredType() {
        return Save::DescribeRecord<Quest>("Game.Quests.Quest", Field("Title", &Quest::Title),
                                           Field("Tasks", &Quest::Tasks), Field("Times", &Quest::Times),
                                           Field("Slots", &Quest::Slots));
    }
};

// Inherits Task::StoredType but has no description of its own and is not registered, so writing
// one through a Task pointer has to fail.
struct Unlisted : Task {};

template <class T>
std::string Text(const T& value) {
    return MerrovanSerializier::JSONSerialize(value);
}

// Writes and reads with the same T, so the tag in the text agrees with the type asked for. Tests
// of a mismatch call JSONDeserialize themselves.
template <class T>
T RoundTrip(const T& value) {
    return MerrovanSerializier::JSONDeserialize<T>(Text(value));
}

TEST(MerrovanSerializier, WritesTheValueTextToTheLetter) {
    // String keys become members of the JSON object itself. Int keys cannot, so that map is
    // written as a "$content" list of Key and Value pairs.
    Engine::OrderedMap<std::string, bool> flags{{"A", true}};
    Engine::OrderedMap<int, int> counts{{3, 40}};
    Achievement::SaveLoadAchievmentStruct record{.isDone = true, .achiveCounter = 3, .achiveTarget = 10};
    // Text runs for every row while the table is being built, so an exception from one row ends
    // the test before any row is compared. The float rows show the digits needed: 0.7f is written
    // as 0.7, but the same value widened to double shows its rounding as 0.699999988079071. The
    // largest float gets fifteen digits, as seven (3.402823E+38) would read back as a smaller
    // number.
    const struct {
        std::string Written;
        std::string_view Expected;
    } cases[] = {
        {Text(5), R"({"$content":5,"$type":"System.Int32"})"},
        {Text(true), R"({"$content":true,"$type":"System.Boolean"})"},
        {Text(std::int64_t{0}), R"({"$content":0,"$type":"System.Int64"})"},
        {Text(1.0f), R"({"$content":1.0,"$type":"System.Single"})"},
        {Text(0.1f), R"({"$content":0.1,"$type":"System.Single"})"},
        {Text(0.7f), R"({"$content":0.7,"$type":"System.Single"})"},
        {Text(static_cast<double>(0.7f)), R"({"$content":0.699999988079071,"$type":"System.Double"})"},
        {Text(std::numeric_limits<float>::max()), R"({"$content":3.40282346638529E+38,"$type":"System.Single"})"},
        {Text(-std::numeric_limits<float>::infinity()), R"({"$content":-Infinity,"$type":"System.Single"})"},
        {Text(1e-5), R"({"$content":1E-05,"$type":"System.Double"})"},
        {Text("abc"), R"({"$content":"abc","$type":"System.String"})"},
        {Text(Weather::Fog), R"({"$content":"Fog","$type":"Game.Sky+Weather"})"},
        {Text(static_cast<Door>(5)), R"({"$content":"Left,Back","$type":"Game.Door"})"},
        {Text(std::vector<int>{1, 2}), R"({"$content":[1,2],"$type":"System.Int32[]"})"},
        {Text(flags),
         R"({"A":true,"$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Boolean]]"})"},
        {Text(counts),
         R"({"$content":[{"Key":3,"Value":40}],"$type":"System.Collections.Generic.Dictionary`2[[System.Int32],[System.Int32]]"})"},
        {Text(record),
         R"({"isDone":true,"achiveCounter":3,"achiveTarget":10,"$type":"Achievement+SaveLoadAchievmentStruct"})"},
        {Text(std::shared_ptr<Task>()), "null"},
        {Text(Save::List<AnyValue>{"Range", 60.0f, false, 0}),
         R"({"$content":[{"$content":"Range","$type":"System.String"},{"$content":60.0,"$type":"System.Single"},)"
         R"({"$content":false,"$type":"System.Boolean"},{"$content":0,"$type":"System.Int32"}],)"
         R"("$type":"System.Collections.Generic.List`1[[System.Object]]"})"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(MerrovanSerializier, WritesASharedRecordOnceAndDerivedRecordsWithTheirType) {
    // Below, a KillTask is reached only through Task pointers, so the declared types do not lead
    // to its description; registering it first makes it known by its stored name.
    Save::Register<KillTask>();
    auto last = std::make_shared<KillTask>();
    last->Name = "Kill";
    last->During = Weather::Rain;
    last->Count = 3;
    auto first = std::make_shared<Task>();
    first->Name = "Go";
    first->NextTask = last;
    // The second task is met twice, through first->NextTask and as an element of Tasks. It gets an
    // id at the first place and a bare "$ref" at the second, while the first task, met once, has
    // no id.
    Quest quest{.Title = "Q", .Tasks = {first, last}, .Times = {{"Start", 0.25f}}, .Slots = {1, 0, 7}};
    EXPECT_EQ(Text(quest),
              R"({"Title":"Q","Tasks":[{"Name":"Go","NextTask":{"$id":"1","During":"Rain","Count":3,"Name":"Kill",)"
              R"("NextTask":null,"$type":"Game.Quests.KillTask"}},{"$ref":"1"}],"Times":{"Start":0.25},)"
              R"("Slots":[1,0,7],"$type":"Game.Quests.Quest"})");

    const Quest read = RoundTrip(quest);
    ASSERT_EQ(read.Tasks.size(), 2u);
    // Compares pointers, not contents: two equal copies would fail here.
    EXPECT_EQ(read.Tasks[0]->NextTask, read.Tasks[1]);
    const auto* kill = dynamic_cast<const KillTask*>(read.Tasks[1].get());
    // An assertion, because the lines below dereference the pointer.
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->During, Weather::Rain);
    EXPECT_EQ(kill->Count, 3);
    EXPECT_EQ(kill->Name, "Kill");
    EXPECT_EQ(read.Times.at("Start"), 0.25f);
    EXPECT_EQ(read.Slots, quest.Slots);
}

TEST(MerrovanSerializier, RestoresACycleOfReferences) {
    auto loop = std::make_shared<Task>();
    loop->Name = "again";
    loop->NextTask = loop;
    // The id is written ahead of the other members, so the reference inside NextTask can be
    // resolved while its own object is still being read.
    EXPECT_EQ(Text(loop), R"({"$id":"1","Name":"again","NextTask":{"$ref":"1"},"$type":"Game.Quests.Task"})");
    const auto read = RoundTrip(loop);
    EXPECT_EQ(read->NextTask, read);
    read->NextTask = nullptr;  // Lets the test's cycle go.
    loop->NextTask = nullptr;
}

TEST(MerrovanSerializier, ReadsBackEveryKindOfValue) {
    EXPECT_EQ(RoundTrip(-7), -7);
    // The digits of this value, 9223372036854775808, are one too large for a positive 64-bit
    // integer, so a reader that parsed them first and negated afterwards would overflow.
    EXPECT_EQ(RoundTrip(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(RoundTrip(0.7f), 0.7f);
    EXPECT_EQ(RoundTrip(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    EXPECT_EQ(RoundTrip(std::numeric_limits<float>::lowest()), std::numeric_limits<float>::lowest());
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(RoundTrip(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(RoundTrip(static_cast<float>(0.7)), 0.7f);
    // Wrapped in std::string because a bare literal would make T a char array, which a function
    // cannot return. The last four bytes are a single UTF-8 character.
    EXPECT_EQ(RoundTrip(std::string("tab\t \"q\" \\ é \xF0\x9F\x98\x80")), "tab\t \"q\" \\ é \xF0\x9F\x98\x80");
    // 6 is 2 + 4, so the text holds two names that have to be split and joined into one value
    // again.
    EXPECT_EQ(RoundTrip(static_cast<Door>(6)), static_cast<Door>(6));
    EXPECT_EQ(RoundTrip(std::vector<bool>{true, false}), (std::vector<bool>{true, false}));
    const Engine::OrderedMap<Weather, std::vector<int>> byWeather{{Weather::Fog, {1}}, {Weather::Clear, {}}};
    EXPECT_EQ(RoundTrip(byWeather), byWeather);
    const Engine::OrderedMap<int, std::string> names{{7, "seven"}, {-1, ""}};
    EXPECT_EQ(RoundTrip(names), names);
    // Puts an int beside a 64-bit integer and a double beside a float; the tag written with each
    // element is what tells them apart on reading.
    const Save::List<AnyValue> untyped{"Selection", 2, std::int64_t{3}, 0.5, 0.5f, true, Weather::Rain};
    EXPECT_EQ(RoundTrip(untyped), untyped);
}

TEST(MerrovanSerializier, WritesMembersOfDifferentTypesThatTheirOwnerTagged) {
    using Members = Engine::OrderedMap<std::string, Engine::JsonValue>;
    // Tagged turns a value into JSON that already carries its type, so one map can hold members of
    // different types. The work goes from the inside out: the list first, then the map around it,
    // then the outer map.
    Members mode{{"FOV", MerrovanSerializier::Tagged(Save::List<AnyValue>{"Range", 60.0f, 20.0f, 100.0f})}};
    const Members parameters{
        {"Default", MerrovanSerializier::Tagged(mode)},
        {"Transitions", MerrovanSerializier::Tagged(Engine::OrderedMap<std::string, float>{{"Default", 0.25f}})}};
    const std::string text = Text(parameters);
    EXPECT_EQ(
        text,
        R"({"Default":{"FOV":{"$content":[{"$content":"Range","$type":"System.String"},)"
        R"({"$content":60.0,"$type":"System.Single"},{"$content":20.0,"$type":"System.Single"},)"
        R"({"$content":100.0,"$type":"System.Single"}],"$type":"System.Collections.Generic.List`1[[System.Object]]"},)"
        R"("$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Object]]"},)"
        R"("Transitions":{"Default":0.25,)"
        R"("$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Single]]"},)"
        R"("$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Object]]"})");

    // Reading goes from the outside in. The first call leaves the members as JSON, and Read then
    // turns each one into the type its user expects.
    const auto read = MerrovanSerializier::JSONDeserialize<Members>(text);
    const auto readMode = MerrovanSerializier::Read<Members>(read.at("Default"));
    EXPECT_THAT(MerrovanSerializier::Read<Save::List<AnyValue>>(readMode.at("FOV")),
                testing::ElementsAre(AnyValue("Range"), AnyValue(60.0f), AnyValue(20.0f), AnyValue(100.0f)));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((MerrovanSerializier::Read<Engine::OrderedMap<std::string, float>>(read.at("Transitions")).at("Default")),
              0.25f);
}

TEST(MerrovanSerializier, KeysWithQuotesAndBackslashesReadBack) {
    const Engine::OrderedMap<std::string, bool> done{{"Say \"hi\"", true}, {"C:\\path", false}, {"é", true}};
    // The first 40 bytes end right after the third key, whose letter takes two bytes and is
    // written as it is, not as an escape. The cut leaves out the type tag.
    EXPECT_EQ(Text(done).substr(0, 40), R"({"Say \"hi\"":true,"C:\\path":false,"é")");
    EXPECT_EQ(RoundTrip(done), done);
}

TEST(MerrovanSerializier, ALongDictionaryTakesTimeInProportionToItsLength) {
    // A reader that compared each new key with all earlier ones would make about 5 billion
    // comparisons for a map of this length (100000 * 100000 / 2), against 100000 insertions with a
    // direct lookup.
    constexpr int Count = 100000;
    std::string byName = "{";
    std::string byNumber = "[";
    for (int i = 0; i < Count; ++i) {
        byName += fmt::format(R"({}"k{}":{})", i == 0 ? "" : ",", i, i);
        // Doubled braces are fmt's way to write one brace. Every entry can end with a comma
        // because one more entry follows the loop.
        byNumber += fmt::format(R"({{"Key":{},"Value":{}}},)", i, i);
    }
    byName += "}";
    byNumber += R"({"Key":7,"Value":-7}])";

    // The clock starts after both texts are built, so only reading is timed, and a steady clock
    // does not jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    const auto names = MerrovanSerializier::JSONDeserialize<Engine::OrderedMap<std::string, int>>(byName);
    const auto numbers = MerrovanSerializier::JSONDeserialize<Engine::OrderedMap<int, int>>(byNumber);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    ASSERT_EQ(names.size(), std::size_t{Count});
    EXPECT_EQ(names.at("k99999"), 99999);
    // A key given twice keeps its first place and takes the later value.
    ASSERT_EQ(numbers.size(), std::size_t{Count});
    // The eighth entry still has key 7, now with -7 from the end of the text.
    EXPECT_EQ(*(numbers.begin() + 7), std::pair(7, -7));
}

TEST(MerrovanSerializier, ReadsHandWrittenJsonWithoutTypes) {
    // With no "$type" the template argument supplies every type. Members may be absent, the
    // unknown member is passed over, the integer 1 is accepted as a float, and one number is
    // accepted for the three slots.
    const auto layout = MerrovanSerializier::JSONDeserialize<Engine::OrderedMap<std::string, Quest>>(R"({
        "0": { "Title": "first", "Times": { "a": 1, "b": 2.5 }, "Slots": [4] },
        "1": { "Title": "second", "Unknown": [1, 2, 3] }
    })");
    ASSERT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout.at("0").Times.at("a"), 1.0f);
    EXPECT_EQ(layout.at("0").Slots[0], 4);
    EXPECT_EQ(layout.at("1").Title, "second");
    EXPECT_EQ(MerrovanSerializier::JSONDeserialize<int>("12"), 12);
    // Called without a template argument, the reader takes the type from the tag and returns an
    // AnyValue.
    EXPECT_EQ(MerrovanSerializier::JSONDeserialize(R"({"$content":2.5,"$type":"System.Double"})"), AnyValue(2.5));
}

TEST(MerrovanSerializier, AValueOfAnotherTypeIsACastError) {
    const std::string record = Text(Achievement::SaveLoadAchievmentStruct{});
    EXPECT_THROW(MerrovanSerializier::JSONDeserialize<Quest>(record), Save::StoredTypeError);
    // The tag names the base type, and a plain Task cannot stand in for a KillTask.
    EXPECT_THROW(MerrovanSerializier::JSONDeserialize<std::shared_ptr<KillTask>>(Text(std::make_shared<Task>())),
                 Save::StoredTypeError);
    EXPECT_THROW(MerrovanSerializier::JSONDeserialize<std::vector<int>>(Text(Weather::Rain)), Save::StoredTypeError);
    // Fails while writing, since the real type behind the Task pointer has no description.
    EXPECT_THROW(Text(std::shared_ptr<Task>(std::make_shared<Unlisted>())), Save::StoredTypeError);
}

TEST(MerrovanSerializier, DamagedContentIsAnError) {
    const char* cases[] = {
        "",
        R"({"$content":"five","$type":"System.Int32"})",
        R"({"$content":3000000000,"$type":"System.Int32"})",
        R"({"$type":"System.Int32"})",
        R"({"isDone":"yes","$type":"Achievement+SaveLoadAchievmentStruct"})",
        R"({"$content":[{"Key":3}],"$type":"System.Collections.Generic.Dictionary`2[[System.Int32],[System.Int32]]"})",
    };
    for (const char* text : cases) {
        // Some rows carry another type than the one asked for and others are broken inside, so
        // either kind of error is accepted here.
        EXPECT_THROW(MerrovanSerializier::JSONDeserialize<Achievement::SaveLoadAchievmentStruct>(text), std::exception)
            << text;
    }
    // Asked for as an int, the second row has a matching tag, so the reader gets as far as the
    // content, and "five" is not a number.
    EXPECT_THROW(MerrovanSerializier::JSONDeserialize<int>(cases[1]), Engine::JsonError);
    // No object in the text has the id 9, so the reference leads nowhere.
    EXPECT_THROW(MerrovanSerializier::JSONDeserialize<std::shared_ptr<Task>>(R"({"NextTask":{"$ref":"9"}})"),
                 Engine::JsonError);
    // Only the top level's type is the caller's: a wrong type further in is damage like any other.
    EXPECT_THROW(MerrovanSerializier::JSONDeserialize<Quest>(R"({"Tasks":[{"$type":"Game.Quests.Quest"}]})"),
                 Engine::JsonError);
    // The task refers to itself before the read fails; the leak checker sees whether that cycle is let go.
    EXPECT_THROW(MerrovanSerializier::JSONDeserialize<Quest>(
                     R"({"Tasks":[{"$id":"1","NextTask":{"$ref":"1"}}],"Times":{"a":"late"}})"),
                 Engine::JsonError);
}

TEST(MerrovanSerializier, AChainTooDeepToReadBackIsNotWritten) {
    auto head = std::make_shared<Task>();
    // Each round puts a new task in front, giving 301 records nested in one another. The loop at
    // the end of the test lets them go one by one, so their destructors do not nest as deeply.
    for (int i = 0; i < 300; ++i) {
        auto previous = std::make_shared<Task>();
        previous->NextTask = head;
        head = previous;
    }
    // The failure has to come on writing, while the data is still in memory; a text that cannot be
    // read back would be noticed too late.
    EXPECT_THROW(Text(head), Engine::JsonError);
    while (head) head = std::exchange(head->NextTask, nullptr);
}

}  // namespace
}  // namespace Game
