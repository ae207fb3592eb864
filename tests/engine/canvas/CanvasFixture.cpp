/*
 * Sets up the canvas, screen size and elements that the canvas tests share. The canvas is made
 * while the fixture's members are initialised; the constructor's body then sets the screen and
 * lays everything out.
 */
#include "tests/engine/canvas/CanvasFixture.h"

namespace Harness {

CanvasTest::CanvasTest() {
    SetScreen(1920, 1080);
}

Canvas& CanvasTest::MakeCanvas(SceneObject& object) {
    // Runs before the constructor's body, so the size is set here too, ahead of adding the canvas.
    World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
    if (Window* window = Window::Current(); window && window->IsOffscreen()) window->Resize(1920, 1080);
    object.Add<CanvasRect>();
    Canvas& made = object.Add<Canvas>();
    // At 1 the height decides the scale: a screen 540 high shows a unit as half a pixel.
    made.MatchWidthOrHeight = 1;
    return made;
}

void CanvasTest::SetScreen(int width, int height) {
    World::Get<RenderSystem>().AssumeScreenSize({width, height});
    // A picture taken earlier in the process leaves an off-screen window, whose size then is the screen's.
    if (Window* window = Window::Current(); window && window->IsOffscreen()) window->Resize(width, height);
    World::Get<CanvasSystem>().LayOut();
}

CanvasRect& CanvasTest::AddElement(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(std::move(name));
    CanvasRect& rect = object.Add<CanvasRect>();
    rect.PinTo(anchor, position, size);
    return rect;
}

Image& CanvasTest::AddImage(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    CanvasRect& rect = AddElement(parent, std::move(name), anchor, position, size);
    Image& image = rect.GetObject().Add<Image>();
    image.SetColor(color);
    return image;
}

}  // namespace Harness
