/*
 * Writes the facts of the selected shop item into labels and sliders, with a panel class for each
 * kind that has figures of its own. Each ShowInfo override first runs the base version for the
 * name, description and requirements, then casts the item to its kind, and logs a warning and
 * stops when the cast fails. Labels and sliders are optional, as the helpers skip null ones. The
 * weapon panel also remembers where its ammunition is sold, for JumpToAmmoBuying to use later.
 */
#include "game/economy/shop/info/ShopInfoPanel.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/character/stats/StatIcon.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/GameItemPowerUp.h"
#include "game/economy/items/GameItemSkins.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/info/ShopInfoPanelManager.h"
#include "game/economy/shop/screen/ShopViews.h"
#include "game/weapons/model/Weapon.h"

namespace Game::Shop {

using Character::PlayerInfoManager;

namespace {

// Meeting the level exactly is enough: needed 5 with has 5 gets the satisfied colour, needed 6
// does not. Without a manager the number is still written and the colour stays as it was.
void Requirement(const Ref<Label>& text, int needed, int has) {
    if (!text) return;
    const Ref<ShopInfoPanelManager> manager = ShopInfoPanelManager::Instance();
    text->SetText(std::to_string(needed));
    if (manager) text->SetColor(needed > has ? manager->ReqNotSatisfiedColor : manager->ReqSatisfiedColor);
}

void Show(const Ref<Label>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The range is set before the value, so the value is not held to the limits of the item shown
// before. The small floor keeps the range from being empty when top is 0, as for a power-up with
// no units owned.
void Fill(const Ref<Slider>& slider, float top, float value) {
    if (!slider) return;
    slider->SetMinValue(0);
    slider->SetMaxValue(std::max(top, 0.0001f));
    slider->SetValueWithoutNotify(value);
}

}  // namespace

void ShopInfoPanel::ShowInfo(Items::GameItem& item) {
    const Items::ShopVariables& shop = item.ShopVariables;
    Show(ItemName, shop.Name);
    Show(Description, shop.Description);
    Requirement(LvlRequirement, shop.playerLvl, PlayerInfoManager::Level());
    Requirement(VipRequirement, shop.VipLvl, PlayerInfoManager::VipLevel());
}

void ShopInfoPanelWeapons::ShowInfo(Items::GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    const auto* weaponItem = dynamic_cast<const Items::GameItemWeapon*>(&item);
    if (!weaponItem) {
        Log::Warning("Пытался показать инфо оружия для неизвестного типа предмета.");
        return;
    }
    const Ref<Weapons::Weapon> weapon = weaponItem->Weapon ? weaponItem->Weapon->Find<Weapons::Weapon>() : nullptr;
    if (!weapon) return;
    const float maxDamage = Items::GameItemWeapon::maxDamage;
    // The bar stops at the catalogue's maximum: with a maxDamage of 200, a weapon of 250 fills it
    // at 200.
    Fill(DamageSlider, maxDamage, std::min(weapon->Damage, maxDamage));
    const float minDelay = Items::GameItemWeapon::minAttackDelay;
    // Delays are turned into attacks per unit of time, so that a faster weapon gives a longer bar.
    // With a minDelay of 0.1 the top is 10, and a weapon with a delay of 0.5 stands at 2. A delay
    // of 0 would divide by zero, so it counts as speed 0.
    Fill(AttackSpeedSlider, minDelay > 0 ? 1 / minDelay : 1, weapon->AttackDelay > 0 ? 1 / weapon->AttackDelay : 0);
    Show(DefenceIgnorenceText, fmt::format("Defence Ignorence: {}%", weapon->DefenceIgnorence * 100));
    Show(DamageTypeText, "DamageType: " + NameOf(weapon->WeaponDamageType));

    const bool usesAmmo = weapon->AmmoType != Weapons::AmmoTypes::None;
    if (AmmoTypeContainer) AmmoTypeContainer->SetActive(usesAmmo);
    if (!usesAmmo) return;
    Show(AmmoTypeText, NameOf(weapon->AmmoType));
    // Cleared before the shop is looked up, so that without a shop the jump does not lead to an
    // earlier weapon's ammunition.
    ammoCategory = nullptr;
    ammoShopItem = nullptr;
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    // A named local, because the span passed below only points at it and it must live through the
    // search.
    const std::any parameter = weapon->AmmoType;
    const Ref<Items::GameItemAmmo> ammo = shop->GetShopItemByType<Items::GameItemAmmo>(
        Items::ItemsTypes::PatronContainer, std::span(&parameter, 1), &ammoCategory, &ammoShopItem);
    if (ammo && AmmoTypeImage) AmmoTypeImage->Sprite = std::make_shared<Sprite>(ammo->ShopVariables.ItemIcon);
}

// Relies on the category and view stored by the last ShowInfo, and does nothing when no category
// was found.
void ShopInfoPanelWeapons::JumpToAmmoBuying() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || !ammoCategory) return;
    shop->ChangeCategory(ammoCategory);
    shop->SelectItem(ammoShopItem);
}

