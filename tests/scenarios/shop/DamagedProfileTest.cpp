// A profile that a player built, every other stored key of it damaged in one way: the game starts, he walks, the
// errors name the values, and every value that was left alone reads as it was.
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/core/JsonText.h"
#include "engine/storage/Preferences.h"
#include "game/character/player/Player.h"
#include "game/core/save/BaseProfile.h"
#include "game/economy/shop/ShopManager.h"
#include "tests/scenarios/shop/ShopScene.h"

namespace Game::Scenarios {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

/// The stored texts of the game's values, by key.
Texts StoredTexts() {
    Texts texts;
    const PreferenceStore& store = Preferences::Store();
    for (const std::string& key : store.Keys()) {
        if (key.starts_with(BaseProfile::SerializationPrefix)) texts[key] = store.GetText(key);
    }
    return texts;
}

/// The value a key belongs to: an array's count and elements are one value, and so are the two arrays of a table,
/// whose keys and values are read and written together.
std::string ValueOf(std::string key) {
    while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) key.pop_back();
    if (key.ends_with("Length")) key.resize(key.size() - 6);
    for (const auto& [second, first] :
         {std::pair{"ItemsValues", "ItemsKeys"}, std::pair{"RelationsValues", "RelationsFactions"}}) {
        if (const std::size_t at = key.find(second); at != std::string::npos)
            key.replace(at, std::strlen(second), first);
    }
    return key;
}

class DamagedProfile : public ShopScene {
protected:
    DamagedProfile() {
        // Cash, a purchase, and everything a start and a game store.
        Play();
        Character::PlayerInfoManager::SetMoney(1000);
        OpenShop();
        ChooseCategory("Weapons");
        ChooseItem("Weapons", "Pistol");
        Tap(BuyButton());
        if (Shown("SlotDialog")) Tap("SlotDialog/WeaponSlots/Close");
        CloseShop();
        cash = Money();
        Quit();
        fs::copy(DataFolder(), kept, fs::copy_options::recursive);
        // What a start rewrites of an untouched profile, such as the times it keeps, is no loss.
        Restart();
        const Texts before = StoredTexts();
        Play();
        AdvanceSeconds(1);
        for (const auto& [key, text] : StoredTexts()) {
            if (!before.contains(key) || before.at(key) != text) rewritten.insert(key);
        }
        profile = before;
    }

    ~DamagedProfile() override {
        std::error_code ignored;
        fs::remove_all(kept, ignored);
    }

    /// Back to the profile as the player left it, with no world running.
    void Reset() {
        Quit();
        for (const fs::directory_entry& file : fs::directory_iterator(DataFolder())) fs::remove(file.path());
        for (const fs::directory_entry& file : fs::directory_iterator(kept))
            fs::copy(file.path(), DataFolder() / file.path().filename());
        Restart();
    }

    fs::path kept = DataFolder().string() + "-kept";
    Texts profile;
    std::set<std::string> rewritten;
    int cash = 0;
};

/// The value of another kind that a damage puts in place of a member: a number for a text, a text for anything else,
/// and an array of a text for an array.
JsonValue OfAnotherKind(const JsonValue& value) {
    if (value.IsText()) return 7;
    if (value.IsArray()) return JsonArray{"seven"};
    return "seven";
}

TEST_F(DamagedProfile, EveryValueMissingTruncatedOfTheWrongTypeOrAbsurdStillStartsAndKeepsTheRest) {
    ASSERT_LT(cash, 1000) << "the pistol was bought";
    ASSERT_TRUE(profile.contains("v1_3_Loadout") && profile.contains("v1_3_CurrentSales"));
    // Records and dictionaries of the profile itself, to put where a value of another type was.
    const std::string loadout = profile.at("v1_3_Loadout");
    const std::string sales = profile.at("v1_3_CurrentSales");
    struct Damage {
        const char* Name;
        std::function<void(PreferenceStore&, const std::string& key, const std::string& text)> Do;
    };
    const Damage damages[] = {
        {"missing", [](PreferenceStore& store, const std::string& key, const std::string&) { store.Delete(key); }},
        {"truncated", [](PreferenceStore& store, const std::string& key,
                         const std::string& text) { store.SetText(key, text.substr(0, text.size() / 2)); }},
        {"of another primitive type",
         [](PreferenceStore& store, const std::string& key, const std::string& text) {
             // A text that is no number where a number or a flag was, and a number where a record or a text was.
             const bool number =
                 text.find("\"System.String\"") == std::string::npos && text.find("\"System.") != std::string::npos;
             store.SetText(key, number ? R"({"$content":"seven","$type":"System.String"})"
                                       : R"({"$content":7,"$type":"System.Int32"})");
         }},
        {"a record of another type",
         [&](PreferenceStore& store, const std::string& key, const std::string& text) {
             // The loadout where a number, a flag, a text or the sales were, and the sales where the loadout was.
             store.SetText(key, text == loadout ? sales : loadout);
         }},
        {"its own type with a member of another",
         [](PreferenceStore& store, const std::string& key, const std::string& text) {
             JsonValue json = ParseJson(text);
             for (JsonMember& member : json.AsObject()) {
                 if (member.Key == "$type") continue;
                 member.Value = OfAnotherKind(member.Value);
                 break;
             }
             store.SetText(key, WriteJson(json));
         }},
        {"absurd",
         [](PreferenceStore& store, const std::string& key, const std::string& text) {
             const bool real =
                 text.find("System.Double") != std::string::npos || text.find("System.Single") != std::string::npos;
             store.SetText(key, real ? R"({"$content":NaN,"$type":"System.Double"})"
                                     : R"({"$content":-2147483648,"$type":"System.Int32"})");
         }},
    };
    // Every other key in one start and the rest in the next, so that each key meets each damage, an array's elements
    // with its count left alone included.
    for (const Damage& damage : damages) {
        for (const int half : {0, 1}) {
            SCOPED_TRACE(testing::Message() << damage.Name << ", keys " << half << ", " << half + 2 << ", ...");
            Reset();
            std::set<std::string> damaged;
            int index = 0;
            for (const auto& [key, text] : profile) {
                if (index++ % 2 != half) continue;
                damage.Do(Preferences::Store(), key, text);
                damaged.insert(ValueOf(key));
            }
            ASSERT_TRUE(Preferences::Store().Save());

            Play();
            const Ref<Player> hero = FindInScene<Player>();
            ASSERT_NE(hero, nullptr) << "the scene was built";
            const Vec3 from = hero->GetTransform().Position();
            fingers->PressKey(Key::W);
            AdvanceSeconds(1.5);
            fingers->ReleaseKey(Key::W);
            EXPECT_GT(Distance(hero->GetTransform().Position(), from), 1.0f) << "he walks";
            EXPECT_EQ(Money(), cash) << "the cash of the plain key, which was left alone";
            EXPECT_FALSE(Shop::ShopManager::BoughtItemsCoins().contains(0)) << "an unreadable item is owned by nobody";
            for (const std::string& error : TakeErrors()) {
                EXPECT_THAT(error, testing::HasSubstr(BaseProfile::SerializationPrefix)) << "an error names the value";
            }
            const Texts now = StoredTexts();
            for (const auto& [key, text] : profile) {
                if (damaged.contains(ValueOf(key)) || rewritten.contains(key)) continue;
                EXPECT_EQ(now.contains(key) ? now.at(key) : "(absent)", text) << key << " was left alone";
            }
        }
    }
}

}  // namespace
}  // namespace Game::Scenarios
