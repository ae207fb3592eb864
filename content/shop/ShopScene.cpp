#include "content/shop/ShopScene.h"

#include "content/panels/YesNoDialog.h"
#include "content/shop/ShopScreen.h"
#include "engine/core/EnumNames.h"
#include "game/core/garage/GarageManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/economy/shop/sales/SalesManager.h"
#include "game/monetisation/analytics/AnalyticsEvents.h"
#include "game/vehicles/garage/GarageSensor.h"

namespace Content::Shop {

void AddShop(Game::Vehicle::GarageSensor& garageSlot) {
    // A bought car goes into the garage's slot in place of the car parked there.
    GarageManager& garage = SceneObject::Create("GarageManager").Add<GarageManager>();
    garage.GarageSensor = garageSlot;
    garage.MainRespawner = garageSlot.GarageRespawner;
    SceneObject::Create("SalesManager").Add<Game::Shop::SalesManager>();
    // What each of the shop's lists reports when it is looked at.
    Analytics::AnalyticsEventHelper& events =
        SceneObject::Create("AnalyticsEvents").Add<Analytics::AnalyticsEventHelper>();
    for (const Analytics::EventsLabels label :
         {Analytics::EventsLabels::Weapon, Analytics::EventsLabels::Patrons, Analytics::EventsLabels::Skins,
          Analytics::EventsLabels::Superpowers, Analytics::EventsLabels::Bonuses, Analytics::EventsLabels::Vehicles,
          Analytics::EventsLabels::Money}) {
        events.Events.push_back({.Name = "ShopList", .EventLabel = label, .ValueName = "Shop", .Value = NameOf(label)});
    }
    Panels::AddYesNoDialog();
    AddShopScreen();
}

}  // namespace Content::Shop
