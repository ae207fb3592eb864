/*
 * Builds the canvas for play on foot and returns its two stat bars. Under the stretched "Game"
 * area stand two branches: "Controls", with the look pad, move stick and buttons, and "Stats",
 * with the health and stamina bars. The small helpers each add one kind of object, and
 * `BuildGameControls` puts them together. Order matters there: the control panel is filled in
 * while its branch is inactive, and the managers wake after it.
 */
#include "content/panels/GameControls.h"

#include <cmath>

#include "content/makers/Painter.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/input/Keys.h"
#include "game/camera/input/panels/CharacterControlPanel.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/camera/input/presets/ThirdPersonInput.h"
#include "game/camera/input/sticks/Joystick.h"
#include "game/camera/input/sticks/TouchButton.h"
#include "game/camera/input/sticks/TouchPad.h"
#include "game/character/stats/StatBar.h"
#include "game/ui/panels/MenuPanelManager.h"

namespace Content::Panels {

namespace {

/// A white disc, or a ring of `rim` pixels, on a see-through square; images tint it.
std::shared_ptr<Engine::Sprite> Disc(int rim) {
    // Coverage is measured from pixel centres with a radius of 64. For a rim of 10, alpha rises
    // from 0 to 1 between 54 and 55 pixels from the centre, stays full to 63 and fades out by 64.
    // A rim of 0 skips the inner edge and gives a full disc.
    constexpr int size = 128;
    Makers::Painter painter(size, size, Color{1, 1, 1, 0});
    const float radius = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const float outer = std::clamp(radius - r, 0.0f, 1.0f);  // a pixel of soft edge
            const float inner = rim > 0 ? std::clamp(r - (radius - rim), 0.0f, 1.0f) : 1.0f;
            painter.Set(x, y, Color{1, 1, 1, outer * inner});
        }
    }
    return Engine::Sprite::Of(painter.ToTexture(rim > 0 ? "Ring" : "Disc"));
}

// The position is an offset from the anchor, given as a share of the parent: {0, 0} is its bottom
// left corner, {1, 1} its top right.
SceneObject& AddArea(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<CanvasRect>().PinTo(anchor, position, size);
    return object;
}

/// An area that takes pointers but shows nothing.
SceneObject& AddTouchArea(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = AddArea(parent, std::move(name), anchor, position, size);
    object.Add<Image>().SetColor({1, 1, 1, 0});
    return object;
}

// The sprite may be null, as for the bars, which are drawn by colour alone.
Image& AddPicture(SceneObject& object, std::shared_ptr<Engine::Sprite> sprite, Color color) {
    Image& image = object.Add<Image>();
    image.Sprite = std::move(sprite);
    image.SetColor(color);
    return image;
}

void AddCaption(SceneObject& parent, const char* text, float size) {
    SceneObject& caption = parent.AddChild("Caption");
    caption.Add<CanvasRect>().Stretch();
    Label& label = caption.Add<Label>();
    label.FontSize = size;
    label.Alignment = TextAlign::MiddleCenter;
    label.SetText(text);
    label.SetColor({1, 1, 1, 0.9f});
}

Game::Joystick& AddMoveStick(SceneObject& panel) {
    // The touch area is 560 units wide and the drawn base 260, so a thumb need not land on the
    // ring to be inside it.
    SceneObject& area = AddTouchArea(panel, "Move", {0, 0}, {40, 40}, {560, 560});
    Game::Joystick& stick = area.Add<Game::Joystick>();
    stick.MovementRange = 110;
    SceneObject& base = AddArea(area, "Base", {0.5f, 0.5f}, {}, {260, 260});
    // The rim is in texture pixels: 10 of 128, stretched over 260 units, come out about 20 units
    // thick.
    AddPicture(base, Disc(10), {1, 1, 1, 0.45f});
    SceneObject& thumb = AddArea(area, "Thumb", {0.5f, 0.5f}, {}, {120, 120});
    AddPicture(thumb, Disc(0), {1, 1, 1, 0.55f});
    stick.Base = base;
    stick.Thumb = thumb;
    return stick;
}

Game::TouchPad& AddLookPad(SceneObject& panel) {
    Game::TouchPad& pad = AddTouchArea(panel, "Look", {1, 0}, {}, {960, 1080}).Add<Game::TouchPad>();
    // The axis names come from `ThirdPersonInput`, so a rename there carries over to the pad.
    pad.HorizontalAxisName = std::string(Game::ThirdPersonInput::HorizontalRName);
    pad.VerticalAxisName = std::string(Game::ThirdPersonInput::VerticalRName);
    return pad;
}

