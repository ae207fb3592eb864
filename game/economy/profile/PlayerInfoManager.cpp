#include "game/economy/profile/PlayerInfoManager.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "game/core/save/BaseProfile.h"

namespace Game::Character {

std::string PlayerInfoManager::KeyOf(PlayerInfoType type) {
    return Engine::NameOf(type).append(SavedInfoSubstring);
}

void PlayerInfoManager::ClearPlayerInfo() {
    for (const auto& [type, name] : Engine::MembersOf<PlayerInfoType>()) {
        if (std::ranges::find(NotClearedInfo, type) == NotClearedInfo.end()) BaseProfile::ClearValue(KeyOf(type));
    }
    const int receivedGems = BaseProfile::ResolveValue(KeyOf(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue(receivedGems, KeyOf(PlayerInfoType::Gems));
}

}  // namespace Game::Character
