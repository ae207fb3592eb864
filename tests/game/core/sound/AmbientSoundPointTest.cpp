/*
 * Moves a hero toward and away from ambient zones and checks when their loops start, fade and
 * stop. Each test builds zones with AddZone, then PlaceHero sets a distance and lets enough time
 * pass for the zone to notice it. Longer waits carry the fades to their limits, after which Levels
 * reads the faded values and AnyPlaying the sources themselves. The two are checked separately
 * because a zone can stop counting as playing while its sources are still fading, and a muted
 * source can stay at 0 while its level moves.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/ambient/AmbientSoundPoint.h"
#include "tests/scenarios/on-foot/OnFootScene.h"

namespace Game {
namespace {

// 8000 x 60 samples at 8000 a second make a clip of 60 s, longer than the stretch over which a
// test compares play positions.
AudioClip Loop(std::string name) {
    return AudioClip(std::move(name), std::vector<float>(8000 * 60, 0.1f), 8000);
}

/// The hero on open ground, with a pooled sound object for the zones' loops.
class AmbientZones : public Scenarios::OnFootScene {
protected:
    // The object is switched off once it is complete, so it serves only as the pattern that
    // AddZone hands to each zone.
    AmbientZones() {
        SceneObject& sound = SceneObject::Create("AmbientLoop");
        AudioSource& source = sound.Add<AudioSource>();
        source.SetLoops(true);
        source.SetPositional(true);
        sound.SetActive(false);
        loopTemplate = &sound;
    }

    // The component is added before its fields are filled, so the zone must not read its type,
    // prefab or points until time advances. Change the fields of the returned zone, such as
    // BoxRect, before the first PlaceHero for the same reason.
    AmbientSoundPoint& AddZone(std::string name, Vec3 position, AmbientSoundPoint::ZoneType type,
                               Transform* parent = nullptr) {
        SceneObject& zone = SceneObject::Create(std::move(name));
        if (parent) zone.GetTransform().SetParent(*parent);
        zone.GetTransform().SetPosition(position);
        AmbientSoundPoint& point = zone.Add<AmbientSoundPoint>();
        point.CurrZoneType = type;
        point.AmbiantPointPrefab = *loopTemplate;
        // The two loops have different ranges, 0.2 to 0.5 and 0 to 1, so a zone that applied one
        // loop's limits to both would fail the level checks.
        point.AmbientPoints.push_back(
            {.Name = "hum", .AmbientSound = Loop("hum"), .MaxVolume = 0.5f, .MinVolume = 0.2f});
        point.AmbientPoints.push_back({.Name = "birds", .AmbientSound = Loop("birds"), .MaxVolume = 1, .MinVolume = 0});
        return point;
    }

    // The 0.6 s also count toward any fade under way, so a wait of 2 s after this call means about
    // 2.6 s of fading.
    void PlaceHero(Vec3 position) {
        hero->GetTransform().SetPosition(position);
        AdvanceSeconds(0.6);  // one detection pass
    }

    static std::vector<float> Levels(const AmbientSoundPoint& zone) {
        std::vector<float> levels;
        for (const auto& point : zone.AmbientPoints) levels.push_back(point.CurrentVolume);
        return levels;
    }

    // Each point's AudioSource is dereferenced, so call this only after the zone has given its
    // points their sources.
    static bool AnyPlaying(const AmbientSoundPoint& zone) {
        return std::ranges::any_of(zone.AmbientPoints,
                                   [](const auto& point) { return point.AudioSource->IsPlaying(); });
    }

    SceneObject* loopTemplate = nullptr;
};

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

// The hero stands 9.5 m, 8 m and then 10.5 m from the centre. The first lies in the outer tenth,
// where the loops run at their low limits. The second lies inside it, where they rise, and the
// third is out of range.
TEST_F(AmbientZones, ASphereZoneStartsNearItsEdgeFadesUpInsideAndStopsBeyondIt) {
    AmbientSoundPoint& zone = AddZone("Park", {0, 0, 40}, AmbientSoundPoint::ZoneType::Sphere);
    PlaceHero({0, 0, 40 - 9.5f});
    ASSERT_TRUE(zone.IsPlaing) << "within the switching distance";
    EXPECT_TRUE(zone.IsMuting()) << "beyond nine tenths of it";
    EXPECT_TRUE(AnyPlaying(zone));
    EXPECT_THAT(Levels(zone), ElementsAre(FloatNear(0.2f, 0.001f), FloatNear(0, 0.001f)));

    PlaceHero({0, 0, 40 - 8.0f});
    // Long enough for the widest range, 0 to 1, to be crossed completely.
    AdvanceSeconds(16);
    EXPECT_FALSE(zone.IsMuting());
    EXPECT_THAT(Levels(zone), ElementsAre(FloatNear(0.5f, 0.001f), FloatNear(1, 0.001f)))
        << "every loop reaches its own high level, not only the first";
    EXPECT_FLOAT_EQ(zone.AmbientPoints[1].AudioSource->Volume(), zone.AmbientPoints[1].CurrentVolume);

    PlaceHero({0, 0, 40 - 10.5f});
    EXPECT_FALSE(zone.IsPlaing);
    EXPECT_FALSE(AnyPlaying(zone)) << "a sphere zone stops at once";
}

// The zone is switched off while the hero is 40 m away, so nothing is playing yet. The hero then
// comes within 5 m, which is noticed only if detection starts again along with the object.
TEST_F(AmbientZones, AZoneSwitchedOffAndOnAgainStillNoticesThePlayer) {
    AmbientSoundPoint& zone = AddZone("Park", {0, 0, 40}, AmbientSoundPoint::ZoneType::Sphere);
    PlaceHero({0, 0, 0});
    zone.GetObject().SetActive(false);
    AdvanceSeconds(1);
    zone.GetObject().SetActive(true);
    PlaceHero({0, 0, 35});
    EXPECT_TRUE(zone.IsPlaing);
}

TEST_F(AmbientZones, AGameSoundChangeReachesEverySourceWhileTheLevelsGoOnFading) {
    AmbientSoundPoint& zone = AddZone("Park", {0, 0, 40}, AmbientSoundPoint::ZoneType::Sphere);
    PlaceHero({0, 0, 35});
    // The wait must leave the fade unfinished: a level already at its limit could not rise during
    // the mute below.
    AdvanceSeconds(2);
    SoundManager::Instance().SetGameSoundMuted(true);
    for (const auto& point : zone.AmbientPoints) EXPECT_FLOAT_EQ(point.AudioSource->Volume(), 0) << point.Name;
    const std::vector<float> before = Levels(zone);
    AdvanceSeconds(1);
    EXPECT_GT(Levels(zone)[1], before[1]) << "the faded levels keep moving under the mute";
    for (const auto& point : zone.AmbientPoints) EXPECT_FLOAT_EQ(point.AudioSource->Volume(), 0) << point.Name;

    SoundManager::Instance().SetGameSoundMuted(false);
    SoundManager::Instance().SetSoundValue(0.5f);
    // No time passes between the change and this check, so the new value has to reach the sources
    // at once. A level of 0.4 would give a source volume of 0.2.
    for (const auto& point : zone.AmbientPoints)
        EXPECT_FLOAT_EQ(point.AudioSource->Volume(), 0.5f * point.CurrentVolume) << point.Name;
}

TEST_F(AmbientZones, AnOuterZoneFadesDownWhileANestedOnePlays) {
    AmbientSoundPoint& outer = AddZone("Downtown", {0, 0, 40}, AmbientSoundPoint::ZoneType::Sphere);
    outer.SwitchingDistance = 60;
    // Both zones share one centre, so distance alone cannot rank them; the parent transform is
    // what nests the second in the first.
    AmbientSoundPoint& inner =
        AddZone("Square", {0, 0, 40}, AmbientSoundPoint::ZoneType::Sphere, &outer.GetTransform());
    PlaceHero({0, 0, 20});
    AdvanceSeconds(16);
    ASSERT_TRUE(outer.IsPlaing);
    EXPECT_FALSE(inner.IsPlaing);
    EXPECT_THAT(Levels(outer), ElementsAre(FloatNear(0.5f, 0.01f), FloatNear(1, 0.01f)));

    // At 5 m the hero is well inside both zones. The outer one would stay at its high limits if
    // the inner one did not push it down, and it goes on playing at its low limits.
    PlaceHero({0, 0, 35});
    AdvanceSeconds(16);
    ASSERT_TRUE(inner.IsPlaing);
    EXPECT_TRUE(outer.IsPlaing);
    EXPECT_THAT(Levels(outer), ElementsAre(FloatNear(0.2f, 0.01f), FloatNear(0, 0.01f)));
    EXPECT_THAT(Levels(inner), ElementsAre(FloatNear(0.5f, 0.01f), FloatNear(1, 0.01f)));
}

// The trigger sleeps at 45 m and wakes at 35 m, on either side of the 40 m sum. Waking it is not
// enough to start the loops: the hero must be inside the box, as at 2 m from its centre. At 15 m
// he has left it again.
TEST_F(AmbientZones, ABoxZoneWakesItsTriggerNearbyAndSoftStopsWhenThePlayerLeaves) {
    AmbientSoundPoint& zone = AddZone("Beach", {0, 0, 60}, AmbientSoundPoint::ZoneType::Box);
    zone.BoxRect = {30, 10, 20};
    PlaceHero({0, 0, 60 - 45});
    ASSERT_TRUE(zone.BoxTrigger);
    EXPECT_FLOAT_EQ(zone.SwitchingDistance, 20);
    EXPECT_FALSE(zone.BoxTrigger->IsEnabled()) << "45 m lies beyond 20 + 20";
    PlaceHero({0, 0, 60 - 35});
    EXPECT_TRUE(zone.BoxTrigger->IsEnabled());
    EXPECT_FALSE(zone.IsPlaing);

    PlaceHero({0, 0, 58});
    ASSERT_TRUE(zone.IsPlaing) << "the player stepped into the box";
    AdvanceSeconds(8);
    PlaceHero({0, 0, 60 - 15});
    EXPECT_FALSE(zone.IsPlaing);
    EXPECT_TRUE(AnyPlaying(zone)) << "the loops fade before they stop";
    AdvanceSeconds(20);
    EXPECT_FALSE(AnyPlaying(zone));
    // A finished soft stop leaves the levels at each loop's low limit, which is 0.2 and not 0 for
    // the first.
    EXPECT_THAT(Levels(zone), ElementsAre(FloatNear(0.2f, 0.002f), FloatNear(0, 0.002f)));
}

TEST_F(AmbientZones, ComingBackDuringTheSoftStopKeepsTheLoopsGoing) {
    AmbientSoundPoint& zone = AddZone("Beach", {0, 0, 60}, AmbientSoundPoint::ZoneType::Box);
    zone.BoxRect = {30, 10, 20};
    PlaceHero({0, 0, 58});
    AdvanceSeconds(8);
    PlaceHero({0, 0, 45});
    AdvanceSeconds(2);
    // Taken while the loops fade down. Only about 12 s have been played by the later comparison,
    // far less than the 60 s clip, so the position cannot have wrapped and a smaller value would
    // mean a restart.
    const float position = zone.AmbientPoints[0].AudioSource->PlayPosition();
    PlaceHero({0, 0, 58});
    EXPECT_TRUE(zone.IsPlaing);
    EXPECT_GT(zone.AmbientPoints[0].AudioSource->PlayPosition(), position) << "not restarted";
    // As long as the wait that completes a soft stop in the test before, so a stop still pending
    // would show here.
    AdvanceSeconds(20);
    EXPECT_TRUE(zone.IsPlaing);
    EXPECT_TRUE(AnyPlaying(zone)) << "the stop that was under way was called off";
    EXPECT_THAT(Levels(zone), ElementsAre(FloatNear(0.5f, 0.01f), FloatNear(1, 0.01f))) << "and fades no longer";
}

}  // namespace
}  // namespace Game
