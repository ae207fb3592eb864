/*
 * Fills the shop's catalogue as a tree of objects: a root, a child for each category, and an item
 * component on each entry below it. One shared helper creates the entries, and the category
 * functions then set what is special to their kind, mostly references to shared templates and
 * models. Object names double as lookup paths, so later steps find earlier items by name and the
 * order of the calls matters. The headings come last because they attach to categories that must
 * already exist.
 */
#include "content/economy/Catalogue.h"

#include "content/economy/PickUps.h"
#include "content/people/Hero.h"
#include "content/people/HeroWardrobe.h"
#include "content/powers/FireEyes.h"
#include "content/vehicles/CarModels.h"
#include "content/weapons/WeaponTemplates.h"
#include "game/economy/items/GameItemAbilities.h"
#include "game/economy/items/GameItemHeading.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/GameItemPowerUp.h"
#include "game/economy/items/GameItemSkins.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"

namespace Content::Economy {

namespace {

using namespace Game::Items;
using Game::Weapons::AmmoTypes;

// Creates the object, adds the component of the wanted kind and sets the fields all kinds share,
// then returns the component for the caller to finish. The name becomes both the shop's title and
// the last part of the object's path, so renaming an item also breaks any lookup by its old path.
template <class Kind>
Kind& Entry(SceneObject& category, int id, std::string name, int price, std::string description) {
    // The child must be created before the name is moved into the shop fields below, which leaves
    // the parameter without its text.
    Kind& item = category.AddChild(name).Add<Kind>();
    item.ID = id;
    item.ShopVariables.Name = std::move(name);
    item.ShopVariables.price = price;
    item.ShopVariables.Description = std::move(description);
    return item;
}

void WeaponItems(SceneObject& root) {
    SceneObject& category = root.AddChild("Weapons");
    using Content::Weapons::Model;
    // The shape picks the weapon's template, and the fists are recognised by it as well, so the
    // display name can change without touching that test.
    struct Row {
        int Id;
        const char* Name;
        int Price;
        Model Shape;
        const char* Description;
    };
    for (const Row& row :
         {Row{101, "Fists", 0, Model::Fists, "Always at hand."},
          Row{102, "Baseball Bat", 300, Model::Bat, "A heavy swing that knocks people down."},
          Row{103, "Machete", 450, Model::Machete, "Quick, wide cuts up close."},
          Row{104, "Pistol", 800, Model::Pistol, "A light sidearm with a twelve-round magazine."},
          Row{105, "Shotgun", 2000, Model::Shotgun, "A spread of pellets; deadly at a few metres."},
          Row{106, "Rifle", 3500, Model::Rifle, "Accurate bursts at long range."},
          Row{107, "Minigun", 9000, Model::Minigun, "A wall of lead for as long as the belt lasts."},
          Row{108, "Energy Gun", 6000, Model::EnergyGun, "Fires the wearer's own energy."},
          Row{109, "Rocket Launcher", 12000, Model::RocketLauncher, "A rocket that blows a crowd off its feet."}}) {
        GameItemWeapon& weapon = Entry<GameItemWeapon>(category, row.Id, row.Name, row.Price, row.Description);
        // The fists keep an entry, with an ID and a price of 0, but are not offered for sale.
        weapon.ShopVariables.HideInShop = row.Shape == Model::Fists;
        // The fists belong to the body and have no template of their own.
        if (row.Shape != Model::Fists) weapon.Weapon = &Content::Weapons::WeaponTemplate(row.Shape);
    }
    // Added outside the table because its template comes from the powers and has no shape among
    // the weapon models.
    GameItemWeapon& eyes = Entry<GameItemWeapon>(category, 110, "Fire Eyes", 15000, "Burning beams from your eyes.");
    eyes.Weapon = &Content::Powers::FireEyesTemplate();
}

void Ammunition(SceneObject& root) {
    SceneObject& category = root.AddChild("Ammunition");
    // `Stack` goes to the amount per stack and `Most` to the upper limit. Each limit is a whole
    // number of stacks, such as 480 / 24 = 20 for the 9 mm rounds, so full stacks reach it
    // exactly; keep that when changing either number.
    struct Row {
        int Id;
        const char* Name;
        AmmoTypes Type;
        int Price, Stack, Most;
    };
    // The IDs and stacks are those of the reserves the arsenal keeps; the energy gun draws on stamina instead.
    for (const Row& row : {Row{301, "9 mm Rounds", AmmoTypes::mm9, 60, 24, 480},
                           Row{302, "7.62 mm Rounds", AmmoTypes::mm762, 120, 60, 600},
                           Row{303, "12 Gauge Shells", AmmoTypes::cal12, 100, 12, 144},
                           Row{304, "5.56 mm Belt", AmmoTypes::NATO556mm, 250, 200, 2000},
                           Row{305, "Rockets", AmmoTypes::Rocket, 400, 4, 40}}) {
        GameItemAmmo& ammo = Entry<GameItemAmmo>(category, row.Id, row.Name, row.Price, "A stack for the reserve.");
        ammo.AmmoType = row.Type;
        // The pick-up is chosen by the same ammunition type as the item, so the two can't drift
        // apart.
        ammo.ammoPrefab = &BulletsPickupTemplate(row.Type);
        ammo.ShopVariables.PerStackAmount = row.Stack;
        ammo.ShopVariables.MaxAmount = row.Most;
        ammo.ShopVariables.InstantEquip = true;
    }
}

/// Each of the clothes is a whole costume of the hero's wardrobe, so one replaces another.
void Clothes(SceneObject& root) {
    SceneObject& category = root.AddChild("Clothes");
    // The hat, glasses and bracelet slots are left out, so a costume doesn't claim the places the
    // accessories use.
    const std::vector<SkinSlot> wholeBody = {SkinSlot::Body,   SkinSlot::Arms,  SkinSlot::Forearms,
                                             SkinSlot::Thighs, SkinSlot::Shins, SkinSlot::Foots};
    // `Costume` is an index into the hero's wardrobe and does not follow the order of the rows:
    // the Track Suit is 3 and the Padded Jacket 2.
    struct Row {
        int Id;
        const char* Name;
        int Price, Costume;
        const char* Description;
    };
    for (const Row& row : {Row{401, "Harbour Hoodie", 400, 1, "A slate hoodie and cargo trousers."},
                           Row{402, "Track Suit", 300, 3, "Blue from head to toe, and light on the feet."},
                           Row{403, "Beach Wear", 200, 4, "A bright shirt and shorts for the sand."},
                           Row{404, "Padded Jacket", 1200, 2, "Takes the edge off a blow."}}) {
        GameItemClothes& clothes = Entry<GameItemClothes>(category, row.Id, row.Name, row.Price, row.Description);
        clothes.OccupiedSlots = wholeBody;
        clothes.CostumeIndex = row.Costume;
        // The same index selects the preview and the costume worn, so the shop shows what the
        // player gets.
        clothes.PreviewVariables.PreviewModel = &People::CostumeModel(row.Costume);
    }
    // The bonuses are added by path after the loop, as only two of the costumes have any. The
    // names must match the rows above, and the result is used without a check.
    FindObject("Items/Clothes/Track Suit")->Find<GameItemClothes>()->StatAttributes = {{StatsList::Stamina, 10}};
    FindObject("Items/Clothes/Padded Jacket")->Find<GameItemClothes>()->StatAttributes = {{StatsList::Health, 20}};
}

// Each accessory takes one slot of its own, so none of the three displaces another.
void Accessories(SceneObject& root) {
    SceneObject& category = root.AddChild("Accessories");
    GameItemAccessory& cap = Entry<GameItemAccessory>(category, 501, "Cap", 150, "Keeps the sun off.");
    cap.OccupiedSlots = {SkinSlot::Hat};
    // The chained assignment gives the preview and the worn model the same object; the lines for
    // the glasses and the bracelet do likewise.
    cap.PreviewVariables.PreviewModel = cap.ModelPrefab = &People::CapModel();
    GameItemAccessory& glasses = Entry<GameItemAccessory>(category, 502, "Sunglasses", 120, "For the beach.");
    glasses.OccupiedSlots = {SkinSlot::Glass};
    glasses.PreviewVariables.PreviewModel = glasses.ModelPrefab = &People::SunglassesModel();
    GameItemAccessory& bracelet = Entry<GameItemAccessory>(category, 503, "Bracelet", 90, "A little shine.");
    bracelet.OccupiedSlots = {SkinSlot::LeftBracelet};
    bracelet.PreviewVariables.PreviewModel = bracelet.ModelPrefab = &People::BraceletModel();
}

void Abilities(SceneObject& root) {
    SceneObject& category = root.AddChild("Abilities");
    GameItemSuperLanding& landing =
        Entry<GameItemSuperLanding>(category, 601, "Hard Landing", 5000, "Falls from any height hurt nothing.");
    // Asks for player level 3, where Flight below asks for 10; the other abilities leave the level
    // at its default.
    landing.ShopVariables.playerLvl = 3;
    GameItemRope& rope = Entry<GameItemRope>(category, 602, "Grapple Rope", 4000, "Pulls you up to a ledge.");
    // The active flag is set on each ability separately. Hard Landing and Wall Climbing leave it
    // at its default.
    rope.IsActive = true;
    GameItemFly& flight = Entry<GameItemFly>(category, 603, "Flight", 300, "Up, up and away.");
    flight.IsActive = true;
    // This makes the 300 above a price in gems, which is why it looks low beside the cash prices
    // around it.
    flight.ShopVariables.gemPrice = true;
    flight.ShopVariables.playerLvl = 10;
    Entry<GameItemSuperKick>(category, 604, "Super Kick", 2500, "Sends a man, or a car, flying.").IsActive = true;
    Entry<GameItemWallClimb>(category, 605, "Wall Climbing", 3000, "Up any wall, hand over hand.");
    // These five share one component type and set nothing but the common fields, so only the ID
    // and the texts tell them apart.
    struct Power {
        int Id;
        const char* Name;
        int Price;
        const char* Description;
    };
    for (const Power& power : {Power{606, "Laser Eyes", 6000, "A burning beam from your eyes."},
                               Power{607, "Flame Breath", 5000, "A jet of fire that sets the street alight."},
                               Power{608, "Web Net", 3500, "A net that flies to the nearest man and wraps him up."},
                               Power{609, "Balloon", 3000, "Ties a balloon to someone and floats him away."},
                               Power{610, "Bubble", 3000, "Shuts someone in a bubble."}}) {
        Entry<GameItemSuperpower>(category, power.Id, power.Name, power.Price, power.Description).IsActive = true;
    }
}

/// What a bonus of each kind gives, as the shop tells it.
const char* BonusDescription(BonusTypes kind) {
    // The amounts are spelled out in words here and stand as numbers in the bonus table: "A
    // thousand" is the 1000 of Bag of Cash and "Five hundred" the 500 of Experience Boost. Change
    // both together. With no default case, a compiler can warn when a new kind is left out.
    switch (kind) {
        case BonusTypes::VIP: return "More cash and experience from everything you do.";
        case BonusTypes::Money: return "A thousand in cash, at once.";
        case BonusTypes::EXP: return "Five hundred experience, at once.";
        case BonusTypes::WeaponSlot: return "Room for one more weapon.";
        case BonusTypes::Gems: return "Gems, at once.";
    }
    return "";
}

void PacksAndBonuses(SceneObject& root, const std::vector<Ref<GameItem>>& starter) {
    SceneObject& packs = root.AddChild("Packs");
    GameItemPack& pack = Entry<GameItemPack>(packs, 701, "Starter Pack", 1000, "A pistol, two stacks and a cap.");
    // The pack refers to the catalogue's own items and not to copies, so a change to the pistol's
    // entry shows in the pack too.
    pack.PackedItems = starter;
    pack.PreviewVariables.PreviewModel = &Content::Weapons::WeaponTemplate(Content::Weapons::Model::Pistol);
    pack.ShopVariables.InstantEquip = true;

    SceneObject& bonuses = root.AddChild("Bonuses");
    // `Price` is in gems or cash depending on the last column: Bag of Cash costs 20 gems and
    // Experience Boost 2000 in cash. `Value` depends on the kind, such as the cash handed out or
    // the VIP level.
    struct Row {
        int Id;
        const char* Name;
        BonusTypes Kind;
        int Value, Price;
        bool Gems;
    };
    for (const Row& row :
         {Row{801, "VIP 1", BonusTypes::VIP, 1, 50, true}, Row{802, "VIP 2", BonusTypes::VIP, 2, 150, true},
          Row{803, "Bag of Cash", BonusTypes::Money, 1000, 20, true},
          Row{804, "Experience Boost", BonusTypes::EXP, 500, 2000, false},
          Row{805, "Extra Weapon Slot", BonusTypes::WeaponSlot, 1, 1500, false}}) {
        GameItemBonus& bonus = Entry<GameItemBonus>(bonuses, row.Id, row.Name, row.Price, BonusDescription(row.Kind));
        bonus.BonusType = row.Kind;
        bonus.BonusValue = row.Value;
        bonus.ShopVariables.gemPrice = row.Gems;
        // No slot of the hero's weapon set waits for it yet, so it would sell nothing.
        bonus.ShopVariables.HideInShop = row.Kind == BonusTypes::WeaponSlot;
        bonus.ShopVariables.InstantEquip = true;
        // The condition covers both comparisons, as || binds tighter than ?:. Money and experience
        // get 0 and the other kinds 1.
        bonus.ShopVariables.MaxAmount = row.Kind == BonusTypes::Money || row.Kind == BonusTypes::EXP ? 0 : 1;
        if (row.Kind == BonusTypes::Money) {
            // Gives the bag the item type that the Cash heading carries; the object itself is
            // moved under that category later, when the headings are made.
            bonus.Type = ItemsTypes::Money;
            bonus.PreviewVariables.PreviewModel = &MoneyPickupTemplate();
        }
    }
}

void Others(SceneObject& root) {
    SceneObject& powerUps = root.AddChild("PowerUps");
    // The entry is needed for this one setting only, so it is changed straight on the returned
    // reference. The Giant gets the same limit of 0.
    Entry<GameItemPowerUp>(powerUps, 901, "Adrenaline", 300, "Run further for a while.").ShopVariables.MaxAmount = 0;
    GameItemPlayerChanger& giant =
        Entry<GameItemPlayerChanger>(powerUps, 902, "Giant", 900, "Grow half as tall again for a minute.");
    giant.ShopVariables.MaxAmount = 0;
    giant.NewPlayerPrefab = &People::BigHeroTemplate();
    // Dividing by one and a half gives the room of the ordinary body, 1 x 2 x 1. The numbers are
    // written out, so they must be adjusted by hand if the big body's scale changes.
    giant.ModelSizeVector = {1.5f, 3, 1.5f};  // the big body's room, one and a half times his own
}

/// Cars of the player's own, waiting at the garage: a runabout an hour of pick-ups pays for, and a sports car.
void Garage(SceneObject& root) {
    SceneObject& vehicles = root.AddChild("Vehicles");
    // `Name` is what the shop shows and `Model` the key for finding the car, so "Sports Car" and
    // "SportsCar" are separate strings. The key has to match a name the car models know.
    struct Row {
        int Id;
        const char* Name;
        int Price;
        const char* Model;
        const char* Description;
    };
    for (const Row& row :
         {Row{1001, "Sports Car", 15000, "SportsCar", "Low, loud and the fastest thing on the island."},
          Row{1002, "Hatchback", 5000, "Hatchback", "Small, nimble and yours, parked at the garage."}}) {
        GameItemVehicle& car = Entry<GameItemVehicle>(vehicles, row.Id, row.Name, row.Price, row.Description);
        car.VehiclePrefab = &Vehicles::CarTemplate(Vehicles::FindCarModel(row.Model));
    }
}

/// Each category's object carries its heading, with an ID of the category's hundred; cash has a category of its own.
void Headings(SceneObject& root) {
    SceneObject& cash = root.AddChild("Cash");
    // Moves the bag out of the bonuses, so from here on its path is "Items/Cash/Bag of Cash". It
    // keeps its ID of 803, although its new category is numbered 1100.
    FindObject("Items/Bonuses/Bag of Cash")->GetTransform().SetParent(cash.GetTransform());
    // `Category` must be the exact name of the category's object, while `Name` is the title shown:
    // "Ammunition" appears as "Ammo" and "PowerUps" as "Power-ups". A new category needs a row
    // here to get a heading.
    struct Row {
        const char* Category;
        int Id;
        ItemsTypes Type;
        const char* Name;
    };
    for (const Row& row :
         {Row{"Weapons", 100, ItemsTypes::Weapon, "Weapons"},
          Row{"Ammunition", 300, ItemsTypes::PatronContainer, "Ammo"},
          Row{"Clothes", 400, ItemsTypes::Clothes, "Clothes"},
          Row{"Accessories", 500, ItemsTypes::Accessory, "Accessories"},
          Row{"Abilities", 600, ItemsTypes::Ability, "Abilities"}, Row{"Packs", 700, ItemsTypes::Pack, "Packs"},
          Row{"Bonuses", 800, ItemsTypes::Bonus, "Bonuses"}, Row{"PowerUps", 900, ItemsTypes::PowerUp, "Power-ups"},
          Row{"Vehicles", 1000, ItemsTypes::Vehicle, "Vehicles"}, Row{"Cash", 1100, ItemsTypes::Money, "Cash"}}) {
        // The heading sits on the category object itself, beside its children and not among them.
        // The lookup is used without a check, so every category in the table must have been
        // created by now.
        GameItemHeading& heading = FindObject(std::string("Items/") + row.Category)->Add<GameItemHeading>(row.Type);
        heading.ID = row.Id;
        heading.ShopVariables.Name = row.Name;
    }
}

}  // namespace

// Weapons, ammunition and accessories must come before the starter list, which looks up one item
// from each by path. The shop manager is created last, on an object of its own, when the whole
// tree stands.
void AddCatalogue() {
    SceneObject& root = SceneObject::Create("Items");
    root.Add<ItemsManager>();
    WeaponItems(root);
    Ammunition(root);
    Clothes(root);
    Accessories(root);
    Abilities(root);
    // Searching by the base type finds the weapon, the ammunition and the accessory alike, so one
    // list can hold all three.
    const std::vector<Ref<GameItem>> starter = {FindObject("Items/Weapons/Pistol")->Find<GameItem>(),
                                                FindObject("Items/Ammunition/9 mm Rounds")->Find<GameItem>(),
                                                FindObject("Items/Accessories/Cap")->Find<GameItem>()};
    PacksAndBonuses(root, starter);
    Others(root);
    Garage(root);
    Headings(root);
    SceneObject::Create("ShopManager").Add<Shop::ShopManager>();
}

}  // namespace Content::Economy
