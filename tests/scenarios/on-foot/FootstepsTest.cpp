/*
 * Listens to the hero's own audio source while the W key drives him, first over land and then
 * through water. The names of the clips tell steps from splashes, and the volumes gathered on the
 * way show whether the sound setting reached the source.
 */
#include "content/sounds/OneShotSounds.h"
#include "engine/audio/AudioSource.h"
#include "game/core/sound/SoundManager.h"
#include "tests/scenarios/on-foot/OnFootScene.h"

namespace Game::Scenarios {
namespace {

/// The hero's stage with a deep basin beside the ground.
class Footsteps : public OnFootScene {
protected:
    Footsteps() {
        AddBlock("Seabed", {100, -20.5f, 0}, {60, 1, 60}, Layer::Terrain);
        SceneObject& basin = AddBlock("Basin", {100, 0, 0}, {60, 20, 60}, Layer::Water);
        basin.Find<BoxCollider>()->SetTrigger(true);
        basin.Find<BoxCollider>()->SetCenter({0, -10, 0});  // the volume's origin is its surface
    }

    /// The names of the clips his body played while he went ahead for that long.
    std::set<std::string> HeardWhileGoingAhead(double seconds) {
        std::set<std::string> heard;
        hands.PressKey(Key::W);
        // Looks at the source after every physics step, so that a short clip is not missed between
        // two looks.
        for (double gone = 0; gone < seconds; gone += Time::PhysicsStep) {
            AdvanceSeconds(Time::PhysicsStep);
            if (!player->AudioSource || !player->AudioSource->IsPlaying()) continue;
            heard.insert(player->AudioSource->Clip().Name());
            volumes.insert(player->AudioSource->Volume());
        }
        hands.ReleaseKey(Key::W);
        return heard;
    }

    // It is never emptied, so the check at the end covers the walk and the swim together.
    std::set<float> volumes;  ///< Of his body's source while it played.
};

TEST_F(Footsteps, AreHeardAtTheSoundVolumeAsHeWalksAndTurnToSplashesWhenHeSwims) {
    SoundManager::Instance().SetSoundValue(0.25f);
    std::set<std::string> steps;
    for (const AudioClip& clip : Content::Sounds::Footsteps()) steps.insert(clip.Name());

    const std::set<std::string> onLand = HeardWhileGoingAhead(2);
    ASSERT_FALSE(onLand.empty()) << "his steps are heard";
    for (const std::string& name : onLand) EXPECT_TRUE(steps.contains(name)) << name;
    EXPECT_GT(onLand.size(), 1u) << "the takes follow one another";

    // Sets him at swimming height in the middle of the basin; the second that follows lets him
    // start to swim before anything is recorded.
    hero->GetTransform().SetPosition({100, player->SwimOffset, 0});
    AdvanceSeconds(1);
    ASSERT_TRUE(player->IsSwiming);
    const std::set<std::string> inWater = HeardWhileGoingAhead(3);
    // One splash is enough, because other clips may be heard in the water too.
    EXPECT_TRUE(std::ranges::any_of(inWater, [](const std::string& name) { return name.starts_with("splash"); }));
    EXPECT_THAT(volumes, testing::ElementsAre(0.25f)) << "the sound volume holds for his body's sounds";
}

}  // namespace
}  // namespace Game::Scenarios
