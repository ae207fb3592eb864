#include "engine/math/Random.h"
#include "tests/engine/scene/Journal.h"

namespace Harness {
namespace {

/// Wanders at random, spawns copies of itself at random and takes its time doing so, all from the shared source.
class Wanderer : public Component {
private:
    void OnFrame() override {
        GetTransform().Move(Random().InsideSphere() * Time::Delta());
        if (Random().Chance(0.05f) && FindAllInScene<Wanderer>().size() < 20) Instantiate(GetObject());
    }
    void OnEnable() override { StartRoutine(Pause()); }
    Routine Pause() {
        while (true) {
            co_await Seconds(Random().Range(0.1f, 0.5f));
            Journal().push_back(fmt::format("{} at {:.4f}", Path(), Time::Now()));
        }
    }
};

/// Where every wanderer ended up, and when each one paused.
std::vector<std::string> Wander(Stage& stage) {
    Journal().clear();
    SceneObject::Create("Wanderer").Add<Wanderer>();
    stage.AdvanceSeconds(5);
    for (const Ref<Wanderer>& wanderer : FindAllInScene<Wanderer>()) {
        const Vec3 position = wanderer->GetTransform().Position();
        Journal().push_back(
            fmt::format("{} {:.5f} {:.5f} {:.5f}", wanderer->Path(), position.x, position.y, position.z));
    }
    return TakeJournal();
}

using Determinism = JournalTest;

TEST_F(Determinism, TheSameSeedGivesTheSameRun) {
    const std::vector<std::string> first = Wander(*this);
    ASSERT_GT(first.size(), 40u);
    Restart();
    EXPECT_EQ(Wander(*this), first);

    Quit();  // Only one world exists at a time.
    Stage otherSeed(2);
    EXPECT_NE(Wander(otherSeed), first);
}

}  // namespace
}  // namespace Harness
