#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "game/economy/profile/PlayerInfoType.h"

namespace Game::Character {

/// Takes the new value of a profile value.
using OnInfoValueChanged = Callback<int>;

/// The player's numeric profile: money ("cash"), gems ("gold"), experience, level, VIP level, upgrade points and the
/// lifetime totals. It keeps each value within its bounds, applies the VIP bonus, tells subscribers of changes and
/// writes gains to the save store once they reach a step, so a stream of small gains does not write every time.
/// One lives at a time, and it survives scene loads.
class PlayerInfoManager final : public Component {
public:
    /// One profile value with its bounds, its VIP bonus and its saving step.
    class InfoItem {
    public:
        int minValue = 0;
        int maxValue = 1'000'000;
        float vipMultipler = 1;  ///< Percent of bonus per VIP level.
        int changeToSave = 1;    ///< Gain since the last throttled save that triggers the next.
        int currentValue = 0;
        int lastSavedValue = 0;
        int lastValueChange = 0;  ///< The delta of the latest change, after the VIP bonus.

        InfoItem() = default;
        /// A copy that counts as saved at the copied value.
        InfoItem(const InfoItem& other);
        InfoItem& operator=(const InfoItem&) = default;
        InfoItem(int startValue, int minValue, int maxValue, float vipMultipler, int changeToSave);

        int Value() const { return currentValue; }
        /// Moves the value to `value` within the bounds, without the VIP bonus.
        void SetValue(int value) { ChangeCurrentValue(static_cast<long long>(value) - currentValue, false); }
        /// Adds `amount`, with the bonus of `vipLevel` when asked (also to a loss), capped at the maximum and then
        /// raised to the minimum.
        /// A delta beyond the range of an int lands on the bound all the same.
        void ChangeCurrentValue(long long amount, bool useVipMultipler, int vipLevel = 0);
        float GetVipMult(int vipLevel) const { return vipMultipler * static_cast<float>(vipLevel); }
        int GetMaxValue() const { return maxValue; }
        int GetLastValueChange() const { return lastValueChange; }
        bool AvaibleToSave() const { return currentValue - lastSavedValue >= changeToSave; }
        void OnValueSave() { lastSavedValue = currentValue; }
    };

    static constexpr int UniversalMaxValue = 1'000'000;
    static constexpr int MoneyMaxValue = 2'147'000'000;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr int LevelMaxValue = 50;
    static constexpr int StartLevel = 1;  ///< The level of a new player, and the lowest there is.
    static constexpr float MoneyVipMultipler = 10;
    static constexpr float ExpVipMultipler = 20;
    static constexpr std::string_view SavedInfoSubstring = "PlayerInfo";

    /// The lifetime totals, which a new game keeps.
    static constexpr std::array NotClearedInfo = {PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney,
                                                  PlayerInfoType::TotalSpentMoney, PlayerInfoType::TotalTimeInGame};

    /// The start value, bounds, bonus and saving step of each type; types it lacks take a default item.
    static const std::map<PlayerInfoType, InfoItem>& ItemDefaultValues();

    std::map<PlayerInfoType, InfoItem> InfoItems;
    std::map<PlayerInfoType, std::vector<OnInfoValueChanged>> infoEvents;

    /// The manager in use; one is made, to survive scene loads, when none exists.
    static Ref<PlayerInfoManager> Instance();

    /// The save-store key of a type: its name and "PlayerInfo".
    static std::string KeyOf(PlayerInfoType type);

