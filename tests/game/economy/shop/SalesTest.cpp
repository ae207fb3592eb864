/*
 * Checks how the shop picks the items on sale for a day and when it picks again. The fixture lays
 * out six items, of which only 5 and 6 qualify, and each test calls Open() and then reads the
 * result back through SalesManager's static look-ups. Later days are reached by moving the wall
 * clock and calling UpdateSales() by hand.
 */
#include "game/core/save/BaseProfile.h"
#include "game/core/startup/TimeManager.h"
#include "game/economy/shop/sales/SalesManager.h"
#include "tests/game/economy/EconomyBench.h"

namespace Game {
namespace {

using Items::GameItemWeapon;
using Shop::SalesManager;
using Shop::ShopManager;

/// A catalogue whose first entry, a hidden item, a free one and a bought one can never go on sale, beside two that
/// can.
class Sales : public EconomyBench {
protected:
    Sales() {
        Item<GameItemWeapon>(1, 500);  // the first entry
        Item<GameItemWeapon>(2, 500, [](GameItemWeapon& item) { item.ShopVariables.HideInShop = true; });
        Item<GameItemWeapon>(3, 0);
        Item<GameItemWeapon>(4, 500);
        Item<GameItemWeapon>(5, 500);
        Item<GameItemWeapon>(6, 500);
        // Item 4 becomes a bought one by writing its owned count straight away, with no purchase.
        ShopManager::SetBIValue(4, 1);
    }

    // Member initialisers run before the constructor body, so the manager exists before the first
    // item does.
    SalesManager& sales = SceneObject::Create("Sales").Add<SalesManager>();

    static std::vector<int> OnSale() {
        std::vector<int> ids;
        for (const auto& [id, percent] : SalesManager::CurrentSales()) {
            EXPECT_THAT(percent, testing::AnyOf(10, 20, 30)) << id;
            ids.push_back(id);
        }
        // Sorted so that a test can compare whole lists whatever order the draw stored them in.
        std::ranges::sort(ids);
        return ids;
    }

    void NextDay() { WallClockMilliseconds += 24LL * 60 * 60 * 1000; }
};

TEST_F(Sales, AFirstStartDrawsAtOnceAmongTheEligibleAndKeepsTheChoiceThroughTheDay) {
    Open();
    EXPECT_EQ(BaseProfile::ResolveValue<std::int64_t>(SalesManager::lastSalesUpdateKey, 0), TimeManager::Today());
    ASSERT_EQ(OnSale(), (std::vector<int>{5, 6})) << "neither the first entry, nor hidden, free or bought items";
    const float pistolSale = SalesManager::GetSale(5);
    EXPECT_GT(pistolSale, 0);
    EXPECT_EQ(SalesManager::GetSale(1), 0);

    // Owning item 5 must not disturb today's sales; it only counts at the next draw, which leaves
    // item 6 alone.
    ShopManager::Instance()->Give(*Catalogue().GetItem(5), false);
    sales.UpdateSales();
    EXPECT_EQ(OnSale(), (std::vector<int>{5, 6})) << "the same day keeps its sales, a bought item's too";
    EXPECT_FLOAT_EQ(SalesManager::GetSale(5), pistolSale);

    NextDay();
    sales.UpdateSales();
    EXPECT_EQ(OnSale(), (std::vector<int>{6})) << "a new day draws again, among fewer items than it asks for";
}

TEST_F(Sales, WithEverySellableItemBoughtNoSaleIsDrawnAndTheShopOpens) {
    for (const int id : {5, 6}) ShopManager::SetBIValue(id, 1);
    Open();
    EXPECT_THAT(OnSale(), testing::IsEmpty());
    EXPECT_TRUE(ShopManager::Instance());
}

}  // namespace
}  // namespace Game
