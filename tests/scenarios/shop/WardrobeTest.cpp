/*
 * Dresses the hero by giving him items and checks the result on the model, in the stored slots and
 * in a drawn picture. Costumes are told apart by which entry of CompleteCostumes is active, while
 * a cap is a child of the hat placeholder. The tests also cover a restart, taking clothes off and
 * the ragdoll.
 */
#include "engine/render/Camera.h"
#include "game/character/player/PlayerManager.h"
#include "game/economy/loadout/StuffHelper.h"
#include "game/economy/loadout/StuffManager.h"
#include "tests/scenarios/shop/LoadoutScene.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

constexpr int Hoodie = 401, PaddedJacket = 404, Cap = 501;
// These are indexes into CompleteCostumes, not item IDs; index 0 is the hero's own clothes.
constexpr int HoodieCostume = 1, JacketCostume = 2;

class Wardrobe : public LoadoutScene {
protected:
    Items::StuffHelper& Body() const { return *player->GetTransform().Child(0).GetObject().Find<Items::StuffHelper>(); }

    /// The one costume that shows on the hero; -1 for none or several.
    int ShownCostume() const {
        // With only the second costume active the result is 1; as soon as another active one is
        // met it is -1, so two costumes worn at once never pass for one.
        int shown = -1;
        const auto& costumes = Body().CompleteCostumes;
        for (int index = 0; index < static_cast<int>(costumes.size()); ++index) {
            if (!costumes[index]->IsActive()) continue;
            if (shown >= 0) return -1;
            shown = index;
        }
        return shown;
    }

    /// The colour drawn at the crown of the hero's head, seen through the game's camera.
    Color AtTheCrown() {
        // A first picture gives the screen its size, which the canvases fit as the next frame begins.
        (void)Harness::Picture::Draw(1920, 1080);
        AdvanceFrames(1);
        // The point lies 0.04 above the hat placeholder, where hair shows on a bare head and the
        // cap covers it.
        const Vec3 crown = Body().HatPlaceholder->Position() + Vec3(0, 0.04f, 0);
        const Vec3 onScreen = Camera::Main()->WorldToViewportPoint(crown);
        const Harness::Picture picture = Harness::Picture::Draw(1920, 1080);
        picture.Save("pictures/wardrobe-crown-" + std::to_string(++pictures) + ".png");
        return picture.AtViewport(onScreen.x, onScreen.y);
    }

    // GoogleTest builds a new fixture for each test, so the count starts at 0 again and the first
    // picture saved is number 1.
    int pictures = 0;
};

TEST_F(Wardrobe, ACostumeAndACapAreWornAndStillWornAfterARestart) {
    EXPECT_EQ(ShownCostume(), 0) << "a new player wears the hero's own clothes";
    const Color hair = AtTheCrown();

    Give(Hoodie);
    Give(Cap);
    EXPECT_EQ(ShownCostume(), HoodieCostume);
    ASSERT_EQ(Body().HatPlaceholder->ChildCount(), 1);
    const Color cap = AtTheCrown();
    // Red more than twice green tells the cap from a light or grey surface, which would have a
    // high red value too.
    EXPECT_GT(cap.R, cap.G * 2) << "the red cap shows where the dark hair was";
    EXPECT_LT(hair.R, 0.3f);

    RestartAndPlay();
    EXPECT_EQ(ShownCostume(), HoodieCostume);
    EXPECT_EQ(Body().HatPlaceholder->ChildCount(), 1);
    const Color capAgain = AtTheCrown();
    EXPECT_GT(capAgain.R, capAgain.G * 2);
}

TEST_F(Wardrobe, NewClothesReplaceTheWornOnesAndTakingThemOffBringsBackTheHerosOwn) {
    Give(Hoodie);
    Give(PaddedJacket);
    EXPECT_EQ(ShownCostume(), JacketCostume);
    // One jacket fills several skin slots, so arms and feet both hold its ID.
    EXPECT_EQ(Items::StuffManager::IDInSkinSlot(Items::SkinSlot::Arms), PaddedJacket);
    EXPECT_EQ(Items::StuffManager::IDInSkinSlot(Items::SkinSlot::Foots), PaddedJacket);
    const float healthWithJacket = player->Health.Max;

    Shop::ShopManager::Instance()->Equip(Item(PaddedJacket), false);  // the equip button again takes it off
    EXPECT_EQ(ShownCostume(), 0);
    // An ID of 0 means that the slot is empty.
    EXPECT_EQ(Items::StuffManager::IDInSkinSlot(Items::SkinSlot::Body), 0);
    EXPECT_FLOAT_EQ(player->Health.Max, healthWithJacket - 20) << "the jacket's health goes with it";
}

TEST_F(Wardrobe, TheRagdollWearsWhatTheHeroWears) {
    Give(PaddedJacket);
    Give(Cap);
    SceneObject* ragdoll = PlayerManager::Instance()->PlayerRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    const Items::StuffHelper& worn = *ragdoll->Find<Items::StuffHelper>();
    EXPECT_TRUE(worn.CompleteCostumes[JacketCostume]->IsSwitchedOn());
    EXPECT_FALSE(worn.CompleteCostumes[0]->IsSwitchedOn());
    EXPECT_EQ(worn.HatPlaceholder->ChildCount(), 1);
}

}  // namespace
}  // namespace Game::Scenarios
