#include <gmock/gmock.h>

#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/FireKick.h"
#include "game/camera/effects/Gestures.h"
#include "game/camera/effects/Shakes.h"
#include "game/camera/effects/SpringEffects.h"
#include "tests/game/camera/CameraRigFixture.h"

namespace Game {
namespace {

using testing::ElementsAre;
using State = CameraEffect::FadeState;

/// Notes the envelope as each update sees it.
class Probe final : public CameraEffect {
public:
    std::vector<State> States;
    std::vector<float> FadeOuts;
    int Plays = 0;

    float FadeInUsed() const { return FadeIn; }

private:
    void OnPlay() override { ++Plays; }
    void OnUpdate() override {
        States.push_back(fadeState);
        FadeOuts.push_back(fadeOutNormalized);
    }
};

/// The rig with its effects: a mode holds the camera at (0, 2, -3), looking along +z.
class Effects : public CameraRig {
protected:
    Effects() : mode(AddMode(Type::ThirdPerson, {0, 2, -3})), effects(root.AddChild("Effects").Add<EffectManager>()) {
        Start(mode);
    }

    float Pitch() const { return DeltaAngle(0, camera.GetTransform().EulerAngles().x); }

    PoseMode& mode;
    EffectManager& effects;
};

TEST_F(Effects, TheEnvelopeFadesInForTheFirstHalfAndOutForTheSecondAndThenStops) {
    FramesPerSecond = 8;
    Probe& probe = effects.Create<Probe>();
    probe.Play();
    AdvanceFrames(9);
    EXPECT_THAT(probe.States, ElementsAre(State::FadeIn, State::FadeIn, State::FadeIn, State::Full, State::FadeOut,
                                          State::FadeOut, State::FadeOut, State::FadeOut, State::FadeOut));
    EXPECT_FALSE(probe.Playing());
    AdvanceFrames(2);
    EXPECT_EQ(probe.States.size(), 9u);

    probe.FadeIn = 3;
    probe.Play();
    EXPECT_EQ(probe.FadeInUsed(), 1);
}

TEST_F(Effects, ALoopRestartsEachLengthAndItsRestartFrameSeesTheLastCyclesFade) {
    FramesPerSecond = 8;
    Probe& probe = effects.Create<Probe>();
    probe.Loop = true;
    probe.Play();
    AdvanceFrames(9);  // 1.125 s: past the length, so it starts again.
    EXPECT_EQ(probe.Plays, 2);
    EXPECT_TRUE(probe.Playing());
    EXPECT_EQ(probe.States.back(), State::FadeOut);
    EXPECT_FLOAT_EQ(probe.FadeOuts.back(), 1.25f);
    AdvanceFrames(9);
    EXPECT_EQ(probe.Plays, 3);
}

TEST_F(Effects, EachKindMakesItsOwnEffectOnceAndAValueBeyondTheKindsMakesNone) {
    EXPECT_FALSE(effects.Create(static_cast<CameraEffects::Type>(7)));
    EXPECT_TRUE(effects.Create(CameraEffects::Type::Explosion).As<ExplosionCFX>());
    EXPECT_TRUE(effects.Create(CameraEffects::Type::No).As<No>());
    const Ref<CameraEffect> shake = effects.Create(CameraEffects::Type::SprintShake);
    EXPECT_TRUE(shake.As<SprintShake>());
    EXPECT_EQ(effects.Create(CameraEffects::Type::SprintShake), shake);
    EXPECT_EQ(effects.GetObject().FindAll<SprintShake>().size(), 1u);
}

TEST_F(Effects, AFallDipsNoFurtherThanItsLandingAllows) {
    Fall& fall = effects.Create<Fall>();
    fall.Mass = 1;
    fall.Strength = 20;
    fall.Damping = 2;
    fall.Force = 20;  // Far more than the dip allows, so that only the limit holds the camera.
    fall.ForceFrames = 10;
    for (const auto& [impact, deepest] : {std::pair{5.0f, 1.0f}, std::pair{25.0f, 2.0f}}) {
        fall.ImpactVelocity = impact;
        fall.Play();
        float lowest = mode.Position.y;
        for (int frame = 0; frame < 70; ++frame) {
            AdvanceFrames(1);
            lowest = std::min(lowest, CameraPosition().y);
        }
        EXPECT_GE(lowest, mode.Position.y - deepest - 1e-4f) << impact;
        EXPECT_LT(lowest, mode.Position.y - deepest + 0.05f) << impact;
    }
}

TEST_F(Effects, TwoKicksAddTheirTurnsAndEachTakesBackOnlyItsOwn) {
    mode.WritesRotation = false;
    FramesPerSecond = 8;
    SceneObject& holder = effects.GetObject();
    FireKick& big = holder.Add<FireKick>();
    FireKick& small = holder.Add<FireKick>();
    AdvanceFrames(1);  // Effects placed on the object register on their first frame.
    big.KickAngle = 10;
    big.KickTime = 0.5f;
    small.KickAngle = 4;
    small.KickTime = 0.25f;
    small.Length = 0.5f;
    big.Play();
    small.Play();

    AdvanceFrames(2);  // 0.25 s: the big kick halfway up, the small one at its top.
    EXPECT_NEAR(Pitch(), -(6.25f + 4), 1e-3f);
    AdvanceFrames(3);  // 0.625 s: the small one has ended and taken its turn back.
    EXPECT_FALSE(small.Playing());
    EXPECT_NEAR(Pitch(), -10 * (1 - 0.15625f), 1e-3f);
    AdvanceFrames(4);  // Past the end of the big one, which leaves the view where it found it.
    EXPECT_FALSE(big.Playing());
    EXPECT_NEAR(Pitch(), 0, 1e-3f);
}

TEST_F(Effects, ASpringWithoutMassStaysStill) {
    Stomp& stomp = effects.Create<Stomp>();
    stomp.Mass = 0;
    stomp.Distance = 0.3f;
    stomp.Strength = 100;
    stomp.Play();
    AdvanceSeconds(0.5);
    EXPECT_TRUE(IsFinite(CameraPosition()));
    EXPECT_LT(Distance(CameraPosition(), mode.Position), 0.31f);
}

TEST_F(Effects, APauseFreezesEffectsThatMoveTheCamera) {
    Stomp& stomp = effects.Create<Stomp>();
    stomp.Mass = 1;
    stomp.Distance = 0.5f;
    stomp.Strength = 120;
    stomp.Damping = 4;
    stomp.Play();
    AdvanceSeconds(0.3);
    const Vec3 paused = CameraPosition();
    EXPECT_GT(Distance(paused, mode.Position), 0.01f);

    Time::SetScale(0);
    AdvanceSeconds(0.5);
    EXPECT_EQ(CameraPosition(), paused);
    EXPECT_TRUE(stomp.Playing());
    Time::SetScale(1);
    AdvanceSeconds(1);
    EXPECT_FALSE(stomp.Playing());
    EXPECT_EQ(CameraPosition(), mode.Position);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// The swing of a shake or a gesture rises from nothing to its full size over the fade-in, as the spring effects do.
TEST_F(Effects, ShakesAndGesturesSwellThroughTheirFadeIn) {
    mode.WritesRotation = false;
    FramesPerSecond = 10;
    Yes& nod = effects.Create<Yes>();
    nod.Angle = 6;
    nod.Speed = 12;
    nod.Play();
    AdvanceFrames(2);  // 0.2 s into a fade-in of 0.5 s: the size is 6 x 0.256.
    EXPECT_NEAR(Pitch(), 6 * 0.256f * std::sin(0.2f * 12), 1e-3f);
    nod.Stop();

    camera.GetTransform().SetRotation(NoRotation);
    Earthquake& quake = effects.Create<Earthquake>();
    quake.Size = 2;
    quake.Play();
    AdvanceFrames(2);
    const Vec3 turn = camera.GetTransform().EulerAngles();
    const float shaken =
        std::abs(DeltaAngle(0, turn.x)) + std::abs(DeltaAngle(0, turn.y)) + std::abs(DeltaAngle(0, turn.z));
    EXPECT_GT(shaken, 0.05f) << "the quake shakes already";
}

}  // namespace
}  // namespace Game
