/*
 * Checks how sound volumes are announced, stored and combined, then how pooled point sounds and
 * the background music use them. SoundManager tells its followers about a change, and each
 * follower multiplies the value by its own factor. Point sounds borrow a pooled object for the
 * length of a clip, so those tests wait a little longer than the clip before they look again. The
 * music player outlives scene changes, and its tests enter scenes in order to see what it keeps
 * and what it resets.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/sound/BackgroundMusic.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/startup/GameplayUtils.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The default clip lasts 0.5 s, that is 4000 samples, which is why a wait of 0.6 s is enough for
// it to end.
AudioClip Tone(std::string name, float seconds = 0.5f) {
    return AudioClip(std::move(name), std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.1f), 8000);
}

class Volumes : public Harness::WorldTest {};

TEST_F(Volumes, MutingGameSoundSilencesOnlyItsFollowersAndKeepsTheStoredValue) {
    SoundManager& sounds = SoundManager::Instance();
    sounds.SetSoundValue(0.7f);
    std::vector<float> game, sound;
    sounds.GameSoundChanged.Add([&](float v) { game.push_back(v); });
    sounds.SoundChanged.Add([&](float v) { sound.push_back(v); });

    sounds.SetGameSoundMuted(true);
    sounds.SetGameSoundMuted(false);
    EXPECT_THAT(game, ElementsAre(0, 0.7f));
    // Followers of the plain sound value are also called on each mute change, but with the
    // unchanged 0.7.
    EXPECT_THAT(sound, ElementsAre(0.7f, 0.7f));
    EXPECT_FLOAT_EQ(sounds.GetSoundValue(), 0.7f);
    // The fallback is 1.0, so 0.7 shows that the value was really stored. The expected 0.7f is a
    // float widened to double, which differs slightly from the double 0.7.
    EXPECT_DOUBLE_EQ(BaseProfile::ResolveValue("SoundVolume", 1.0), 0.7f);
}

TEST_F(Volumes, FollowersHearTheNewValueBeforeItIsStored) {
    SoundManager& sounds = SoundManager::Instance();
    std::vector<float> seen;
    // Each call records the announced value and then what the getter returns at that moment. The
    // pair 0.25 and 1 shows the getter still holding the old value, so a follower must use its
    // argument.
    sounds.AddValueChangeByType(SoundType::Music,
                                [&](float v) { seen.push_back(v), seen.push_back(sounds.GetMusicValue()); });
    sounds.SetValueByType(0.25f, SoundType::Music);
    EXPECT_THAT(seen, ElementsAre(0.25f, 1));
    EXPECT_FLOAT_EQ(sounds.GetValueByType(SoundType::Music), 0.25f);
    EXPECT_FLOAT_EQ(sounds.GetValueByType(SoundType::GameSound), 1);
}

TEST_F(Volumes, ASceneSourceFollowsTheGameSoundAndItsPause) {
    SceneObject& radio = SceneObject::Create("Radio");
    AudioSource& source = radio.Add<AudioSource>();
    BaseSoundController& controller = radio.Add<BaseSoundController>();
    controller.IsInGameSound = true;
    controller.VolumeEffect = 0.5f;
    // The fields are set after the component is added, so the first volume is computed in this
    // frame: 1 x 0.5.
    AdvanceFrames(1);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);

    GameplayUtils::PauseGame();
    EXPECT_FLOAT_EQ(source.Volume(), 0);
    GameplayUtils::ResumeGame();
    SoundManager::Instance().SetSoundValue(0.8f);
    // The sound value 0.8 times the effect 0.5; the controller also has to have left its paused
    // state for this to be heard.
    EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
}

/// A point-sound service with pooled sound objects.
class PointSounds : public Harness::WorldTest {
protected:
    PoolManager& pools = SceneObject::Create("Pools").Add<PoolManager>();
    const SceneObject& soundObject =
        Template("PointSound", [](SceneObject& root) { root.Add<AudioSource>().SetPositional(true); });
    // Must stay declared after soundObject, because members are initialised in declaration order
    // and StartService uses that template.
    PointSoundManager& service = StartService();

    PointSoundManager& StartService() {
        SceneObject& holder = SceneObject::Create("PointSounds");
        holder.SetActive(false);
        PointSoundManager& manager = holder.Add<PointSoundManager>();
        manager.pointSound = soundObject;
        manager.Volume = 0.8f;
        // The two entries named Splash stand at opposite ends to show which one a name finds. The
        // three landing clips share a kind and have no name, so they are reached by kind only.
        manager.AudioClips = {{"Splash", nullptr, Tone("splash-a"), 1, TypeOfSound::None},
                              {"", nullptr, Tone("step-a"), 1, TypeOfSound::NormalLanding},
                              {"", nullptr, Tone("step-b"), 1, TypeOfSound::NormalLanding},
                              {"", nullptr, Tone("step-c"), 0.5f, TypeOfSound::NormalLanding},
                              {"Splash", nullptr, Tone("splash-b"), 1, TypeOfSound::None}};
        holder.SetActive(true);
        return manager;
    }

    /// The clips that pooled sound objects play now, with their volumes.
    std::map<std::string, float> Playing() const {
        // Keyed by clip name, so two sources playing the same clip at once would count as one
        // entry.
        std::map<std::string, float> playing;
        for (const Ref<AudioSource>& source : FindAllInScene<AudioSource>()) {
            if (source->IsPlaying()) playing[source->Clip().Name()] = source->Volume();
        }
        return playing;
    }
};

TEST_F(PointSounds, AKindPlaysEachOfItsClipsAboutEquallyOften) {
    std::map<std::string, int> counts;
    for (int play = 0; play < 300; ++play) {
        service.PlaySoundAtPoint({1, 0, 2}, TypeOfSound::NormalLanding);
        for (const auto& [clip, volume] : Playing()) ++counts[clip];
        // Outlasts the 0.5-s clip, so the next round counts only its own sound and the object is
        // back in the pool.
        AdvanceSeconds(0.6);
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [clip, count] : counts) {
        // 300 plays over three clips give about 100 each, with a spread of roughly 8, so the
        // limits of 70 and 130 leave room for chance. They hold for step-c too, despite its 0.5
        // where the others have 1.
        EXPECT_GT(count, 70) << clip;
        EXPECT_LT(count, 130) << clip;
    }
    EXPECT_EQ(pools.ItemInUseCount(), 0) << "each sound object went back when its clip ended";
}

TEST_F(PointSounds, VolumesNamesAndMistakes) {
    service.PlaySoundAtPoint({0, 0, 0}, "Splash");
    EXPECT_THAT(Playing(), ElementsAre(std::pair<const std::string, float>("splash-b", 0.8f))) << "the last of a name";
    AdvanceSeconds(0.6);

    // No clip in the list has this kind. The mistake is reported as an error and the call returns
    // normally, as it does for an unknown name.
    service.PlaySoundAtPoint({0, 0, 0}, TypeOfSound::Explosion);
    EXPECT_THAT(TakeErrors(), ElementsAre("Wrong type"));
    service.PlaySoundAtPoint({0, 0, 0}, "splash");
    EXPECT_THAT(TakeErrors(), ElementsAre("Wrong sound name")) << "names match exactly";
    // An empty clip starts no source.
    service.PlaySound(AudioClip(), {0, 0, 0}, 1, nullptr);
    EXPECT_THAT(Playing(), IsEmpty());

    GameplayUtils::PauseGame();
    EXPECT_FLOAT_EQ(service.CurrentVolume(), 0) << "nothing is heard in a paused game";
    GameplayUtils::ResumeGame();
    SoundManager::Instance().SetSoundValue(0.5f);
    service.PlaySoundAtPoint({0, 0, 0}, Tone("hit"), 0.5f);
    // Three factors multiply: the service's 0.8, the sound value 0.5 and the 0.5 passed in the
    // call, giving 0.2.
    EXPECT_FLOAT_EQ(Playing()["hit"], 0.8f * 0.5f * 0.5f);
    EXPECT_EQ(PointSoundManager::Instance().Get(), &service);
}

// Uses a bare stage and its own log redirection, since the error is raised by the look-up itself.
TEST(PointSoundService, AnUnregisteredServiceIsReportedAndAnswersNone) {
    Harness::Stage stage;
    std::vector<std::string> errors;
    Log::Redirect([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    EXPECT_FALSE(PointSoundManager::Instance());
    // The redirected log writes into the local errors vector, so it must be reset before that
    // vector goes out of scope.
    Log::Redirect({});
    EXPECT_THAT(errors, ElementsAre("PointSoundManager is no initialized"));
}

/// The music player, made as a scene would make it.
class Music : public Harness::WorldTest {
protected:
    // The holder is switched on only when the clips are in place, so the player never starts with
    // an empty list. It is static so that scene builders without captures can call it.
    static SceneObject& MakePlayer(const std::string& name) {
        SceneObject& holder = SceneObject::Create(name);
        holder.SetActive(false);
        holder.Add<AudioSource>();
        BackgroundMusic& music = holder.Add<BackgroundMusic>();
        music.Clips = {Tone("menu-a", 30), Tone("menu-b", 30)};
        music.TimeQuestClip = Tone("countdown", 30);
        music.gameplayBGSound = Tone("streets", 30);
        holder.SetActive(true);
        return holder;
    }
};

TEST_F(Music, TheFirstPlayerStaysAndFollowsHalfTheMusicVolumeAfterTheFirstChange) {
    Scenes::Register("Menu", [] { MakePlayer("Music"); });
    Scenes::Register("GamePlay", [] { MakePlayer("Music again"); });
    EnterScene("Menu");
    const Ref<BackgroundMusic> first = BackgroundMusic::Instance();
    ASSERT_TRUE(first);
    AudioSource& source = first->GetAudioSource();
    EXPECT_FLOAT_EQ(source.Volume(), 1) << "the full value at first";

    EnterScene("GamePlay");
    // Gives the second player's removal a frame to take effect before the object is looked for.
    AdvanceFrames(1);
    EXPECT_EQ(BackgroundMusic::Instance(), first);
    EXPECT_FALSE(FindObject("Music again")) << "the newcomer removed itself";
    SoundManager::Instance().SetMusicValue(0.6f);
    // The factor of one half applies from the first change on: 0.6 gives 0.3, although the
    // starting volume was the full 1.
    EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
}

TEST_F(Music, ANewSceneUndoesTheDriversMuteAndTheTimedQuestsClip) {
    Scenes::Register("Menu", [] { MakePlayer("Music"); });
    // The scene itself is empty, so every change seen after entering it comes from the surviving
    // player.
    Scenes::Register("GamePlay", [] {});
    EnterScene("Menu");
    BackgroundMusic& music = *BackgroundMusic::Instance();
    AudioSource& source = music.GetAudioSource();
    music.PlayTimeQuestClip();
    source.SetMuted(true);
    EXPECT_TRUE(source.Loops());

    EnterScene("GamePlay");
    EXPECT_FALSE(source.IsMuted());
    EXPECT_EQ(source.Clip().Name(), "streets");
    EXPECT_FALSE(source.Loops());
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Music, PlayingAnotherMenuClipNeverRepeatsTheCurrentOne) {
    MakePlayer("Music");
    BackgroundMusic& music = *BackgroundMusic::Instance();
    // With two menu clips, a pick that ignored the current one would repeat it about half the
    // time, so 20 rounds reveal it almost surely.
    for (int pick = 0; pick < 20; ++pick) {
        const std::string before = music.GetAudioSource().Clip().Name();
        music.PlayOther();
        EXPECT_NE(music.GetAudioSource().Clip().Name(), before);
    }
    EXPECT_FALSE(music.HasPlayClips());
}

}  // namespace
}  // namespace Game
