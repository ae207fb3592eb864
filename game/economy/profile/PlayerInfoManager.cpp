#include "game/economy/profile/PlayerInfoManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/save/BaseProfile.h"
#include "game/ui/hud/UIGame.h"

namespace Game::Character {

namespace {

constexpr std::string_view MenuScene = "Menu";
constexpr std::string_view GamePlayScene = "GamePlay";

bool IsProfileScene(std::string_view scene) {
    auto same = [&](std::string_view name) {
        return std::ranges::equal(scene, name, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    };
    return same(MenuScene) || same(GamePlayScene);
}

}  // namespace

// ---- One value

PlayerInfoManager::InfoItem::InfoItem(const InfoItem& other)
    : minValue(other.minValue),
      maxValue(other.maxValue),
      vipMultipler(other.vipMultipler),
      changeToSave(other.changeToSave),
      currentValue(other.currentValue),
      lastSavedValue(other.currentValue) {}

PlayerInfoManager::InfoItem::InfoItem(int startValue, int minValue, int maxValue, float vipMultipler, int changeToSave)
    : minValue(minValue),
      maxValue(maxValue),
      vipMultipler(vipMultipler),
      changeToSave(changeToSave),
      currentValue(startValue),
      lastSavedValue(startValue) {}

void PlayerInfoManager::InfoItem::ChangeCurrentValue(long long amount, bool useVipMultipler, int vipLevel) {
    long long delta = amount;
    if (useVipMultipler) {
        // Single precision, truncated toward zero, as the bonus has always been reckoned.
        const float bonus = GetVipMult(vipLevel) * static_cast<float>(amount) / 100.0f;
        delta = static_cast<long long>(bonus + static_cast<float>(amount));
    }
    lastValueChange = static_cast<int>(
        std::clamp<long long>(delta, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const long long sum = currentValue + delta;
    currentValue = static_cast<int>(std::max<long long>(std::min<long long>(sum, maxValue), minValue));
}

// ---- The table

const std::map<PlayerInfoType, PlayerInfoManager::InfoItem>& PlayerInfoManager::ItemDefaultValues() {
    static const std::map<PlayerInfoType, InfoItem> defaults = {
        {PlayerInfoType::VipLvL, InfoItem(0, 0, VipLvLmaxValue, 1, 1)},
        {PlayerInfoType::LvL, InfoItem(StartLevel, StartLevel, LevelMaxValue, 1, 1)},
        {PlayerInfoType::Money, InfoItem(0, 0, MoneyMaxValue, MoneyVipMultipler, 1000)},
        {PlayerInfoType::Experience, InfoItem(0, 0, UniversalMaxValue, ExpVipMultipler, 1000)},
        {PlayerInfoType::TotalSpentMoney, InfoItem(0, -UniversalMaxValue, UniversalMaxValue, 0, 1000)},
    };
    return defaults;
}

std::string PlayerInfoManager::KeyOf(PlayerInfoType type) {
    return NameOf(type).append(SavedInfoSubstring);
}

// A manager found in the scene before its own creation hook has run (another service asked first in the scene's
// start) reads its values at once, so that it always answers.
Ref<PlayerInfoManager> PlayerInfoManager::Instance() {
    if (!instance) {
        instance = FindInScene<PlayerInfoManager>();
        if (instance && instance->InfoItems.empty()) instance->InitInfoDictionary();
    }
    if (!instance) SceneObject::Create("PlayerInfoManager").Add<PlayerInfoManager>();
    return instance;
}

const PlayerInfoManager::InfoItem& PlayerInfoManager::Item(PlayerInfoType type) const {
    const auto found = InfoItems.find(type);
    if (found == InfoItems.end()) throw std::logic_error("No profile value " + NameOf(type));
    return found->second;
}

PlayerInfoManager::InfoItem& PlayerInfoManager::Item(PlayerInfoType type) {
    return const_cast<InfoItem&>(std::as_const(*this).Item(type));
}

void PlayerInfoManager::InitInfoDictionary() {
    for (const auto& [type, name] : MembersOf<PlayerInfoType>()) {
        const auto preset = ItemDefaultValues().find(type);
        const InfoItem defaults = preset != ItemDefaultValues().end() ? preset->second : InfoItem();
        InfoItem& item = InfoItems.insert_or_assign(type, InfoItem(defaults)).first->second;
        const int stored = BaseProfile::LoadValue(KeyOf(type), defaults.Value());
        // In 64 bits: an absurd stored value, such as the lowest whole number, lies farther from the start than 32 do.
        item.ChangeCurrentValue(static_cast<long long>(stored) - item.Value(), false);
        // Counted as saved at the start value, so the first gain after loading saves once it reaches the step.
        item.lastSavedValue = defaults.Value();
    }
}

// ---- Changes

float PlayerInfoManager::GetVipMult(PlayerInfoType infoType) const {
    return Item(infoType).GetVipMult(GetInfoValue(PlayerInfoType::VipLvL));
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType infoType, int value) {
    Item(infoType).SetValue(value);
    CallChangeEvents(infoType);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler) {
    const int vipLevel = GetInfoValue(PlayerInfoType::VipLvL);
    Item(infoType).ChangeCurrentValue(amount, useVipMultipler, vipLevel);
    CallChangeEvents(infoType);
}

void PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType infoType, OnInfoValueChanged onValueChanged) {
    infoEvents[infoType].push_back(std::move(onValueChanged));
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType infoType) {
    MirrorCurrency(infoType, GetInfoValue(infoType));
    SaveItemInfoValue(infoType);
    const auto handlers = infoEvents.find(infoType);
    if (handlers == infoEvents.end()) return;
    const int value = GetInfoValue(infoType);
    // A copy, since a handler may subscribe another.
    const std::vector<OnInfoValueChanged> calls = handlers->second;
    for (const OnInfoValueChanged& call : calls) {
        if (call) call(value);
    }
}

// The start reads the cash, and the shop the gems, from these plain keys, so they follow every change, a loss as
// much as a gain: a key left behind would hand back spent gems or take away earned cash. They reach the disk at the
// end of the frame at the latest.
void PlayerInfoManager::MirrorCurrency(PlayerInfoType infoType, int value) {
    if (infoType == PlayerInfoType::Money) Preferences::Store().SetInt("Money", value);
    if (infoType == PlayerInfoType::Gems) Preferences::Store().SetInt("Gems", value);
}

// A loss is never saved here: it reaches the store with the next full save.
void PlayerInfoManager::SaveItemInfoValue(PlayerInfoType infoType) {
    InfoItem& item = Item(infoType);
    if (!item.AvaibleToSave()) return;
    BaseProfile::StoreValue(item.Value(), KeyOf(infoType));
    item.OnValueSave();
}

// ---- Saving

// The plain currency keys are mirrors that the next start reads money from, so they are written with the rest;
// otherwise a gain since the last pause would be lost on the way through them.
void PlayerInfoManager::SaveAllInfoValues() {
    if (instance != this) return;
    const BaseProfile::SaveGroup together;
    for (const auto& [type, item] : InfoItems) BaseProfile::StoreValue(item.Value(), KeyOf(type));
    PreferenceStore& preferences = Preferences::Store();
    preferences.SetInt("Money", GetInfoValue(PlayerInfoType::Money));
    preferences.SetInt("Gems", GetInfoValue(PlayerInfoType::Gems));
    preferences.Save();
}

void PlayerInfoManager::ClearPlayerInfo() {
    const BaseProfile::SaveGroup together;
    for (const auto& [type, name] : MembersOf<PlayerInfoType>()) {
        if (std::ranges::find(NotClearedInfo, type) == NotClearedInfo.end()) BaseProfile::ClearValue(KeyOf(type));
    }
    const int receivedGems = BaseProfile::LoadValue(KeyOf(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue(receivedGems, KeyOf(PlayerInfoType::Gems));
    if (instance) instance->InitInfoDictionary();
    // Left at the old amounts, the plain keys would bring the old cash and gems back at the next start.
    MirrorCurrency(PlayerInfoType::Money, instance ? instance->GetInfoValue(PlayerInfoType::Money)
                                                   : ItemDefaultValues().at(PlayerInfoType::Money).Value());
    MirrorCurrency(PlayerInfoType::Gems, receivedGems);
}

void PlayerInfoManager::SelectSky() {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("NightMode");
}

// ---- Life

void PlayerInfoManager::OnCreate() {
    if (instance && instance != this) {
        Destroy(GetObject());
        return;
    }
    const bool readAlready = instance == this && !InfoItems.empty();
    instance = this;
    Scenes::Loaded().Add(Callback<const std::string&>(Ref<PlayerInfoManager>(this), &PlayerInfoManager::OnSceneLoaded));
    Scenes::Unloaded().Add(
        Callback<const std::string&>(Ref<PlayerInfoManager>(this), &PlayerInfoManager::OnSceneUnloaded));
    if (!readAlready) InitInfoDictionary();
    GetObject().KeepAcrossScenes();
}

void PlayerInfoManager::OnFirstFrame() {
    if (instance != this) return;
    // With no plain key the cash read from the profile stands.
    SetMoney(Preferences::Store().GetInt("Money", Money()));
}

void PlayerInfoManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerInfoManager::OnSceneLoaded(const std::string& scene) {
    if (!IsProfileScene(scene)) return;
    AddOnValueChangedEvent(PlayerInfoType::Gems, {Ref<Tracked>(this), [this](int gems) { SaveRecievedGems(gems); }});
    AddOnValueChangedEvent(PlayerInfoType::Money, {Ref<Tracked>(this), [this](int money) { AddReceivedMoney(money); }});
    if (std::tolower(scene.front()) != 'g') return;
    if (const Ref<UI::UIGame> screen = UI::UIGame::Instance()) {
        screen->OnPausePanelOpen.Add(Callback<>(Ref<PlayerInfoManager>(this), &PlayerInfoManager::OnPausePanelOpen));
    }
}

void PlayerInfoManager::OnSceneUnloaded(const std::string& scene) {
    if (!IsProfileScene(scene)) return;
    infoEvents.clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::SaveRecievedGems(int /*gems*/) {
    const int change = GetLastValueChange(PlayerInfoType::Gems);
    if (change >= 1) ChangeInfoValue(PlayerInfoType::AllReceivedGems, change, false);
}

void PlayerInfoManager::AddReceivedMoney(int /*money*/) {
    const int change = GetLastValueChange(PlayerInfoType::Money);
    if (change >= 0) ChangeInfoValue(PlayerInfoType::TotalReceivedMoney, change, false);
}

void PlayerInfoManager::OnPause(bool paused) {
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnQuit() {
    SaveAllInfoValues();
}

}  // namespace Game::Character
