/*
 * Checks how game values are written to the preference store as typed text and what comes back
 * when that text is absent, damaged or of another type. Values go in through BaseProfile, or as
 * raw text to imitate damage, and are then read through one of several families of calls that
 * differ in how they treat failure: storing a default, logging, throwing or returning nothing.
 * Arrays are built on single values, as a count key plus numbered element keys, and the resets
 * delete chosen keys. Saved results are checked through a second store opened on the same folder,
 * so a change that stayed in memory would be noticed.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "game/core/save/BaseProfile.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::Optional;

// A record with a map and a fixed array, the two container kinds the tests need. Its fields are
// written in the order StoredType lists them, with the type name last.
struct Loadout {
    Engine::OrderedMap<std::string, int> Weapons;
    std::array<int, 3> ActiveSuperpowers{};

    static const Save::RecordType& StoredType() {
        return Save::DescribeRecord<Loadout>("Game.Shop.Loadout", Save::Field("Weapons", &Loadout::Weapons),
                                             Save::Field("ActiveSuperpowers", &Loadout::ActiveSuperpowers));
    }
    // Needed because the tests compare whole loadouts read back from the store.
    bool operator==(const Loadout&) const = default;
};

// A second record type, used as the wrong type for a stored Loadout and for records held by shared
// pointer.
struct Dialog {
    std::string DialogName;

    static const Save::RecordType& StoredType() {
        return Save::DescribeRecord<Dialog>("Game.DialogSystem.Dialog", Save::Field("DialogName", &Dialog::DialogName));
    }
};

class BaseProfileTest : public Harness::WorldTest {
protected:
    static Engine::PreferenceStore& Store() { return Engine::Preferences::Store(); }

    /// What another program would find in the store, which shows that it was saved.
    std::string SavedText(std::string_view name) const {
        return Engine::PreferenceStore(DataFolder()).GetText(BaseProfile::Key(name), "(absent)");
    }

    // Writes raw text past BaseProfile's serializing and makes no Save call, so text that must
    // stay untouched is checked through Store() and not SavedText.
    static void Put(std::string_view name, std::string_view text) { Store().SetText(BaseProfile::Key(name), text); }
};

TEST_F(BaseProfileTest, StoresValuesAsTheirTextAndSavesAtOnce) {
    // A plain value is wrapped in $content beside its type name, while a record, as in the last
    // case, has its members at the top level.
    BaseProfile::StoreValue(5, "MainVehicle");
    EXPECT_EQ(SavedText("MainVehicle"), R"({"$content":5,"$type":"System.Int32"})");
    BaseProfile::StoreValue("abc", "Name");
    EXPECT_EQ(SavedText("Name"), R"({"$content":"abc","$type":"System.String"})");
    BaseProfile::StoreValue(Loadout{.Weapons = {{"WeaponSlot0", 12}}, .ActiveSuperpowers = {1, 0, 0}}, "Loadout");
    EXPECT_EQ(SavedText("Loadout"),
              R"({"Weapons":{"WeaponSlot0":12},"ActiveSuperpowers":[1,0,0],"$type":"Game.Shop.Loadout"})");
}

TEST_F(BaseProfileTest, VolumesAreStoredAsTheirOwnTypesAndReadBackAsFloats) {
    // Sound is widened to a Double before storing, so its text shows 0.699999988079071, while
    // music stays a Single and shows 0.7. Both must come back as exactly 0.7f.
    BaseProfile::SetSoundVolume(0.7f);
    BaseProfile::SetMusicVolume(0.7f);
    EXPECT_EQ(SavedText("SoundVolume"), R"({"$content":0.699999988079071,"$type":"System.Double"})");
    EXPECT_EQ(SavedText("MusicVolume"), R"({"$content":0.7,"$type":"System.Single"})");
    Restart();
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.7f);
    EXPECT_EQ(BaseProfile::MusicVolume(), 0.7f);
    // This read has a side effect: SkipTraining was never set, so reading it stores its default,
    // which the next line finds on disk.
    EXPECT_FALSE(BaseProfile::SkipTraining());
    EXPECT_EQ(SavedText("SkipTraining"), R"({"$content":false,"$type":"System.Boolean"})");
}

TEST_F(BaseProfileTest, ResolvingConvertsOrStoresTheDefault) {
    EXPECT_EQ(BaseProfile::ResolveValue("Absent", 0), 0);
    EXPECT_EQ(SavedText("Absent"), R"({"$content":0,"$type":"System.Int32"})");

    // Readable values convert with halves going to the even neighbour: 2.5 gives 2, 3.5 gives 4
    // and -2.5 gives -2. Both spellings of three billion exceed the largest int, 2147483647, and
    // so count as unreadable. The default -1 also marks those rows, so a new row must not hold a
    // value that really reads as -1.
    const struct {
        std::string_view Stored;
        int Read;
    } cases[] = {
        {R"({"$content":2.5,"$type":"System.Double"})", 2},
        {R"({"$content":3.5,"$type":"System.Double"})", 4},
        {R"({"$content":-2.5,"$type":"System.Single"})", -2},
        {R"({"$content":true,"$type":"System.Boolean"})", 1},
        {R"({"$content":" 12 ","$type":"System.String"})", 12},
        {R"({"$content":7,"$type":"System.Int64"})", 7},
        {"9", 9},
        // Each of these reads as the default, which is then stored.
        {R"({"$content":NaN,"$type":"System.Double"})", -1},
        {R"({"$content":3E+09,"$type":"System.Double"})", -1},
        {R"({"$content":3000000000,"$type":"System.Int64"})", -1},
        {R"({"$content":"12a","$type":"System.String"})", -1},
        {R"({"$content":"Rain","$type":"Game.Weather"})", -1},
        {R"({"$content":1,"$typ)", -1},
        {"", -1},
        {"null", -1},
    };
    for (const auto& [stored, read] : cases) {
        Put("Value", stored);
        EXPECT_EQ(BaseProfile::ResolveValue("Value", -1), read) << stored;
        // A value that converts keeps its stored text and type, so reading a Double as an int does
        // not rewrite it. Text that cannot be read is overwritten with the default.
        const std::string after = read == -1 ? R"({"$content":-1,"$type":"System.Int32"})" : std::string(stored);
        EXPECT_EQ(Store().GetText(BaseProfile::Key("Value")), after) << stored;
    }

    BaseProfile::StoreValue(7, "Int");
    EXPECT_EQ(BaseProfile::ResolveValue("Int", 0.0f), 7.0f);
    EXPECT_EQ(BaseProfile::ResolveValue<std::string>("Int", ""), "7");
    EXPECT_TRUE(BaseProfile::ResolveValue("Int", false));
}

TEST_F(BaseProfileTest, ARecordOfAnotherTypeReachesTheCaller) {
    const Loadout loadout{.Weapons = {{"WeaponSlot2", 5}}, .ActiveSuperpowers = {0, 4, 0}};
    BaseProfile::StoreValue(loadout, "Loadout");
    EXPECT_EQ(BaseProfile::ResolveValue("Loadout", Loadout{}), loadout);
    // A record of the wrong type is not treated as damage: the call throws instead of storing the
    // default, so the loadout is still intact for the last read.
    EXPECT_THROW(BaseProfile::ResolveValue("Loadout", Dialog{}), Save::StoredTypeError);
    EXPECT_THROW(BaseProfile::ResolveValue("Loadout", 0), Save::StoredTypeError);
    EXPECT_EQ(BaseProfile::ResolveValue("Loadout", Loadout{}), loadout);

    // A primitive cannot be a record: the default replaces it.
    BaseProfile::StoreValue(3, "Loadout");
    EXPECT_EQ(BaseProfile::ResolveValue("Loadout", loadout), loadout);
    // This read supplies no default, so it proves that the line before stored the loadout over the
    // 3.
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<Loadout>("Loadout"), loadout);
}

// LoadValue and LoadArray catch the type error that ResolveValue lets through, and log it with the
// key. With a default, the default is stored in place of the bad value; without one, the result is
// empty and the stored text stays.
TEST_F(BaseProfileTest, TheGamesOwnReadsTakeAValueOfAnotherTypeAsUnreadableAndNameIt) {
    const Loadout loadout{.Weapons = {{"WeaponSlot2", 5}}, .ActiveSuperpowers = {0, 4, 0}};
    const std::string record = MerrovanSerializier::JSONSerialize(loadout);
    const std::string four = R"({"$content":4,"$type":"System.Int32"})";

    // Where a number belongs, a record is replaced by the default as any unreadable value is, and named.
    Put("Level", record);
    EXPECT_EQ(BaseProfile::LoadValue("Level", 4), 4);
    EXPECT_EQ(SavedText("Level"), four);
    EXPECT_THAT(TakeErrors(), ElementsAre("BaseProfile: Error loading value with key = v1_3_Level: A stored "
                                          "Game.Shop.Loadout cannot be read as System.Int32"));
    // The last text claims Int32 but holds a string, so it is damaged even though the string reads
    // as 7. The same string under System.String would convert.
    for (const std::string_view damaged :
         {"", "{", R"({"$content":"seven","$type":"System.String"})", R"({"$content":"7","$type":"System.Int32"})"}) {
        Put("Level", damaged);
        EXPECT_EQ(BaseProfile::LoadValue("Level", 4), 4) << damaged;
        EXPECT_EQ(SavedText("Level"), four) << damaged;
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the rest are replaced as quietly as the store replaces them";
    Put("Level", R"({"$content":7,"$type":"System.Int64"})");
    EXPECT_EQ(BaseProfile::LoadValue("Level", 4), 7);

    // Where a record belongs, another record, or its own with a member of another type, is none; nothing is stored.
    const std::string dialog = R"({"DialogName":"--","$type":"Game.DialogSystem.Dialog"})";
    const std::string badMember = R"({"Weapons":"seven","ActiveSuperpowers":[0,4,0],"$type":"Game.Shop.Loadout"})";
    // Both texts give no value, but they differ in the log: the other record type is named, while
    // the bad member passes silently, hence the single error expected after the loop.
    for (const std::string& damaged : {dialog, badMember}) {
        Put("Loadout", damaged);
        EXPECT_EQ(BaseProfile::LoadValue<Loadout>("Loadout"), std::nullopt) << damaged;
        EXPECT_EQ(Store().GetText(BaseProfile::Key("Loadout")), damaged);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("v1_3_Loadout: A stored Game.DialogSystem.Dialog")));
    BaseProfile::StoreValue(loadout, "Loadout");
    EXPECT_THAT(BaseProfile::LoadValue<Loadout>("Loadout"), Optional(loadout));

    // In an array, an element of another type reads as zero and is named.
    BaseProfile::StoreArray(std::vector<int>{4, 5, 6}, "Bought");
    Put("Bought0", record);
    Put("Bought1", R"({"$content":"seven","$type":"System.String"})");
    // The failed elements keep their places as zeros, so the 6 stays at index 2. Unlike the single
    // value above, an unconvertible string is logged here too.
    EXPECT_THAT(BaseProfile::LoadArray<int>("Bought"), Optional(ElementsAre(0, 0, 6)));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("v1_3_Bought0: "), testing::HasSubstr("v1_3_Bought1: ")));

    // A count of another type is the store's own damage: every array operation reads it as 0, a new game's included.
    BaseProfile::StoreArray(std::vector<int>{301}, "BoughtItemsKeys");
    BaseProfile::StoreValue(3, "Health");
    // The reset has to read this count to know which elements to delete. An exception here would
    // stop it halfway, so the bad count must read as 0 and let the later deletions run.
    Put("BoughtItemsKeysLength", record);
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_EQ(SavedText("BoughtItemsKeysLength"), R"({"$content":0,"$type":"System.Int32"})");
    EXPECT_EQ(SavedText("Health"), "(absent)") << "the reset went on";
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("v1_3_BoughtItemsKeysLength: ")));
}

TEST_F(BaseProfileTest, ResolvingWithoutDefaultStoresNothing) {
    // An absent key gives the type's zero value, or a null pointer for a shared record, and logs
    // an error. No key is created, unlike with ResolveValue.
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int>("Missing"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("BaseProfile: Error loading value with key = v1_3_Missing"));
    EXPECT_FALSE(BaseProfile::HasKey("Missing"));
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::shared_ptr<Dialog>>("Missing"), nullptr);
    // Drops the error logged for the missing dialog, which is not under test.
    TakeErrors();

    BaseProfile::StoreValue("abc", "Text");
    // Only absence gives zero here: a value that is present but cannot convert throws.
    EXPECT_THROW(BaseProfile::ResolveValueWitoutDefault<int>("Text"), Save::ConversionError);
    BaseProfile::StoreValue(std::make_shared<Dialog>(Dialog{"--"}), "Dialog");
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::shared_ptr<Dialog>>("Dialog")->DialogName, "--");
}

// GetValue has no fallback. An absent key, a stored null and text that cannot be parsed all raise
// the same exception, while a readable value of the wrong size raises a ConversionError: 1 << 40
// fits 64 bits but not an int.
TEST_F(BaseProfileTest, GettingAnAbsentOrNullValueThrows) {
    EXPECT_THROW(BaseProfile::GetValue<int>("Missing"), BaseProfile::NullValueStoredExeption);
    Put("Null", "null");
    EXPECT_THROW(BaseProfile::GetValue<std::int64_t>("Null"), BaseProfile::NullValueStoredExeption);
    Put("Broken", "{");
    EXPECT_THROW(BaseProfile::GetValue<int>("Broken"), BaseProfile::NullValueStoredExeption);
    BaseProfile::StoreValue(std::int64_t{1} << 40, "Long");
    EXPECT_EQ(BaseProfile::GetValue<std::int64_t>("Long"), std::int64_t{1} << 40);
    EXPECT_THROW(BaseProfile::GetValue<int>("Long"), Save::ConversionError);
    EXPECT_FALSE(BaseProfile::HasKey("Missing"));
}

TEST_F(BaseProfileTest, ArraysKeepACountAndOneKeyPerElement) {
    BaseProfile::StoreArray(std::vector<int>{1, 2, 3}, "Bought");
    // Storing a shorter array rewrites the count and the elements it has, and leaves the old tail
    // behind. Bought2 still exists, but the count of 1 keeps it from being read.
    BaseProfile::StoreArray(std::vector<int>{9}, "Bought");
    EXPECT_EQ(SavedText("BoughtLength"), R"({"$content":1,"$type":"System.Int32"})");
    EXPECT_EQ(SavedText("Bought0"), R"({"$content":9,"$type":"System.Int32"})");
    EXPECT_TRUE(BaseProfile::HasKey("Bought2"));
    EXPECT_THAT(BaseProfile::ResolveArray<int>("Bought"), Optional(ElementsAre(9)));

    BaseProfile::StoreArray(std::vector<float>{}, "Empty");
    // An array of count zero reads as no value and not as an empty vector, so callers see empty
    // and never stored alike.
    EXPECT_EQ(BaseProfile::ResolveArray<float>("Empty"), std::nullopt);
    EXPECT_EQ(SavedText("EmptyLength"), R"({"$content":0,"$type":"System.Int32"})");

    // Appending needs no array to exist: the first call starts one at index 0, and the second adds
    // at index 1.
    BaseProfile::StoreLastElementOfArray(std::string("first"), "Trainings");
    BaseProfile::StoreLastElementOfArray(std::string("second"), "Trainings");
    EXPECT_THAT(BaseProfile::ResolveArray<std::string>("Trainings"), Optional(ElementsAre("first", "second")));

    // A negative count reads as no array, and the append then starts again from index 0, leaving
    // one element.
    BaseProfile::StoreValue(-4, "NegativeLength");
    EXPECT_EQ(BaseProfile::ResolveArray<int>("Negative"), std::nullopt);
    BaseProfile::StoreLastElementOfArray(true, "Negative");
    EXPECT_THAT(BaseProfile::ResolveArray<bool>("Negative"), Optional(ElementsAre(true)));
}

TEST_F(BaseProfileTest, AMissingElementReadsAsZeroAndAnAbsurdCountIsBounded) {
    BaseProfile::StoreArray(std::vector<int>{4, 5, 6}, "Values");
    // The count still says 3, so the gap is read as 0 and logged, and the element after it keeps
    // its index.
    BaseProfile::ClearValue("Values1");
    EXPECT_THAT(BaseProfile::ResolveArray<int>("Values"), Optional(ElementsAre(4, 0, 6)));
    EXPECT_THAT(TakeErrors(), ElementsAre("BaseProfile: Error loading value with key = v1_3_Values1"));

    BaseProfile::StoreValue(2000000000, "HugeLength");
    const auto huge = BaseProfile::ResolveArray<int>("Huge");
    ASSERT_TRUE(huge.has_value());
    // The result can be no longer than the number of entries in the store, which keeps a damaged
    // count of two billion from causing a huge allocation.
    EXPECT_LE(huge->size(), Store().Count());
    // The elements this count promises were never stored, so the errors from reading them are
    // discarded.
    TakeErrors();
}

TEST_F(BaseProfileTest, ClearingAnArrayDeletesItsElementsAndSavesACountOfZero) {
    BaseProfile::StoreArray(std::vector<int>{1, 2}, "Bought");
    // The count key remains with a value of 0, and is not deleted with the elements.
    BaseProfile::ClearArray("Bought");
    EXPECT_EQ(SavedText("Bought0"), "(absent)");
    EXPECT_EQ(SavedText("Bought1"), "(absent)");
    EXPECT_EQ(SavedText("BoughtLength"), R"({"$content":0,"$type":"System.Int32"})");

    BaseProfile::ClearArray("Never");
    EXPECT_EQ(SavedText("NeverLength"), R"({"$content":0,"$type":"System.Int32"})");
    const std::size_t count = Store().Count();
    // The first clear of an unknown array adds its count key; a second finds it there and adds
    // nothing.
    BaseProfile::ClearArray("Never");
    EXPECT_EQ(Store().Count(), count);
}

TEST_F(BaseProfileTest, DeletionsAreSavedAtOnce) {
    BaseProfile::StoreValue(1, "Gone");
    // This key is written straight to the store under its plain name, without BaseProfile::Key, to
    // show that ClearProfile empties the whole store and not just the profile's own keys.
    Store().SetInt("Money", 100);
    Store().Save();
    BaseProfile::ClearValue("Gone");
    EXPECT_EQ(SavedText("Gone"), "(absent)");
    // Clearing also reaches the disk at once: the freshly opened store is empty with no Save call
    // by the test.
    BaseProfile::ClearProfile();
    EXPECT_EQ(Engine::PreferenceStore(DataFolder()).Count(), 0u);
}

// Fills the store with a sample of settings, stats, arrays, records and totals, resets once, then
// sorts the keys into kept and gone. Changing what a new game deletes means updating these two
// lists.
TEST_F(BaseProfileTest, ANewGameKeepsTheSystemSettingsAndTheLifetimeTotals) {
    BaseProfile::SetSoundVolume(0.5f);
    BaseProfile::SetMusicVolume(0.25f);
    BaseProfile::StoreValue(8, "QualityLevel");
    for (const char* name : {"Health", "none", "SpecialStat3", "Glock", "SuperKick", "QwestStatus", "QwestArrow"}) {
        BaseProfile::StoreValue(3, name);
    }
    BaseProfile::SetSkipTraining(true);
    for (const char* name : {"CompletedTrainingsArray", "BoughtItemsKeys", "GemsBoughtItemsKeys",
                             "PlayerRelationsFactions", "PlayerRelationsValues"}) {
        BaseProfile::StoreArray(std::vector<int>{5, 6}, name);
    }
    // This array outlives the reset although its companion BoughtItemsKeys is cleared, so it is
    // stored apart from the arrays that must vanish.
    BaseProfile::StoreArray(std::vector<int>{1}, "BoughtItemsValues");
    BaseProfile::StoreValue(Loadout{}, "Loadout");
    BaseProfile::StoreValue(500, "MoneyPlayerInfo");
    BaseProfile::StoreValue(12, "LvLPlayerInfo");
    BaseProfile::StoreValue(40, "AllReceivedGemsPlayerInfo");
    BaseProfile::StoreValue(900, "TotalSpentMoneyPlayerInfo");
    BaseProfile::StoreValue(1, "MissionsData");
    Store().SetInt("Money", 500);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();

    for (const char* kept : {"SoundVolume", "MusicVolume", "QualityLevel", "BoughtItemsValues0",
                             "AllReceivedGemsPlayerInfo", "TotalSpentMoneyPlayerInfo", "MissionsData"}) {
        EXPECT_NE(SavedText(kept), "(absent)") << kept;
    }
    for (const char* gone :
         {"Health", "none", "SpecialStat3", "Glock", "SuperKick", "QwestStatus", "QwestArrow", "SkipTraining",
          "Loadout", "MoneyPlayerInfo", "LvLPlayerInfo", "BoughtItemsKeys0", "GemsBoughtItemsKeys1",
          "PlayerRelationsFactions0", "PlayerRelationsValues1", "CompletedTrainingsArray0"}) {
        EXPECT_EQ(SavedText(gone), "(absent)") << gone;
    }
    // GemsPlayerInfo was never stored by this test, so the 40 comes from the reset, which sets the
    // gems to the total ever received.
    EXPECT_EQ(BaseProfile::ResolveValue("GemsPlayerInfo", 0), 40);
    // The default of -1 tells a stored count of 0 from a missing key, which would read as -1.
    EXPECT_EQ(BaseProfile::ResolveValue("BoughtItemsKeysLength", -1), 0);
    // The plain cash key, which the next start reads, follows the reset onto the disk: left at 500 it would hand the
    // old cash back.
    EXPECT_EQ(Engine::PreferenceStore(DataFolder()).GetInt("Money", -1), 0);
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.5f);
}

// This reset clears stats and the loadout as a new game does, but leaves the money, which the new
// game deletes. The default of 0 in the last check would expose a deleted key.
TEST_F(BaseProfileTest, ResettingAtTheLastLevelKeepsThePlayerInfo) {
    BaseProfile::StoreValue(500, "MoneyPlayerInfo");
    BaseProfile::StoreValue(3, "Stamina");
    BaseProfile::StoreValue(Loadout{}, "Loadout");
    BaseProfile::ClearBaseDataAtlastLevel();
    EXPECT_EQ(SavedText("Stamina"), "(absent)");
    EXPECT_EQ(SavedText("Loadout"), "(absent)");
    EXPECT_EQ(BaseProfile::ResolveValue("MoneyPlayerInfo", 0), 500);
}

}  // namespace
}  // namespace Game
