#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {

/// A world with one canvas authored for 1920 x 1080 on a screen of that size, so that canvas units are pixels. The
/// canvas starts switched off, so that controls are configured before their hooks run.
class ControlsTest : public Harness::WorldTest {
protected:
    ControlsTest() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        root.Add<CanvasRect>();
        root.Add<Canvas>().MatchWidthOrHeight = 1;
        World::Get<CanvasSystem>().LayOut();
        root.SetActive(false);
    }

    /// Switches the interface on, once its controls are set up as a scene would author them, and runs a frame.
    void Start() {
        root.SetActive(true);
        AdvanceFrames(1);
    }

    /// An element pinned to a point of its parent, with a see-through image that takes pointers.
    static SceneObject& AddArea(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.Add<CanvasRect>().PinTo(anchor, position, size);
        object.Add<Image>().SetColor({1, 1, 1, 0});
        return object;
    }

    SceneObject& root = SceneObject::Create("Canvas");
    Harness::Fingers fingers{*this};
};

}  // namespace Game
