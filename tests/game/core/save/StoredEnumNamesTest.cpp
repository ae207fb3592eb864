/*
 * Pins the names and numbers of enumerations whose members are stored by name. Each row of one
 * table joins an instance of ExpectStoredNames with the full list of members it has to find, and a
 * single test walks the table. The check goes both ways, from value to name and from name to
 * value. A member that is renamed, added, removed or renumbered makes its row fail.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/EnumNames.h"
#include "game/camera/input/panels/ControlsType.h"
#include "game/character/attack/MeleeAttackState.h"
#include "game/character/damage/DamageType.h"
#include "game/economy/items/ItemsTypes.h"
#include "game/economy/items/SkinSlot.h"
#include "game/npc/factions/Faction.h"

namespace Game {
namespace {

using Engine::MembersOf;
using Engine::NameOf;
using Engine::ParseEnum;
using testing::ElementsAreArray;
using Members = std::vector<std::pair<int, std::string>>;

// Stored values hold member names, so every member has to be found, under its exact name, wherever its value lies.
template <class Enum>
void ExpectStoredNames(const Members& expected) {
    // Values are turned into plain ints so that one list type serves every enumeration.
    Members found;
    for (const auto& member : MembersOf<Enum>()) found.emplace_back(static_cast<int>(member.Value), member.Name);
    // Compares length and order as well as content, so a member missing from the expected list is
    // caught too. The lists run by rising value, negative ones first.
    EXPECT_THAT(found, ElementsAreArray(expected));
    for (const auto& [value, name] : expected) {
        EXPECT_EQ(NameOf(static_cast<Enum>(value)), name);
        // The name is added to the message because the values alone would not show which text
        // failed to parse.
        EXPECT_EQ(ParseEnum<Enum>(name), static_cast<Enum>(value)) << name;
    }
}

TEST(StoredEnumNames, ReadBackForEveryMemberOfTheStoredEnumerations) {
    struct Case {
        const char* Enumeration;
        // A plain function pointer hides the enumeration's type, so instances for different
        // enumerations fit in one array.
        void (*Check)(const Members&);
        Members Expected;
    };
    // Names are compared letter for letter, so spellings such as "Ballon" and "Foots" are part of
    // the stored form: tidying one would leave values saved under it without a match. Gaps matter
    // as well. MeleeAttackState starts at -2 and jumps from 6 to 20 and from 105 to 125, so a
    // search that stopped at the first unused number would lose members.
    const Case cases[] = {
        {"DamageType",
         ExpectStoredNames<DamageType>,
         {{0, "Instant"},
          {1, "MeleeHit"},
          {2, "Bullet"},
          {3, "Explosion"},
          {4, "Water"},
          {5, "Collision"},
          {6, "Energy"},
          {7, "Net"},
          {8, "Ballon"},
          {9, "Bubble"}}},
        {"Faction",
         ExpectStoredNames<Factions::Faction>,
         {{0, "NoneFaction"},
          {1, "Player"},
          {2, "Civilian"},
          {3, "Gang"},
          {4, "Police"},
          {5, "Military"},
          {6, "Rednecks"},
          {7, "Mafia"},
          {8, "Yakuza"},
          {9, "Transformer"},
          {10, "BossMafia"}}},
        {"Relations", ExpectStoredNames<Factions::Relations>, {{0, "Friendly"}, {1, "Neutral"}, {2, "Hostile"}}},
        {"ItemsTypes",
         ExpectStoredNames<Items::ItemsTypes>,
         {{-1, "None"},
          {0, "Weapon"},
          {1, "PatronContainer"},
          {2, "Clothes"},
          {3, "Accessory"},
          {4, "Ability"},
          {5, "Pack"},
          {6, "Bonus"},
          {7, "PowerUp"},
          {8, "Vehicle"},
          {9, "Money"}}},
        {"ControlsType",
         ExpectStoredNames<ControlsType>,
         {{0, "None"},
          {1, "Any"},
          {2, "Character"},
          {3, "OnFoot"},
          {4, "OnFly"},
          {5, "Car"},
          {6, "Tank"},
          {7, "Moto"},
          {8, "Bike"},
          {9, "Boat"},
          {10, "Copter"},
          {11, "Plane"},
          {12, "Mech"}}},
        // The two below reach past the default search range.
        {"SkinSlot",
         ExpectStoredNames<Items::SkinSlot>,
         {{0, "Head"},
          {1, "Face"},
          {2, "Body"},
          {3, "Arms"},
          {4, "Forearms"},
          {5, "Hands"},
          {6, "Thighs"},
          {7, "Shins"},
          {8, "Foots"},
          {9, "ExternalBody"},
          {10, "ExternalFoots"},
          {11, "ExternalForearms"},
          {100, "Hat"},
          {101, "Glass"},
          {102, "Mask"},
          {103, "LeftBracelet"},
          {104, "RightBracelet"},
          {105, "LeftHuckle"},
          {106, "RightHuckle"},
          {107, "LeftPalm"},
          {108, "RightPalm"},
          {109, "LeftToe"},
          {110, "RightToe"}}},
        {"MeleeAttackState",
         ExpectStoredNames<MeleeAttackState>,
         {{-2, "None"},
          {-1, "Idle"},
          {0, "PunchLeft1"},
          {1, "PunchLeft2"},
          {2, "PunchLeft3"},
          {3, "PunchRight1"},
          {4, "PunchRight2"},
          {5, "PunchRight3"},
          {6, "PunchRight4"},
          {20, "StabRight1"},
          {21, "StabRight2"},
          {22, "StabRight3"},
          {30, "DoubleArmHit1"},
          {31, "DoubleArmHit2"},
          {32, "DoubleArmHit3"},
          {40, "BattleAxeHit1"},
          {41, "BattleAxeHit2"},
          {100, "LowKickLeft1"},
          {101, "LowKickRight1"},
          {102, "HighKickLeft1"},
          {103, "HighKickRight1"},
          {104, "HighKickRight2"},
          {105, "HighKick360Right1"},
          {125, "GroundSmash"}}},
    };
    for (const Case& c : cases) {
        // Every row fails on the same lines of the template, so the trace adds the enumeration's
        // name to tell the rows apart.
        SCOPED_TRACE(c.Enumeration);
        c.Check(c.Expected);
    }
}

}  // namespace
}  // namespace Game
