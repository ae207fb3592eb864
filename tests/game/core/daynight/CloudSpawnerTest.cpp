/*
 * Follows clouds from the filling of the pool, through their drift, to their return. The spawner
 * adds about one cloud a frame and releases none while the pool is filling. Released clouds move
 * along +z until they are too far away, and then go back inactive.
 */
#include <gmock/gmock.h>

#include "game/core/daynight/CloudSpawner.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

class Clouds : public Harness::WorldTest {
protected:
    CloudSpawner& Spawner(int templates) {
        SceneObject& box = SceneObject::Create("Spawner");
        box.GetTransform().SetLocalScale({40, 10, 40});
        // Templates, pool size, distance and speed must be set before the spawner starts, so the
        // box is inactive until then.
        box.SetActive(false);
        auto& spawner = box.Add<CloudSpawner>();
        for (int i = 0; i < templates; ++i) {
            spawner.Clouds.emplace_back(Template(
                fmt::format("Cloud {}", i), [](SceneObject& cloud) { cloud.GetTransform().SetLocalScale(Vec3(2)); }));
        }
        spawner.poolSize = 40;
        spawner.DistnceToDeSpawn = 50;
        spawner.speed = 10;
        box.SetActive(true);
        return spawner;
    }
};

TEST_F(Clouds, ThePoolFillsOneAFrameThenThirtySpreadAndDriftBackIntoThePool) {
    CloudSpawner& spawner = Spawner(2);
    AdvanceFrames(10);
    EXPECT_THAT(spawner.CloudsPool.size(), testing::AllOf(testing::Ge(8u), testing::Le(11u))) << "one a frame";
    EXPECT_TRUE(spawner.CloudsPool_Spawned.empty());
    AdvanceFrames(80);
    EXPECT_EQ(spawner.CloudsPool.size() + spawner.CloudsPool_Spawned.size(), 40u);
    // A cloud within 40 m can drift the 5 m measured below without reaching the 50 m limit.
    const auto near = std::ranges::find_if(spawner.CloudsPool_Spawned, [](const Ref<SceneObject>& drifting) {
        return Length(drifting->GetTransform().Position()) < 40;
    });
    ASSERT_NE(near, spawner.CloudsPool_Spawned.end());
    // Held by its own reference, because advancing the world changes the list that the iterator
    // points into.
    const Ref<SceneObject> cloud = *near;
    EXPECT_TRUE(cloud->IsActive());
    EXPECT_NEAR(cloud->GetTransform().Scale().x, 2, 0.01f) << "a cloud keeps its own size in the scaled box";
    const float z = cloud->GetTransform().Position().z;
    AdvanceSeconds(0.5);
    EXPECT_NEAR(cloud->GetTransform().Position().z - z, 5, 0.6f) << "drifts along +z";
    // 12 s at 10 m/s is 120 m, more than the 100 m across the whole range.
    AdvanceSeconds(12);
    EXPECT_FALSE(cloud->IsActive()) << "back in the pool past 50 m";
    for (const Ref<SceneObject>& drifting : spawner.CloudsPool_Spawned) {
        // The extra half metre leaves room for a cloud that has only just crossed the limit.
        EXPECT_LT(Length(drifting->GetTransform().Position()), 50.5f);
    }
}

TEST_F(Clouds, WithoutTemplatesNothingIsMadeAndNothingHangs) {
    CloudSpawner& spawner = Spawner(0);
    // The pool still asks for 40 clouds, so this also shows that a fill that can't succeed does
    // not loop for ever.
    AdvanceFrames(40);
    EXPECT_TRUE(spawner.CloudsPool.empty());
    EXPECT_TRUE(spawner.CloudsPool_Spawned.empty());
}

}  // namespace
}  // namespace Game
