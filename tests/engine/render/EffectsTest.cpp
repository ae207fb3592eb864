/*
 * Steps simulated time at 50 frames a second and checks particle systems and trails, partly by
 * counting live particles or points and partly by reading colours from drawn frames. The particle
 * tests share a fixture with a one-shot emitter ten units along z; each changes the settings it
 * needs before it advances time. The trail test builds its own scene on the plain drawing fixture
 * and so sets the frame rate itself.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/DrawingFixture.h"

namespace Harness {
namespace {

class Particles : public DrawingTest {
protected:
    Particles() {
        FramesPerSecond = 50;
        object.GetTransform().SetPosition({0, 0, 10});
        // At 20 a second and lives of exactly 0.5 s, at most about 10 emitted particles live at
        // once. Emission ends at 1 s, so the last are gone by 1.5 s.
        system.Rate = 20;
        system.Lifetime = {0.5f, 0.5f};
        system.Duration = 1;
        system.Looping = false;
    }

    // Members are initialised before the constructor's body, which may therefore use both. This
    // one must stay above the system that is added to it.
    SceneObject& object = SceneObject::Create("Smoke");
    ParticleSystem& system = object.Add<ParticleSystem>();
};

TEST_F(Particles, EmitAtTheirRateAndBurstsAndDieAtTheEndOfTheirLives) {
    system.Bursts = {{0.5f, 7}};
    // 0.4 s at 20 a second makes 8, none yet 0.5 s old; the tolerance of one allows for emission
    // falling on either side of a frame.
    AdvanceSeconds(0.4);
    EXPECT_NEAR(system.ParticleCount(), 8, 1);
    AdvanceSeconds(0.2);
    // Those of the first 0.1 s have died; the burst has come.
    EXPECT_NEAR(system.ParticleCount(), 10 + 7, 1);
    AdvanceSeconds(1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, StoppingKeepsOrClearsTheLivingAndReachesChildren) {
    SceneObject& sparks = object.AddChild("Sparks");
    ParticleSystem& child = sparks.Add<ParticleSystem>();
    AdvanceSeconds(0.2);
    system.Stop();
    // Read after the stop, so it counts what a plain stop leaves alive.
    const int left = system.ParticleCount();
    EXPECT_GT(left, 0);
    EXPECT_FALSE(child.IsPlaying());
    AdvanceSeconds(0.1);
    // Only 0.3 s have passed, less than a life, so a higher count would mean that emission went
    // on.
    EXPECT_LE(system.ParticleCount(), left);

    system.Play();
    EXPECT_TRUE(child.IsPlaying());
    AdvanceSeconds(0.1);
    system.Stop(true, true);
    // Counts cannot cancel each other out, so a sum of zero means that parent and child were both
    // emptied at once.
    EXPECT_EQ(system.ParticleCount() + child.ParticleCount(), 0);
}

TEST_F(Particles, APausedGameHoldsThemStill) {
    AdvanceSeconds(0.2);
    const int count = system.ParticleCount();
    Time::SetScale(0);
    // At normal speed one second would outlast every 0.5 s life, so an unchanged count shows that
    // ageing stopped too.
    AdvanceSeconds(1);
    EXPECT_EQ(system.ParticleCount(), count);
    // The scale is set by a static call and not on the fixture, so it is put back before the test
    // ends.
    Time::SetScale(1);
}

TEST_F(Particles, AreSoftCameraFacingSpritesThatChangeColourOverTheirLives) {
    const Camera& camera = AddCamera();
    camera.GetTransform().SetEulerAngles({0, 30, 0});  // Seen from the side, sprites still face the camera.
    object.GetTransform().SetPosition(camera.GetTransform().Forward() * 10.0f);
    // With no rate and no speed, the one particle emitted by hand stays at the emitter. After 1 s
    // of its 2 s life, red to blue stands at half of each.
    system.Rate = 0;
    system.Speed = {0, 0};
    system.Size = {3, 3};
    system.Lifetime = {2, 2};
    system.ColorOverLife = {{0, Colors::Red}, {1, Colors::Blue}};
    system.Emit(1);
    AdvanceSeconds(1);
    const Picture picture = Draw();

    const Vec3 centre = object.GetTransform().Position();
    // Half way through its life, and solid in the middle.
    EXPECT_THAT(Seen(picture, camera, centre), IsColor({0.5f, 0, 0.5f}, 0.04f));
    // Fading towards the rim instead of ending in a square edge.
    const Color rim = Seen(picture, camera, centre + camera.GetTransform().Right() * 1.2f);
    // The sprite is 3 wide, so its edge lies 1.5 from the centre. The probe at 1.2 must be dim but
    // not black, and the one at 1.45, still inside the square, must be black.
    EXPECT_GT(rim.R + rim.B, 0.01f);
    EXPECT_LT(rim.R + rim.B, 0.5f);
    EXPECT_THAT(Seen(picture, camera, centre + camera.GetTransform().Up() * 1.45f), IsColor(Colors::Black, 0.03f));
}

TEST_F(DrawingTest, ATrailFollowsItsObjectAndFadesAfterItsLifetime) {
    FramesPerSecond = 50;
    const Camera& camera = AddCamera();
    SceneObject& runner = SceneObject::Create("Runner");
    runner.GetTransform().SetPosition({-3, 0, 10});
    TrailRenderer& trail = runner.Add<TrailRenderer>();
    trail.Lifetime = 0.3f;
    trail.StartWidth = trail.EndWidth = 0.6f;
    trail.ColorOverAge = {{0, Colors::Red}, {1, Colors::Red}};
    // Ten steps of 0.5 take the runner from x = -3 to x = 2 in 0.2 s, within the trail's 0.3 s
    // lifetime, so no point has expired when the picture is drawn.
    for (int frame = 0; frame < 10; ++frame) {
        runner.GetTransform().Move({0.5f, 0, 0});
        AdvanceFrames(1);
    }
    EXPECT_GE(trail.PointCount(), 9);
    const Picture laid = Draw("-laid");
    EXPECT_THAT(Seen(laid, camera, {-0.5f, 0, 10}), IsColor(Colors::Red, 0.05f)) << "along the way it came";
    // The trail is 0.6 wide and reaches 0.3 to either side of the path, so a point 1 above it
    // stays black.
    EXPECT_THAT(Seen(laid, camera, {-0.5f, 1, 10}), IsColor(Colors::Black));
    EXPECT_THAT(Seen(laid, camera, {3.5f, 0, 10}), IsColor(Colors::Black)) << "not ahead of it";

    // Emission must end first, or new points would keep the count above zero; 0.5 s then outlasts
    // the 0.3 s lifetime.
    trail.Emitting = false;
    AdvanceSeconds(0.5);
    EXPECT_EQ(trail.PointCount(), 0);
    EXPECT_THAT(Seen(Draw("-faded"), camera, {-0.5f, 0, 10}), IsColor(Colors::Black));
}

}  // namespace
}  // namespace Harness