// Names are compared exactly, case included. A button added to `OnFootButtons` without a line here
// gets `Key::None`.
Engine::Key KeyFor(std::string_view button) {
    if (button == "Jump") return Engine::Key::Space;
    if (button == "Sprint") return Engine::Key::LeftShift;
    if (button == "Crouch") return Engine::Key::C;
    return Engine::Key::None;
}

void AddButtons(SceneObject& panel) {
    for (const ButtonLayout& layout : OnFootButtons) {
        SceneObject& object = AddArea(panel, layout.Name, {1, 0}, layout.Position, {layout.Size, layout.Size});
        AddPicture(object, Disc(0), {0.1f, 0.12f, 0.16f, 0.45f});
        // The caption scales with its button: a size of 100 gives a font size of 22.
        AddCaption(object, layout.Caption, layout.Size * 0.22f);
        Game::TouchButton& button = object.Add<Game::TouchButton>();
        // The layout's name serves three times, as the object's name, the button's name and the
        // lookup for its key, so changing it affects all three.
        button.ButtonName = layout.Name;
        button.Key = KeyFor(layout.Name);
    }
}

Ref<Game::StatBar> AddBar(SceneObject& stats, std::string name, float top, float height, Color color) {
    SceneObject& object = AddArea(stats, std::move(name), {0, 1}, {40, top}, {440, height});
    AddPicture(object, nullptr, {0, 0, 0, 0.45f});
    SceneObject& fill = object.AddChild("Fill");
    fill.Add<CanvasRect>().Stretch();  // the slider moves its anchors to the fill's share
    Slider& slider = object.Add<Slider>();
    slider.FillRect = fill.Find<CanvasRect>();
    Game::StatBar& bar = object.Add<Game::StatBar>();
    bar.fillImage = AddPicture(fill, nullptr, color);
    // The bar gets the same colour as the fill image above; change them together through `color`.
    bar.DoSetColor = true;
    bar.BarColor = color;
    return bar;
}

}  // namespace

GameBars BuildGameControls() {
    SceneObject& ui = SceneObject::Create("UI");
    SceneObject& canvas = ui.AddChild("Canvas");
    canvas.Add<CanvasRect>();
    canvas.Add<Canvas>().MatchWidthOrHeight = 1;
    SceneObject& game = AddArea(canvas, "Game", {0.5f, 0.5f}, {}, {0, 0});
    // Replaces the zero size that `AddArea` has just pinned, so the area fills its parent; the
    // other full-size areas below do the same.
    game.Find<CanvasRect>()->Stretch();
    SceneObject& controls = AddArea(game, "Controls", {0.5f, 0.5f}, {}, {0, 0});
    controls.Find<CanvasRect>()->Stretch();
    controls.SetActive(false);  // the panel managers map the panels as they wake, so those come first

    SceneObject& character = AddArea(controls, "Character", {0.5f, 0.5f}, {}, {0, 0});
    character.Find<CanvasRect>()->Stretch();
    auto& panel = character.Add<Game::GlobalComponent::CharacterControlPanel>();
    panel.ControlsType = Game::ControlsType::Character;
    // The pad and the buttons are pinned to the same bottom right corner; the pad is the earlier
    // sibling, the buttons the later ones.
    panel.RotatePad = AddLookPad(character);
    panel.MoveJoystick = AddMoveStick(character);
    AddButtons(character);
    // The switcher shows one panel at a time; on foot is the first, and for now the only one.
    Animator& opening = character.Add<Animator>();
    opening.Clock = AnimatorClock::RealTime;  // Panels open and close while the game is paused, too.
    controls.Add<Game::MenuPanelManager>().FirstOpen = opening;
    controls.Add<Game::GlobalComponent::ControlsPanelManager>();
    // The branch wakes here, with the panel's pad, stick and buttons in place and `FirstOpen` set.
    // A panel added after this line would come too late for the managers' mapping.
    controls.SetActive(true);

    // The bars stand beside "Controls", not under it, so switching the controls off leaves them on
    // screen.
    SceneObject& stats = AddArea(game, "Stats", {0.5f, 0.5f}, {}, {0, 0});
    stats.Find<CanvasRect>()->Stretch();
    // Stamina is pinned 44 units below health, more than either bar's height, so the two do not
    // overlap.
    return {.Health = AddBar(stats, "Health", -40, 30, Color::Hex(0xe5484d)),
            .Stamina = AddBar(stats, "Stamina", -84, 20, Color::Hex(0x4cc38a))};
}

}  // namespace Content::Panels
