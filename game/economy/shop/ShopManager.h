#pragma once

#include <string_view>

namespace Game::Shop {

/// The shop's rules and its tables of bought items, paid with money and with gems.
class ShopManager {
public:
    /// Save-store arrays of the money table: item IDs and, in the same order, owned counts. The gems table's arrays
    /// carry `GemsPrefix` in front.
    static constexpr std::string_view BIKeysArrayName = "BoughtItemsKeys";
    static constexpr std::string_view BIValuesArrayName = "BoughtItemsValues";
    static constexpr std::string_view GemsPrefix = "Gems";

    /// Clears the stored item IDs of the money table and, unless `coinsOnly`, of the gems table. The counts stay,
    /// but without IDs they are never read; the tables in memory are rebuilt by the next load.
    static void ClearBI(bool coinsOnly);

    /// The owned count of an item in the money table: for ammunition, the reserve. `fallback` when none is kept.
    static int GetBIValue(int itemId, int fallback = 0);
    /// Keeps the count of an item in the money table and stores the table at once.
    static void SetBIValue(int itemId, int value);
};

}  // namespace Game::Shop
