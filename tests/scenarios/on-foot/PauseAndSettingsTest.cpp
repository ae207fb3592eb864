/*
 * Pauses the running city through the keyboard and the on-screen buttons, and changes settings on
 * the pause panel. Two clocks matter: AdvanceSeconds keeps frames running so that the interface
 * responds, while the game's own time stands still during a pause. The settings are changed by
 * real taps on the controls, and the restart test then loads the scene again to see that they were
 * kept.
 */
#include <gmock/gmock.h>

#include "content/panels/PausePanel.h"
#include "content/scenes/GamePlay.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/sound/BackgroundMusic.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/Picture.h"

namespace Game {
namespace {

using namespace Content::Panels;

/// The city at play, with a ball thrown ahead of the camera so that a frozen world shows.
class PauseAndSettings : public Harness::WorldTest {
protected:
    // Optional because it is made only once the scene is up, and made anew each time Play runs, as
    // after a restart.
    std::optional<Harness::Fingers> fingers;

    void Play() {
        Content::Scenes::RegisterGamePlay();
        EnterScene("GamePlay");
        fingers.emplace(*this);
        AdvanceSeconds(0.5);
    }

    RigidBody& ThrowBall() {
        const Transform& view = Camera::Main()->GetTransform();
        SceneObject& ball = SceneObject::Create("Ball");
        // The ball starts 6 m ahead of the camera and 3 m above it, so it is in mid-air, falling
        // and flying forward, when the pause comes.
        ball.GetTransform().SetPosition(view.Position() + view.Forward() * 6.0f + Vec3(0, 3, 0));
        ball.Add<SphereCollider>().SetRadius(0.3f);
        RigidBody& body = ball.Add<RigidBody>();
        body.SetVelocity(view.Forward() * 4.0f);
        return body;
    }

    /// The centre of a control on the screen, where a finger goes.
    static Vec2 Spot(std::string_view name, float alongX = 0.5f) {
        const Ref<SceneObject> control = FindObject(name);
        EXPECT_TRUE(control) << name;
        const Rect area = CanvasRect::Of(*control)->ScreenRect();
        // alongX runs from 0 at the control's left edge to 1 at its right, so a slider can be
        // tapped at a chosen value; the height is the middle.
        return {Lerp(area.Min.x, area.Max.x, alongX), area.Center().y};
    }

    static bool Shown(std::string_view name) {
        const Ref<SceneObject> object = FindObject(name);
        // A control that does not exist counts as not shown, just like one that is switched off.
        return object && object->IsActive();
    }
};

TEST_F(PauseAndSettings, EscapePausesAndResumesOnADesktop) {
    Play();
    fingers->TapKey(Key::Escape);
    EXPECT_TRUE(Shown(PausePanelName));
    EXPECT_FALSE(Shown(PauseButtonName));
    const float gameTime = Time::Now();
    AdvanceSeconds(1);
    // If one press were handled twice, the game would pause and resume at once, and its time would
    // have moved on during this second.
    EXPECT_FLOAT_EQ(Time::Now(), gameTime) << "one press pauses, and only once";

    fingers->TapKey(Key::Escape);
    EXPECT_FALSE(Shown(PausePanelName));
    EXPECT_TRUE(Shown(PauseButtonName));
    AdvanceSeconds(0.5);
    EXPECT_GT(Time::Now(), gameTime);
}

TEST_F(PauseAndSettings, PauseFreezesTheWorldAndAVolumeAndAQualityLevelSurviveARestart) {
    Play();
    RigidBody& ball = ThrowBall();
    AdvanceSeconds(0.3);
    ASSERT_TRUE(Shown(PauseButtonName));
    EXPECT_FALSE(Shown(PausePanelName));

    fingers->Tap(Spot(PauseButtonName));
    ASSERT_TRUE(Shown(PausePanelName));
    const Vec3 frozenAt = ball.Position();
    const float gameTime = Time::Now();
    // Asks for a game sound during the pause, so that the silence checked below is put to the
    // test.
    PointSoundManager::Instance()->PlaySoundAtPoint(frozenAt, TypeOfSound::HardLanding);
    AdvanceSeconds(2);
    EXPECT_THAT(ball.Position(), Harness::IsNear(frozenAt)) << "the ball hangs where it was";
    EXPECT_FLOAT_EQ(Time::Now(), gameTime);
    EXPECT_FLOAT_EQ(PointSoundManager::Instance()->CurrentVolume(), 0) << "game sounds are silent";
    EXPECT_TRUE(BackgroundMusic::Instance()->GetAudioSource().IsPlaying()) << "the music plays on";

    // A finger on the sound slider's track, a third of the way along; then the high quality level.
    fingers->Tap(Spot(SoundSliderName, 0.3f));
    // Keeps the value the tap really gave, which may be slightly off 0.3, so that the check after
    // the restart can ask for the same one.
    const float chosenVolume = SoundManager::Instance().GetSoundValue();
    EXPECT_NEAR(chosenVolume, 0.3f, 0.05f);
    fingers->Tap(Spot(std::string(QualityButtonPrefix) + "High"));
    AdvanceFrames(3);
    EXPECT_EQ(World::Get<RenderSystem>().Quality().Index, 8);
    // The quality level brings its own view distance, so this shows that the level reached the
    // camera and not just the setting.
    EXPECT_FLOAT_EQ(Camera::Main()->FarClip, 400);

    fingers->Tap(Spot(ResumeButtonName));
    EXPECT_FALSE(Shown(PausePanelName));
    AdvanceSeconds(0.5);
    EXPECT_GT(Distance(ball.Position(), frozenAt), 0.5f) << "the world moves again";
    EXPECT_GT(Time::Now(), gameTime);

    Restart();
    // Enters the scene from the start, with new fingers; from here on no setting is touched, so
    // the values found must be the stored ones.
    Play();
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetSoundValue(), chosenVolume);
    EXPECT_EQ(World::Get<RenderSystem>().Quality().Index, 8);
    EXPECT_FLOAT_EQ(Camera::Main()->FarClip, 400);
    fingers->Tap(Spot(PauseButtonName));
    const Ref<SceneObject> high = FindObject(std::string(QualityButtonPrefix) + "High/Current");
    ASSERT_TRUE(high);
    EXPECT_TRUE(high->IsActive()) << "the panel shows the level chosen before";
    // The marker on the other level exists but is switched off, so the search has to include
    // inactive objects.
    EXPECT_FALSE(FindObject(std::string(QualityButtonPrefix) + "Low/Current", Inactive::Include)->IsActive());
}

TEST_F(PauseAndSettings, TheTrafficSliderSetsHowManyCarsAndPeopleFillTheStreets) {
    Play();
    fingers->Tap(Spot(PauseButtonName));
    ASSERT_TRUE(Shown(TrafficSliderName));
    // Eight of three to ten: eight cars, and thirteen people, of whom the street keeps five more on top.
    fingers->Tap(Spot(TrafficSliderName, 5.0f / 7));
    const Traffic::TrafficManager& traffic = *Traffic::TrafficManager::Instance();
    EXPECT_EQ(traffic.MaxCountVehicles, 8);
    EXPECT_EQ(traffic.MaxCountPedestrians, 18);
    // 3/7 of the way is 3 + 3 = 6, on the other side of the point where the count of people parts
    // from that of cars.
    fingers->Tap(Spot(TrafficSliderName, 3.0f / 7));
    EXPECT_EQ(traffic.MaxCountVehicles, 6);
    EXPECT_EQ(traffic.MaxCountPedestrians, 6) << "below seven, as many people as cars";
}

}  // namespace
}  // namespace Game
