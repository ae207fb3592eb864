/*
 * Draws a plain grey view through the crosshatch effect and checks the picture, the parameters
 * handed to the material and the removal of the pass. The fixture sets the width on one instance
 * and runs two frames, so the shared width and the pass are in place before a test begins.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/ScreenEffect.h"
#include "game/camera/posteffect/PostEffectDrawingCrosshatch.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Picture.h"

namespace Game::PostEffect {
namespace {

/// A camera that sees only a dim grey, drawn through the crosshatch.
class Crosshatch : public Harness::WorldTest {
protected:
    Crosshatch() {
        SceneObject& holder = SceneObject::Create("Camera");
        Camera& camera = holder.Add<Camera>();
        camera.Clear = ClearMode::SolidColor;
        camera.ClearColor = Color(0.3f, 0.3f, 0.3f);
        effect = &holder.Add<PostEffectDrawingCrosshatch>();
        effect->Width = 3;
        AdvanceFrames(2);
    }

    PostEffectDrawingCrosshatch* effect = nullptr;
};

TEST_F(Crosshatch, ThePictureBecomesPaperWithPencilStrokes) {
    ASSERT_TRUE(effect->ScShader) << "the shader ships as a resource";
    const Harness::Picture picture = Harness::Picture::Draw(64, 64);
    int paper = 0, pencil = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color c = picture.At(x, y);
            // The clear colour has a red of 0.3, so a pixel this bright can only come from the
            // effect.
            if (c.R > 0.9f) ++paper;
            if (c.R < 0.3f) ++pencil;
        }
    }
    EXPECT_GT(paper, 64 * 64 / 4);
    EXPECT_GT(pencil, 64 * 64 / 10);
}

TEST_F(Crosshatch, EveryInstanceTakesTheSharedWidthAndTheTimeWrapsPastAHundred) {
    EXPECT_FLOAT_EQ(PostEffectDrawingCrosshatch::ChangeWidth, 3);
    PostEffectDrawingCrosshatch::ChangeWidth = 5;
    // One frame of 1/60 s takes this to about 100.007, past the hundred, so the time starts again
    // from 0.
    effect->timeX = 99.99f;
    AdvanceFrames(1);
    EXPECT_FLOAT_EQ(effect->Width, 5);
    EXPECT_EQ(effect->Material().Parameters.at("_Distortion").x, 5);
    EXPECT_FLOAT_EQ(effect->timeX, 0);
    AdvanceSeconds(0.5);
    EXPECT_NEAR(effect->Material().Parameters.at("_TimeX").x, 0.5f, 0.05f);
}

TEST_F(Crosshatch, SwitchingItOffRemovesThePassAtOnce) {
    // No frame runs before the check, so the pass has to go within this call.
    effect->SetEnabled(false);
    EXPECT_FALSE(effect->GetObject().Find<ScreenEffect>());
}

}  // namespace
}  // namespace Game::PostEffect
