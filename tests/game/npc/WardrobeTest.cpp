#include <set>

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/npc/looks/Wardrobe.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/npc/voice/TalkingObject.h"
#include "tests/game/npc/NpcFixture.h"

namespace Game::Enemy {
namespace {

const Mesh* Worn(const SceneObject& body) {
    return body.FindInChildren<SkinnedMeshRenderer>(Inactive::Include)->Mesh.get();
}

std::vector<Ref<SceneObject>> LyingCorpses() {
    static const std::string name = "PersonRagdoll(Clone)";
    std::vector<Ref<SceneObject>> found;
    SearchScene(Inactive::Skip, [&](SceneObject& object) {
        if (object.Name() == name) found.emplace_back(object);
        return false;
    });
    return found;
}

TEST_F(NpcStreet, OnePoolOfTownspeopleIsDressedAnewAtEachTaking) {
    std::set<std::size_t> looks;
    for (int taking = 0; taking < 24; ++taking) {
        HumanoidStatusNPC& citizen = Spawn(Citizen());
        const Wardrobe& wardrobe = *citizen.Find<Wardrobe>();
        ASSERT_GE(wardrobe.Looks.size(), 8u) << "the whole crowd shares the body";
        const Wardrobe::Look& look = wardrobe.Looks[wardrobe.Worn()];
        looks.insert(wardrobe.Worn());
        EXPECT_EQ(Worn(citizen.GetObject()), look.Body.get());
        EXPECT_EQ(citizen.FindInChildren<SpecificNPCLinks>()->SmartActionType, look.Temper);
        ASSERT_FALSE(citizen.Find<TalkingObject>()->Phrases.empty());
        EXPECT_EQ(citizen.Find<TalkingObject>()->Phrases.front().Clips.front().Name(),
                  look.Phrases.front().Clips.front().Name())
            << "each look speaks with its own voice";
        PoolManager::Instance().ReturnToPool(citizen.GetObject());
    }
    EXPECT_GE(looks.size(), 5u) << "the crowd varies";
}

// A corpse is taken from one pool of ragdolls for all townspeople, so each must put on the clothes of the body it
// stands for, not keep those of the last one who lay in it.
TEST_F(NpcStreet, ARagdollLiesInTheClothesOfTheBodyItStandsFor) {
    Ref<SceneObject> corpse;
    for (const std::size_t look : {5u, 2u}) {
        HumanoidStatusNPC& victim = Spawn(Citizen(), {0, 0, 5});
        victim.Find<Wardrobe>()->Wear(look);
        const Mesh* clothes = Worn(victim.GetObject());
        Shoot(victim, 1000);
        const std::vector<Ref<SceneObject>> lying = LyingCorpses();
        ASSERT_EQ(lying.size(), 1u);
        if (corpse) {
            ASSERT_EQ(lying.front(), corpse) << "the same ragdoll, taken again";
        }
        corpse = lying.front();
        EXPECT_EQ(corpse->Find<SkinnedMeshRenderer>()->Mesh.get(), clothes) << "look " << look;
        AdvanceSeconds(21);  // The corpse goes home, to be taken by the next.
    }
}

}  // namespace
}  // namespace Game::Enemy
