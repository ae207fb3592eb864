/*
 * Checks a singleton's life from the first Instance() call, through a scene load and a duplicate,
 * to the point where the one in use is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "game/core/timing/Singleton.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

// A class of its own for each test: the end of a singleton's life is for the rest of the program.
class Radio final : public Singleton<Radio> {};
class Jukebox final : public Singleton<Jukebox> {};

class SingletonBase : public Harness::WorldTest {};

TEST_F(SingletonBase, MakesANamedObjectOnFirstUseThatOutlivesSceneLoads) {
    Scenes::Register("Street", [] { SceneObject::Create("Lamp"); });
    EXPECT_FALSE(Radio::InstanceExists());
    const Ref<Radio> radio = Radio::Instance();
    ASSERT_TRUE(radio);
    EXPECT_EQ(radio->Name(), "(singleton) Radio");
    EXPECT_TRUE(Radio::InstanceExists());

    EnterScene("Street");
    // The Ref was taken before the load, so it holds only if the same object survived and was not
    // made anew.
    EXPECT_TRUE(radio);
    EXPECT_EQ(Radio::Instance(), radio);
}

TEST_F(SingletonBase, ADuplicateRemovesItselfAndLeavesTheInstanceInService) {
    Jukebox& first = SceneObject::Create("Bar").Add<Jukebox>();
    const Ref<SceneObject> duplicate = SceneObject::Create("Cafe").Add<Jukebox>().GetObject();
    AdvanceFrames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Jukebox::Instance().Get(), &first);

    // From here Instance() stays empty instead of making a replacement. This affects Jukebox
    // alone, since each Singleton<T> has its own static state.
    Destroy(first.GetObject());
    AdvanceFrames(1);
    EXPECT_FALSE(Jukebox::Instance()) << "once the one in use is gone the program is ending";
}

}  // namespace
}  // namespace Game
