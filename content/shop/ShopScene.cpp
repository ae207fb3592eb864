#include "content/shop/ShopScene.h"

#include "content/panels/YesNoDialog.h"
#include "content/shop/ShopScreen.h"
#include "engine/core/EnumNames.h"
#include "game/core/garage/GarageManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/core/sectors/StashManager.h"
#include "game/economy/shop/sales/SalesManager.h"
#include "game/monetisation/analytics/AnalyticsEvents.h"

namespace Content::Shop {

void AddShop(Vec3 garage) {
    SceneObject& holder = SceneObject::Create("GarageManager");
    // On the sidewalk before the doors, along the street, so it drives off without a turn. The respawner comes on
    // and goes off with the garage's sector, as the city's other spawn points do.
    SceneObject& place = holder.AddChild("MainVehicle");
    place.GetTransform().SetPose(garage + Vec3(0, 0, 1.5f), FromEuler(0, 90, 0));
    holder.Add<GarageManager>().MainRespawner = place.Add<ControlableObjectRespawner>();
    if (const Ref<StashManager> stash = StashManager::Instance()) stash->UpdateObjects();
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
