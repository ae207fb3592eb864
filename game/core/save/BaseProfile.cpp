/*
 * Reaches the preferences for the header's templates and carries out the resets. A read takes its
 * text from ReadText and lets IsPrimitive choose how it is converted; a write ends in WriteText,
 * which also saves. Array loops take their bounds from StoredCount. The two progress resets open a
 * SaveGroup before they call DeleteProgress, so that their changes are saved together.
 */
#include "game/core/save/BaseProfile.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/character/stats/StatsList.h"
#include "game/core/save/SystemSettingsList.h"
#include "game/economy/loadout/PlayerStoreProfile.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/missions/quests/QwestProfileList.h"
#include "game/missions/tutorial/TrainingManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/weapons/WeaponNameList.h"

namespace Game {

namespace {

// Shared by the getter, the setter and DeleteProgress, so that a reset deletes the very key the
// setter writes.
constexpr std::string_view SkipTrainingKey = "SkipTraining";

Engine::PreferenceStore& Store() {
    return Engine::Preferences::Store();
}

std::string NameOf(SystemSettingsList setting) {
    return Engine::NameOf(setting);
}

// Member names serve as keys here, so renaming a member puts a value stored under its old name out
// of DeleteProgress's reach.
template <class Enum>
void AppendMemberNames(std::vector<std::string>& names) {
    for (const auto& member : Engine::MembersOf<Enum>()) names.emplace_back(member.Name);
}

}  // namespace

BaseProfile::SaveGroup::SaveGroup() : group(Store()) {}

bool BaseProfile::IsPrimitive(const Engine::JsonValue& json) {
    const auto isScalar = [](const Engine::JsonValue& value) {
        return value.IsBool() || value.IsNumber() || value.IsText();
    };
    // A bare 5 counts, and so does an object with a text "$type" and a "$content" of 5. A record,
    // or a "$content" that is an array, goes to the serializer instead.
    if (isScalar(json)) return true;
    const Engine::JsonValue* type = json.Find("$type");
    const Engine::JsonValue* content = json.Find("$content");
    return type && type->IsText() && content && isScalar(*content);
}

std::string BaseProfile::ReadText(std::string_view name) {
    return Store().GetText(Key(name));
}

void BaseProfile::WriteText(std::string_view name, const std::string& text) {
    Store().SetText(Key(name), text);
    Store().Save();
}

void BaseProfile::LogUnreadable(std::string_view name) {
    Engine::Log::Error("BaseProfile: Error loading value with key = {}", Key(name));
}

void BaseProfile::LogUnreadable(std::string_view name, std::string_view reason) {
    Engine::Log::Error("BaseProfile: Error loading value with key = {}: {}", Key(name), reason);
}

int BaseProfile::StoredCount(std::string_view name) {
    const int count = LoadValue(LengthKey(name), 0);
    // With 40 preferences a stored count of 500 becomes 40, and -3 becomes 0, so a damaged count
    // cannot make callers reserve or loop without bound. An absent count has just been stored as 0
    // by LoadValue.
    return std::clamp(count, 0, static_cast<int>(Store().Count()));
}

void BaseProfile::ClearArray(std::string_view name) {
    const SaveGroup together;
    const int count = StoredCount(name);
    if (count == 0) return;
    for (int i = 0; i < count; ++i) Store().Delete(Key(ElementKey(name, i)));
    // Storing the count also saves the store, which covers the deletions above.
    StoreValue(0, LengthKey(name));
}

void BaseProfile::ClearValue(std::string_view name) {
    Store().Delete(Key(name));
    Store().Save();
}

bool BaseProfile::HasKey(std::string_view name) {
    return Store().Has(Key(name));
}

void BaseProfile::ClearProfile() {
    Store().DeleteAll();
    Store().Save();
}

void BaseProfile::DeleteProgress() {
    std::vector<std::string> names;
    AppendMemberNames<StatsList>(names);
    AppendMemberNames<Shop::WeaponNameList>(names);
    AppendMemberNames<GlobalComponent::Qwest::QwestProfileList>(names);
    names.emplace_back(SkipTrainingKey);
    for (const std::string& name : names) Store().Delete(Key(name));
    Store().Save();

    GlobalComponent::Training::TrainingManager::ClearCompletedTrainingsInfo();
    Shop::ShopManager::ClearBI(false);
    PlayerStoreProfile::ClearLoadout();
    Factions::FactionsManager::ClearPlayerRelations();
}

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    const SaveGroup together;
    DeleteProgress();
    Character::PlayerInfoManager::ClearPlayerInfo();
}

void BaseProfile::ClearBaseDataAtlastLevel() {
    const SaveGroup together;
    DeleteProgress();
}

float BaseProfile::SoundVolume() {
    // The literal 1.0 makes LoadValue read a double, the type SetSoundVolume stores; change both
    // together.
    return static_cast<float>(LoadValue(NameOf(SystemSettingsList::SoundVolume), 1.0));
}

void BaseProfile::SetSoundVolume(float volume) {
    StoreValue(static_cast<double>(volume), NameOf(SystemSettingsList::SoundVolume));
}

float BaseProfile::MusicVolume() {
    return LoadValue(NameOf(SystemSettingsList::MusicVolume), 1.0f);
}

void BaseProfile::SetMusicVolume(float volume) {
    StoreValue(volume, NameOf(SystemSettingsList::MusicVolume));
}

bool BaseProfile::SkipTraining() {
    return LoadValue(SkipTrainingKey, false);
}

void BaseProfile::SetSkipTraining(bool skip) {
    StoreValue(skip, SkipTrainingKey);
}

}  // namespace Game
