/*
 * Builds the body mesh of each outfit and checks that its skinning fits the rig and its triangle
 * count the budget, then measures the hero's mesh and the rig's hip height against a standing
 * person.
 */
#include <gmock/gmock.h>

#include "content/people/BodyMesh.h"
#include "content/people/Outfits.h"
#include "content/people/Rig.h"

namespace Content::People {
namespace {

std::vector<Outfit> EveryOutfit() {
    std::vector<Outfit> outfits = {HeroOutfit(), PoliceOutfit(), GreenGangOutfit(), PurpleGangOutfit()};
    for (const Outfit& civilian : CivilianOutfits()) outfits.push_back(civilian);
    return outfits;
}

TEST(BodyMesh, EveryOutfitIsSkinnedWholeToTheRigWithinACrowdsTriangleBudget) {
    for (const Outfit& outfit : EveryOutfit()) {
        const auto mesh = BuildBodyMesh(outfit);
        // Twenty people in view must cost less than a street of buildings.
        EXPECT_LT(mesh->TriangleCount(), 2200);
        // A weight's bone number picks a bind pose as well as a rig bone, so the two lists must be
        // equally long.
        ASSERT_EQ(mesh->BindPoses.size(), RigBones().size());
        ASSERT_EQ(mesh->BoneWeights.size(), mesh->Positions.size());
        for (const BoneWeight& weight : mesh->BoneWeights) {
            float total = 0;
            for (int i = 0; i < 4; ++i) {
                total += weight.Weights[i];
                // A slot without weight moves nothing, so its bone number is left unchecked.
                if (weight.Weights[i] > 0) {
                    ASSERT_LT(weight.Bones[i], RigBones().size());
                }
            }
            // With a total of 0.9, blended skinning would pull the vertex a tenth of the way
            // towards the origin.
            ASSERT_NEAR(total, 1, 1e-5f);
        }
    }
}

TEST(BodyMesh, StandsOnTheOriginAndReachesAHumanHeight) {
    const auto mesh = BuildBodyMesh(HeroOutfit());
    const Bounds& bounds = mesh->LocalBounds();
    EXPECT_NEAR(bounds.Min.y, 0, 0.005f) << "the soles touch the ground";
    EXPECT_NEAR(bounds.Max.y, 1.86f, 0.04f);
    EXPECT_LT(bounds.Size().x, 0.7f) << "arms at the sides";
    EXPECT_NEAR(RestPosition(Bone::Hips).y, 1.04f, 1e-4f);
}

}  // namespace
}  // namespace Content::People
