#pragma once

namespace Game::GlobalComponent::HelpfulAds {

/// The kinds of help that a rewarded video can buy.
enum class HelpfullAdsType {
    None = 0,
    Heal = 1,
    Time = 2,  ///< Extra time for a quest's countdown.
    Stamina = 3,
    VehicleRepair = 4,
    Money = 5,
    Ammo = 6,
    FreeMoney = 7,
    FreeGems = 8,
};

}  // namespace Game::GlobalComponent::HelpfulAds
