/*
 * Moves the camera above and below a reported water surface and checks that fog, clear colour and
 * distortion change and come back together. The surface has to be reported to the effect before
 * the frame that should use it, and the report holds until the camera surfaces. The fog is
 * scene-wide state, so the fixture gives it known values before the effect is created.
 */
#include <gmock/gmock.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenEffect.h"
#include "game/camera/events/UnderwaterEffect.h"
#include "game/core/quality/QualityManager.h"
#include "tests/game/camera/CameraRigFixture.h"

namespace Game {
namespace {

// Lies below zero, so that comparing the camera with height 0 instead of the reported surface
// would switch the look on too early, at -1.05.
constexpr float Surface = -1;
const Color Water = Color::Hex(0x16606f);

/// The camera manager's camera, the look under water, and a surface reported every frame that the test asks.
class UnderWater : public CameraRig {
protected:
    UnderWater() {
        Start(AddMode(Type::ThirdPerson, {0, 5, 0}));
        Environment& environment = Scene();
        environment.FogColor = Colors::White;
        environment.FogStart = 120;
        environment.FogEnd = 560;
        look = &SceneObject::Create("Underwater").Add<UnderwaterEffect>();
        look->FogColor = Water;
        look->FogStartDistance = 28;
        look->Distortion = camera.GetObject().Add<ScreenEffect>();
        // Starts switched off, so that finding it on later proves that the look did it.
        look->Distortion->SetEnabled(false);
        AdvanceFrames(1);
    }

    static Environment& Scene() { return World::Get<RenderSystem>().Environment; }

    /// One frame with the camera at `height` and the surface reported just before it.
    void FrameAt(float height, bool reported = true) {
        // With the manager running, the mode's pose at height 5 would replace the height set here.
        CameraManager::Instance()->SetEnabled(false);
        camera.GetTransform().SetPosition({0, height, 0});
        if (reported) look->SetDepth(Surface);
        AdvanceFrames(1);
    }

    UnderwaterEffect* look = nullptr;
};

TEST_F(UnderWater, TheLookNeedsTheCameraATenthOfAMetreUnderTheSurface) {
    // 0.05 under is not deep enough, while 0.1 already counts.
    FrameAt(Surface - 0.05f);
    EXPECT_FALSE(look->effectEnabled);
    FrameAt(Surface - 0.1f);
    EXPECT_TRUE(look->effectEnabled);
    EXPECT_EQ(Scene().FogColor, Water);
    EXPECT_FLOAT_EQ(Scene().FogEnd, 28);
    // A quarter of the configured distance of 28, which itself serves as the fog's end.
    EXPECT_FLOAT_EQ(Scene().FogStart, 7);
    EXPECT_EQ(camera.Clear, ClearMode::SolidColor);
    EXPECT_EQ(camera.ClearColor, Water);
    EXPECT_TRUE(look->Distortion->IsEnabled());
}

TEST_F(UnderWater, AFrameWithoutANewReportAfterSurfacingGivesBackTheWholeFog) {
    FrameAt(Surface - 1);
    FrameAt(Surface - 1, false);
    EXPECT_TRUE(look->effectEnabled) << "the report holds while the camera stays under";
    FrameAt(Surface + 1, false);
    EXPECT_FALSE(look->effectEnabled);
    EXPECT_EQ(Scene().FogColor, Colors::White);
    EXPECT_FLOAT_EQ(Scene().FogStart, 120);
    EXPECT_FLOAT_EQ(Scene().FogEnd, 560);
    EXPECT_EQ(camera.Clear, ClearMode::Sky);
    EXPECT_FALSE(look->Distortion->IsEnabled());
    // Surfacing used up the old report, so diving again without a fresh one must not bring the
    // look back.
    FrameAt(Surface - 1, false);
    EXPECT_FALSE(look->effectEnabled) << "under again, but only a new report counts";
}

TEST_F(UnderWater, SurfacingTurnsFogOffAtTheLowQualityLevelOnly) {
    for (const int level : {QualityManager::LowQualityLevelIndex, QualityManager::HighQualityLevelIndex}) {
        QualityManager::SetQualityLevel(level);
        // Set anew in each round, because the low level's round leaves the fog off.
        Scene().FogEnabled = true;
        FrameAt(Surface - 1);
        FrameAt(Surface + 1, false);
        EXPECT_EQ(Scene().FogEnabled, level != QualityManager::LowQualityLevelIndex) << "level " << level;
    }
}

}  // namespace
}  // namespace Game