void ShopInfoPanelAmmo::ShowInfo(Items::GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    const auto* ammo = dynamic_cast<const Items::GameItemAmmo*>(&item);
    if (!ammo) {
        Log::Warning("Пытался показать инфо о патронах для неизвестного типа предмета.");
        return;
    }
    Show(AmmoTypeText, "AmmoType: " + NameOf(ammo->AmmoType));
    Show(CurrAmmoAmountText,
         "Current amount: " + std::to_string(ShopManager::GetBIValue(item.ID, item.ShopVariables.gemPrice)));
}

void ShopInfoPanelPowerUp::ShowInfo(Items::GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    const auto* powerUp = dynamic_cast<const Items::GameItemPowerUp*>(&item);
    if (!powerUp) {
        Log::Warning("Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
        return;
    }
    const int owned = ShopManager::GetBIValue(item.ID, item.ShopVariables.gemPrice);
    // The top is the time all owned units give together: 3 units with a Duration of 60 make 180,
    // and 90 remaining shows as half.
    Fill(RemainingTimeSlider, static_cast<float>(owned * powerUp->Duration),
         static_cast<float>(powerUp->RemainingDuration()));
    Fill(RemainingCooldownSlider, static_cast<float>(powerUp->Cooldawn),
         static_cast<float>(powerUp->RemainingCooldawn()));
}

void StatView::SetIcon(std::shared_ptr<const Sprite> sprite) {
    if (m_Icon) m_Icon->Sprite = std::move(sprite);
}

void StatView::SetNameStat(const std::string& nameStat) {
    std::string upper = nameStat;
    // The characters go through unsigned char because toupper is undefined for negative values
    // other than EOF. It works byte by byte.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (m_NameStat) m_NameStat->SetText(upper);
}

void StatView::SetValue(float value) {
    // Only the plus is added by hand, since the format writes the minus itself: 5 gives "+5.00",
    // -1.5 gives "-1.50" and 0 gives "0.00".
    if (m_Value) m_Value->SetText(fmt::format("{}{:.2f}", value > 0 ? "+" : "", value));
}

void ShopInfoPanelSkin::ShowInfo(Items::GameItem& item) {
    ShopInfoPanel::ShowInfo(item);
    // Runs before the kind is checked, so an item that is not a skin shows no old lines. The loop
    // walks a copy of the child list, because destroying a line changes the holder's own.
    if (m_StatViewHolder) {
        Transform& holder = m_StatViewHolder->GetTransform();
        // At once, so the lines of the item shown before are gone from the layout of this one.
        for (Transform* line : std::vector<Transform*>(holder.Children())) DestroyNow(line->GetObject());
    }
    const auto* skin = dynamic_cast<const Items::GameItemSkin*>(&item);
    if (!skin) {
        Log::Warning("Пытался показать инфо о скине для неизвестного типа предмета.");
        return;
    }
    if (!m_StatViewPrefab || !m_StatViewHolder) return;
    for (const StatAttribute& attribute : skin->StatAttributes) {
        SceneObject& line = Instantiate(*m_StatViewPrefab, {.Parent = m_StatViewHolder->GetTransform()});
        const Ref<StatView> view = line.Find<StatView>();
        if (!view) continue;
        const StatIcon definition =
            m_StatDefenitions ? m_StatDefenitions->GetDefinition(attribute.StatType()) : StatIcon{};
        if (IconSprites) view->SetIcon(IconSprites(definition.Icon()));
        // A stat without a definition or a shown name falls back to its enum name, so the line
        // still has a caption.
        view->SetNameStat(definition.ShowedName().empty() ? NameOf(attribute.StatType()) : definition.ShowedName());
        view->SetValue(attribute.GetStatValue());
    }
}

}  // namespace Game::Shop
