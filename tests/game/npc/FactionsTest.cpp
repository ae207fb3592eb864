/*
 * Checks how factions regard each other and the player, and how the player's standing moves with
 * crimes, attacks, time and saving. The fixture clears the profile once and then builds a manager
 * with a small authored table. Tests change standings through the manager and read them back as
 * numbers or as relations. Those on saving destroy the manager and call Make() again, which stands
 * for entering a new scene with the same profile.
 */
#include <gmock/gmock.h>

#include "game/character/damage/HitEntity.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/startup/GameEvent.h"
#include "game/npc/factions/FactionsManager.h"
#include "tests/support/WorldTest.h"

namespace Game::Factions {
namespace {

// HitEntity with nothing added, enough to be a victim with a faction.
class Person final : public HitEntity {};

/// A manager with the city's kind of table: civilians and police friends, police among themselves, gangs hostile.
class Standings : public Harness::WorldTest {
protected:
    Standings() {
        // Cleared here and not in Make(), so that no test starts from another's standings while a
        // second manager still finds what the first one saved.
        BaseProfile::ClearProfile();
        SceneObject::Create("Pools").Add<PoolManager>();
        Make();
    }

    void Make() {
        SceneObject& root = SceneObject::Create("Factions");
        // Inactive while the tables are filled, so that the manager wakes with its defaults in
        // place.
        root.SetActive(false);
        factions = &root.Add<FactionsManager>();
        factions->m_RelationManager->m_DefaultNPCRelations = {
            {Faction::Civilian, Faction::Police, Relations::Friendly},
            {Faction::Police, Faction::Police, Relations::Friendly},
            {Faction::Gang, Faction::Police, Relations::Hostile},
        };
        factions->m_RelationManager->m_DefaultPlayerRaltions = {{Faction::Gang, -3}};
        root.SetActive(true);
    }

    float Police() const { return factions->GetPlayerRelationsValue(Faction::Police); }

    // The manager made last. It points at a destroyed object between Destroy() and the next
    // Make(), so it must not be used there.
    FactionsManager* factions = nullptr;
};

TEST_F(Standings, TheRelationRuleTakesNoneThenSameThenThePlayersStandingThenTheTable) {
    EXPECT_EQ(factions->GetRelations(Faction::NoneFaction, Faction::NoneFaction), Relations::Neutral);
    EXPECT_EQ(factions->GetRelations(Faction::Gang, Faction::Gang), Relations::Friendly);
    EXPECT_EQ(factions->GetRelations(Faction::Police, Faction::Civilian), Relations::Friendly) << "either order";
    EXPECT_EQ(factions->GetRelations(Faction::Police, Faction::Gang), Relations::Hostile);
    EXPECT_EQ(factions->GetRelations(Faction::Mafia, Faction::Yakuza), Relations::Neutral);
    // Three authored pairs and the one for Mafia and Yakuza. The questions about equal factions
    // added nothing, as they are answered before the table is reached.
    EXPECT_EQ(factions->m_RelationManager->CountNPCRelations(), 4) << "an absent pair is appended as neutral";

    struct Case {
        float value;
        Relations expected;
    };
    // The limits themselves count: -10 is already hostile and 10 already friendly, while 9.99
    // either way is neutral.
    for (const Case& c :
         {Case{-10, Relations::Hostile}, Case{-9.99f, Relations::Neutral}, Case{9.99f, Relations::Neutral},
          Case{10, Relations::Friendly}, Case{-25, Relations::Hostile}}) {
        // Writes into the stored entry directly, which allows values such as -25 without going
        // through a change of relations.
        factions->m_RelationManager->GetPlayerRelations(Faction::Military).RelationValue = c.value;
        EXPECT_EQ(factions->GetRelations(Faction::Player, Faction::Military), c.expected) << c.value;
        EXPECT_EQ(factions->GetRelations(Faction::Military, Faction::Player), c.expected) << c.value;
    }
}

TEST_F(Standings, CrimesLowerThePoliceAndTheirFriendsUntilHostileAndCoolingRaisesThemAgain) {
    // Each of the first ten crimes takes 1 point, from 0 down to -10, where the police turn
    // hostile. The other two change no standing but still count as the latest crime.
    for (int crime = 0; crime < 12; ++crime) factions->CommitedACrime();
    EXPECT_FLOAT_EQ(Police(), -10) << "the last two crimes found the police hostile already";
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Civilian), -10);
    EXPECT_FLOAT_EQ(factions->LastCrimeTime(), Time::Now()) << "still restarts the wait";

