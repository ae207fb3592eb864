#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Harness {

/// A world with one canvas authored for 1920 x 1080 that follows the screen's height, on a 1920 x 1080 screen.
class CanvasTest : public WorldTest {
protected:
    CanvasTest();

    /// Lays the canvases out for a screen of another size, as if the window had that size.
    void SetScreen(int width, int height);

    /// A child element pinned to a point of its parent (see `CanvasRect::PinTo`).
    static CanvasRect& AddElement(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
    /// The same with a plain image that takes pointers.
    static Image& AddImage(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                           Color color = Colors::White);

    /// What the canvases drew in the latest frame.
    static const Overlay& Drawn() { return World::Get<RenderSystem>().Overlay(); }

    SceneObject& root = SceneObject::Create("Canvas");
    Canvas& canvas = MakeCanvas(root);
    Fingers fingers{*this};

private:
    static Canvas& MakeCanvas(SceneObject& object);
};

}  // namespace Harness