    // The values of the single instance.
    static int Money() { return Get(PlayerInfoType::Money); }
    static void SetMoney(int value) { Set(PlayerInfoType::Money, value); }
    static int Gems() { return Get(PlayerInfoType::Gems); }
    static void SetGems(int value) { Set(PlayerInfoType::Gems, value); }
    static int AllRecievedGems() { return Get(PlayerInfoType::AllReceivedGems); }
    static void SetAllRecievedGems(int value) { Set(PlayerInfoType::AllReceivedGems, value); }
    static int Experience() { return Get(PlayerInfoType::Experience); }
    static void SetExperience(int value) { Set(PlayerInfoType::Experience, value); }
    static int Level() { return Get(PlayerInfoType::LvL); }
    static void SetLevel(int value) { Set(PlayerInfoType::LvL, value); }
    static int VipLevel() { return Get(PlayerInfoType::VipLvL); }
    static void SetVipLevel(int value) { Set(PlayerInfoType::VipLvL, value); }
    static int UpgradePoints() { return Get(PlayerInfoType::UpgradePoints); }
    static void SetUpgradePoints(int value) { Set(PlayerInfoType::UpgradePoints, value); }
    static int TotalReceivedMoney() { return Get(PlayerInfoType::TotalReceivedMoney); }
    static void SetTotalReceivedMoney(int value) { Set(PlayerInfoType::TotalReceivedMoney, value); }
    static int TotalSpentMoney() { return Get(PlayerInfoType::TotalSpentMoney); }
    static void SetTotalSpentMoney(int value) { Set(PlayerInfoType::TotalSpentMoney, value); }
    static int TotalTimeInGame() { return Get(PlayerInfoType::TotalTimeInGame); }
    static void SetTotalTimeInGame(int value) { Set(PlayerInfoType::TotalTimeInGame, value); }

    int GetInfoValue(PlayerInfoType infoType) const { return Item(infoType).Value(); }
    int GetMaxValue(PlayerInfoType infoType) const { return Item(infoType).GetMaxValue(); }
    /// The VIP bonus of the type in percent at the present VIP level.
    float GetVipMult(PlayerInfoType infoType) const;
    /// Sets the value within its bounds, without the VIP bonus, then saves a large enough gain and tells the
    /// subscribers.
    void SetInfoValue(PlayerInfoType infoType, int value);
    /// Adds `amount` (with the VIP bonus when asked) within the bounds, then as `SetInfoValue`.
    void ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler);
    /// The delta of the type's latest change, after the bonus.
    int GetLastValueChange(PlayerInfoType infoType) const { return Item(infoType).GetLastValueChange(); }
    /// The shop passes the negative price.
    void AddSpendMoney(int money) { ChangeInfoValue(PlayerInfoType::TotalSpentMoney, money, false); }
    /// Handlers stay until the menu or gameplay scene unloads, when all of them go.
    void AddOnValueChangedEvent(PlayerInfoType infoType, OnInfoValueChanged onValueChanged);

    /// Stores every value, also the plain currency mirrors; only the instance in use does.
    void SaveAllInfoValues();
    /// Rebuilds every value from its default item and the stored value.
    void InitInfoDictionary();
    /// The reset of a new game: deletes every stored value but the lifetime totals, and starts the gems at the
    /// number of gems ever received.
    static void ClearPlayerInfo();
    void SelectSky();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    static int Get(PlayerInfoType type) { return Instance()->GetInfoValue(type); }
    static void Set(PlayerInfoType type, int value) { Instance()->SetInfoValue(type, value); }
    /// Throws for a type without an entry, which cannot happen once the manager has woken.
    const InfoItem& Item(PlayerInfoType type) const;
    InfoItem& Item(PlayerInfoType type);

    void CallChangeEvents(PlayerInfoType infoType);
    void SaveItemInfoValue(PlayerInfoType infoType);
    /// Writes the plain "Money" or "Gems" key of a currency; other types have none.
    static void MirrorCurrency(PlayerInfoType infoType, int value);
    void OnSceneLoaded(const std::string& scene);
    void OnSceneUnloaded(const std::string& scene);
    void OnPausePanelOpen() { SaveAllInfoValues(); }
    void SaveRecievedGems(int gems);
    void AddReceivedMoney(int money);

    static inline Ref<PlayerInfoManager> instance;
};

}  // namespace Game::Character