    // At 20 s the wait since the last crime is still running; by 23 s the standing has begun to
    // rise.
    AdvanceSeconds(20);
    EXPECT_FLOAT_EQ(Police(), -10) << "nothing within the attention time";
    AdvanceSeconds(3);
    EXPECT_GT(Police(), -10);
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Civilian), Police());
    AdvanceSeconds(30);
    EXPECT_FLOAT_EQ(Police(), 0) << "cooling stops once the standing is no longer below 0";
}

TEST_F(Standings, AttackingAFriendOfThePoliceIsBookedOncePerLifeOfTheVictim) {
    // The victim comes from a pool, so that the very same object can return for a second life.
    SceneObject& template_ =
        Template("Walker", [](SceneObject& root) { root.Add<Person>().Faction = Faction::Civilian; });
    SceneObject& walker = PoolManager::Instance().GetFromPool(template_);
    Person& victim = *walker.Find<Person>();
    factions->PlayerAttackHuman(victim);
    // The second blow in the same life is free, so the police standing drops by 1 and not by 2.
    factions->PlayerAttackHuman(victim);
    EXPECT_FLOAT_EQ(Police(), -1);

    // Going back to the pool ends this life. The next attack on the reused object is booked
    // afresh, taking the standing from -1 to -2.
    PoolManager::Instance().ReturnToPool(walker);
    SceneObject& again = PoolManager::Instance().GetFromPool(template_);
    ASSERT_EQ(&again, &walker) << "the same object, reused";
    factions->PlayerAttackHuman(*again.Find<Person>());
    EXPECT_FLOAT_EQ(Police(), -2);

    Person& gangster = SceneObject::Create("Gangster").Add<Person>();
    gangster.Faction = Faction::Gang;
    factions->PlayerAttackHuman(gangster);
    EXPECT_FLOAT_EQ(Police(), -2) << "a gangster is no friend of the police";
}

TEST_F(Standings, SavedStandingsComeBackExceptThoseOfThePoliceAndCivilians) {
    // Added to the authored -3, this gives -7, the value that must come back after the restart.
    factions->ChangePlayerRelations(Faction::Gang, -4.0f);
    factions->ChangePlayerRelations(Faction::Police, -6.0f);
    // Given a relation instead of a number, the setter stores the value standing for it, here 10.
    factions->ChangePlayerRelations(Faction::Yakuza, Relations::Friendly);
    factions->SavePlayerRelations();
    Destroy(factions->GetObject());
    // Lets a frame pass so that the old manager is gone before Make() builds its successor.
    AdvanceFrames(1);
    Make();
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Gang), -7);
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Yakuza), 10);
    EXPECT_FLOAT_EQ(Police(), 0) << "every scene starts the police afresh";

    // Removes the saved standings while a manager is still alive. Its destruction must not write
    // them back, or the gangs would return at -7 instead of -3.
    FactionsManager::ClearPlayerRelations();
    Destroy(factions->GetObject());
    AdvanceFrames(1);
    Make();
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Gang), -3) << "the authored default";
}

TEST_F(Standings, ASetterOutsideTheRelationsLeavesTheValueButStillTellsOfAChange) {
    auto channel = std::make_shared<GameEvent>();
    factions->m_RelationChangeEvent = channel;
    SceneObject& listener = SceneObject::Create("Listener");
    GameEventListener& hears = listener.Add<GameEventListener>();
    int heard = 0;
    // Switched off while the channel is assigned, so that the listener takes it up as it is
    // enabled again.
    listener.SetActive(false);
    hears.Event = channel;
    hears.Response.Add([&] { ++heard; });
    listener.SetActive(true);
    // The cast makes a relation that the setter has no value for: the standing stays at -3, yet
    // the event is raised once.
    factions->ChangePlayerRelations(Faction::Gang, static_cast<Relations>(7));
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Gang), -3);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Game::Factions
