#include "game/economy/profile/PlayerInfoManager.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "game/core/save/BaseProfile.h"

namespace Game::Character {

std::string PlayerInfoManager::KeyOf(PlayerInfoType type) {
    return Engine::NameOf(type).append(SavedInfoSubstring);
}

PlayerInfoManager::Bounds PlayerInfoManager::BoundsOf(PlayerInfoType type) {
    switch (type) {
        case PlayerInfoType::VipLvL: return {0, 10, 0};
        case PlayerInfoType::LvL: return {1, 50, 1};
        case PlayerInfoType::Money: return {0, 2'147'000'000, 0};
        case PlayerInfoType::TotalSpentMoney: return {-1'000'000, 1'000'000, 0};
        default: return {};
    }
}

int PlayerInfoManager::GetInfoValue(PlayerInfoType type) {
    const Bounds bounds = BoundsOf(type);
    return std::clamp(BaseProfile::ResolveValue(KeyOf(type), bounds.Start), bounds.Min, bounds.Max);
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType type, int value) {
    const Bounds bounds = BoundsOf(type);
    const int before = GetInfoValue(type);
    const int stored = std::clamp(value, bounds.Min, bounds.Max);
    BaseProfile::StoreValue(stored, KeyOf(type));
    if (stored == before) return;
    if (const auto handlers = valueChanged.find(type); handlers != valueChanged.end()) handlers->second.Raise(stored);
}

void PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType type, Engine::Callback<int> onValueChanged) {
    valueChanged[type].Add(std::move(onValueChanged));
}

void PlayerInfoManager::ClearPlayerInfo() {
    for (const auto& [type, name] : Engine::MembersOf<PlayerInfoType>()) {
        if (std::ranges::find(NotClearedInfo, type) == NotClearedInfo.end()) BaseProfile::ClearValue(KeyOf(type));
    }
    const int receivedGems = BaseProfile::ResolveValue(KeyOf(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue(receivedGems, KeyOf(PlayerInfoType::Gems));
}

}  // namespace Game::Character
