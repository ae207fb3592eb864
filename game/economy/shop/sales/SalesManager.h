#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/Game.h"

namespace Game::Shop {

/// The day's sales: once per calendar day a few items go on sale at a discount drawn from `SalesValues`; the choice
/// is stored, so the same items stay on sale through the day and across restarts.
class SalesManager final : public Component {
public:
    static constexpr std::string_view lastSalesUpdateKey = "SalesUpdateTime";
    static constexpr std::string_view currentSalesKey = "CurrentSales";

    bool DebugLog = false;
    int SalesCount = 2;                        ///< Items put on sale a day.
    std::vector<int> SalesValues{10, 20, 30};  ///< Possible discounts, in percent.

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<SalesManager> Instance();

    /// Once: on a first start stores today as the day of the last draw, then updates the sales.
    void Init();
    /// Draws new sales on a new day, else reads the stored ones.
    void UpdateSales();
    /// The item's discount in percent, 0 when it is not on sale.
    static float GetSale(int itemID);
    /// Item ID to discount in percent.
    static const OrderedMap<int, int>& CurrentSales();

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void DrawSales();
    /// The catalogue's items, after its first, that can go on sale: not bought, not a heading, shown, not free.
    static std::vector<int> Eligible();

    static inline Ref<SalesManager> instance;
    std::int64_t lastSalesUpdateTime = 0;  ///< File time of the day of the last draw.
    bool inited = false;
};

}  // namespace Game::Shop
