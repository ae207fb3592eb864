/*
 * Builds a settings panel on a 960 x 540 screen, draws it off screen, saves the picture as a PNG
 * and checks chosen pixels. The frames are computed in memory by RoundedBox, so their radius,
 * border and colours are known numbers. The fixture's constructor assembles the whole scene
 * through its Add helpers and runs a frame; the test then draws it and finds its sample points
 * through `panel` and `small`. Positions are in units of a 1920 x 1080 reference, so a unit is
 * half a pixel, and the sampled pixels depend on that ratio.
 */
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/render/Font.h"
#include "tests/engine/canvas/CanvasFixture.h"
#include "tests/engine/render/DrawingFixture.h"
#include "tools/harness/Picture.h"

namespace Harness {
namespace {

constexpr int width = 960, height = 540;

/// A rounded rectangle of `size` pixels in `fill` with a border of `borderWidth` in `edge` and smooth edges, for
/// slicing with a border of `radius`.
std::shared_ptr<Sprite> RoundedBox(int size, float radius, float borderWidth, Color edge, Color fill = Colors::White) {
    std::vector<std::uint8_t> rgba(std::size_t(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the rounded outline, negative inside.
            const Vec2 centre(float(size) / 2);
            // Folds the four corners into one by symmetry and measures from the centre of that
            // corner's arc. With size 96 and radius 36, pixel (0, 0) gives 47.5 - 12 = 35.5 on
            // both axes.
            const Vec2 p = glm::abs(Vec2(float(x) + 0.5f, float(y) + 0.5f) - centre) - (centre - radius);
            // The second term is below zero only where both axes lie inside the arc's centre.
            // Pixel (0, 0) gets 50.2 - 36 = 14.2, well outside; the outermost pixel halfway along
            // an edge gets 35.5 - 36 = -0.5.
            const float outside = Length(glm::max(p, Vec2(0))) + std::min(std::max(p.x, p.y), 0.0f) - radius;
            // A ramp one pixel wide, centred on the outline: -0.5 is opaque, 0 is half covered,
            // 0.5 is clear.
            const float coverage = Clamp01(0.5f - outside);
            // The same ramp, `borderWidth` further in. With a width of 5, the first five pixels
            // from a straight edge are all border and the sixth, at -5.5, is all fill.
            const float border = Clamp01(outside + borderWidth + 0.5f);
            const Color color = Lerp(fill, edge, border);
            std::uint8_t* pixel = &rgba[(std::size_t(y) * size + x) * 4];
            pixel[0] = std::uint8_t(color.R * 255 + 0.5f);
            pixel[1] = std::uint8_t(color.G * 255 + 0.5f);
            pixel[2] = std::uint8_t(color.B * 255 + 0.5f);
            // Alpha comes from the coverage alone; the alpha of `fill` and `edge` is not used.
            pixel[3] = std::uint8_t(coverage * 255 + 0.5f);
        }
    }
    // For size 96 and radius 36 the insets are 38 a side, which leaves 20 pixels in the middle to
    // stretch, clear of the curves.
    return Sprite::Of(Texture::FromPixels(size, size, std::move(rgba)), Insets::All(radius + 2));
}

// A radius of half the size leaves no straight edge. Fill and edge are both white, so the colour
// is left to the Image that shows it.
std::shared_ptr<Sprite> Disc(int size) {
    return RoundedBox(size, float(size) / 2, 0, Colors::White);
}

/// A settings panel over a backdrop, drawn off screen: sliced frames, bold and coloured text, small text, icon
/// buttons, a slider, a toggle, a cooldown and a clipped list in a half-faded group.
class PanelPicture : public CanvasTest {
protected:
    PanelPicture() {
        SetScreen(width, height);
        canvas.ReferenceResolution = {1920, 1080};
        Image& backdrop = AddImage(root, "Backdrop", {0, 0}, {}, {0, 0}, Color::Hex(0x7fb2d9));
        backdrop.Rectangle()->Stretch();
        // The strip is 190 pixels tall, so it lies behind the panel's lower corners at y = 80 but
        // not behind the upper ones. The test expects a different colour at each for that reason.
        AddImage(root, "Ground", {0, 0}, {}, {1920, 380}, Color::Hex(0x5b8e7d));

        panel = &AddImage(root, "Panel", {0.5f, 0.5f}, {}, {1000, 760}, Colors::White.WithAlpha(0.94f));
        panel->Sprite = RoundedBox(96, 36, 5, Color::Hex(0xf2a65a), Color::Hex(0x283447));
        panel->Kind = ImageKind::Sliced;
        SceneObject& body = panel->GetObject();

        Label& title = AddText(body, "<b>Settings</b>", {0.5f, 1}, {0, -40}, {900, 90}, 64);
        title.Alignment = TextAlign::MiddleCenter;
        AddText(body, "Music <color=#ffcc33>80%</color>", {0, 1}, {60, -170}, {400, 60}, 40);
        AddSlider(body);
        AddText(body, "Vibration", {0, 1}, {60, -290}, {400, 60}, 40);
        AddToggle(body);
        small = &AddText(body, "Version 0.1.0 \u00b7 tap a button to hear it", {0, 0}, {60, 40}, {700, 40}, 24);
        small->SetColor(Color::Hex(0xc8d2dc));

        AddIconButton(body, {1, 0}, {-60, 60}, U"\uE88A", 1);       // home
        AddIconButton(body, {1, 0}, {-220, 60}, U"\uE8B8", 0.35f);  // settings, cooling down
        AddList(body);
        // The list's rows get their places when the canvas arranges its groups, which takes a
        // frame.
        AdvanceFrames(1);
    }

    Label& AddText(SceneObject& parent, std::string text, Vec2 anchor, Vec2 position, Vec2 size, float fontSize) {
        CanvasRect& rect = AddElement(parent, "Text", anchor, position, size);
        Label& label = rect.GetObject().Add<Label>();
        label.FontSize = fontSize;
        label.SetText(std::move(text));
        return label;
    }

    void AddSlider(SceneObject& parent) {
        Image& track = AddImage(parent, "Slider", {0, 1}, {480, -185}, {440, 24}, Color::Hex(0x1b2433));
        track.Sprite = Disc(24);
        track.Kind = ImageKind::Sliced;
        Slider& slider = track.GetObject().Add<Slider>();
        Image& fill = AddImage(track.GetObject(), "Fill", {0, 0}, {}, {0, 0}, Color::Hex(0xf2a65a));
        fill.Sprite = track.Sprite;
        fill.Kind = ImageKind::Sliced;
        fill.Rectangle()->Stretch();
        Image& knob = AddImage(track.GetObject(), "Knob", {0, 0.5f}, {}, {56, 56});
        // AddElement was given the left edge as anchor; the pivot goes to the middle so that the
        // knob's centre, not its side, marks the value.
        knob.Rectangle()->SetPivot({0.5f, 0.5f});
        knob.Sprite = Disc(64);
        slider.FillRect = *fill.Rectangle();
        slider.HandleRect = *knob.Rectangle();
        // Agrees with the "80%" in the label beside it: 352 of the track's 440 units.
        slider.SetValue(0.8f);
    }

    void AddToggle(SceneObject& parent) {
        Image& box = AddImage(parent, "Toggle", {0, 1}, {480, -290}, {64, 64}, Color::Hex(0x1b2433));
        box.Sprite = RoundedBox(48, 12, 3, Color::Hex(0xf2a65a));
        box.Kind = ImageKind::Sliced;
        Toggle& toggle = box.GetObject().Add<Toggle>();
        CanvasRect& markRect = AddElement(box.GetObject(), "Mark", {0.5f, 0.5f}, {}, {56, 56});
        Label& mark = markRect.GetObject().Add<Label>();
        mark.TextFont = Font::Icons();
        mark.FontSize = 56;
        mark.Alignment = TextAlign::MiddleCenter;
        mark.SetText("\uE5CA");  // check
        mark.SetColor(Color::Hex(0xf2a65a));
        toggle.Checkmark = mark;
        toggle.SetIsOn(true);
    }

    void AddIconButton(SceneObject& parent, Vec2 anchor, Vec2 position, std::u32string icon, float ready) {
        Image& face = AddImage(parent, "Button", anchor, position, {136, 136}, Colors::White.WithAlpha(0.85f));
        face.Sprite = Disc(128);
        face.GetObject().Add<CanvasButton>().TargetGraphic = face;
        CanvasRect& glyphRect = AddElement(face.GetObject(), "Icon", {0.5f, 0.5f}, {}, {96, 96});
        Label& glyph = glyphRect.GetObject().Add<Label>();
        glyph.TextFont = Font::Icons();
        glyph.FontSize = 80;
        glyph.Alignment = TextAlign::MiddleCenter;
        glyph.SetColor(Color::Hex(0x283447));
        std::string utf8;
        // Writes each character as three UTF-8 bytes, which is right only from U+0800 to U+FFFF,
        // where these icons lie. U+E88A becomes EE A2 8A.
        for (char32_t c : icon) {
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
        glyph.SetText(utf8);
        if (ready < 1) {
            Image& shade =
                AddImage(face.GetObject(), "Cooldown", {0.5f, 0.5f}, {}, {136, 136}, Color::Hex(0x000000, 0.55f));
            // The shade shares the face's disc, so the dark wedge stays within the round button.
            // At `ready` 0.35 it covers 0.65 of the circle.
            shade.Sprite = face.Sprite;
            shade.Kind = ImageKind::Filled;
            shade.Fill = FillMethod::Radial;
            shade.Origin = FillOrigin::Top;
            shade.SetFillAmount(1 - ready);
        }
    }

    void AddList(SceneObject& parent) {
        Image& frame = AddImage(parent, "List", {0, 0}, {60, 120}, {500, 210}, Color::Hex(0x1b2433));
        frame.Sprite = RoundedBox(48, 14, 0, Colors::White);
        frame.Kind = ImageKind::Sliced;
        frame.GetObject().Add<RectMask>();
        frame.GetObject().Add<CanvasGroup>().SetAlpha(0.8f);
        // The height of 0 is a placeholder: FitToChildren makes it 12 + 4 * 56 + 3 * 10 + 12 = 278
        // units, more than the frame's 210, so the mask has something to cut.
        CanvasRect& content = AddElement(frame.GetObject(), "Items", {0, 1}, {}, {500, 0});
        auto& rows = content.GetObject().Add<VerticalLayout>();
        rows.Padding = Insets::All(12);
        rows.Spacing = 10;
        rows.StretchAcross = true;
        rows.FitToChildren = true;
        for (const char* name : {"Sound effects", "Radio", "Subtitles", "Hidden below"}) {
            Image& row = AddImage(content.GetObject(), "Row", {0, 1}, {}, {100, 56}, Color::Hex(0x3a4a63));
            row.Sprite = RoundedBox(32, 10, 0, Colors::White);
            row.Kind = ImageKind::Sliced;
            CanvasRect& text = AddElement(row.GetObject(), "Name", {0, 0.5f}, {20, 0}, {400, 56});
            Label& label = text.GetObject().Add<Label>();
            label.FontSize = 32;
            label.Alignment = TextAlign::MiddleLeft;
            label.SetText(name);
        }
        // The first row now starts 18 units above the frame, and the last spans 180 to 236 units
        // below its top, cut at 210.
        content.SetAnchoredPosition({0, 30});  // Scrolled a little, so that rows are cut at both edges.
    }

    Image* panel = nullptr;
    Label* small = nullptr;
};

TEST_F(PanelPicture, SlicedFramesAreCleanAtTheirCornersAndTextIsCrisp) {
    const auto folder = std::filesystem::current_path() / "pictures";
    std::filesystem::create_directories(folder);
    AdvanceFrames(1);
    const Picture picture = Picture::Draw(width, height);
    picture.Save(folder / "PanelPicture.SettingsPanel.png");

    // The panel is 500 x 380 pixels at the centre, its frame's corners rounded with a radius of 18 pixels. Its very
    // corners lie outside the frame and show what is behind; the middle of each edge is border, and just inside it
    // the fill begins.
    const Rect box = panel->Rectangle()->ScreenRect();
    // Half of 1000 x 760 units, centred: (960 - 500) / 2 = 230 and (540 - 380) / 2 = 80. The
    // pixels sampled below are counted from these edges.
    EXPECT_EQ(box, (Rect{{230, 80}, {730, 460}}));
    const Color ground = Color::Hex(0x5b8e7d), sky = Color::Hex(0x7fb2d9), border = Color::Hex(0xf2a65a);
    EXPECT_THAT(picture.At(230, 80), IsColor(ground, 0.03f));
    EXPECT_THAT(picture.At(729, 459), IsColor(sky, 0.03f));
    // The centre of this pixel is 1.5 pixels, or 3 units, inside the edge, within the border's 5
    // units.
    EXPECT_THAT(picture.At(231, 300), IsColor(border, 0.1f));
    EXPECT_THAT(picture.At(480, 458), IsColor(border, 0.1f));
    EXPECT_THAT(picture.At(240, 300), IsColor(Color::Hex(0x283447), 0.05f));
    // The border follows the curve: at 45 degrees into the corner it is border-coloured, neither fill nor backdrop.
    const int diagonal = int(18 * (1 - 0.7071f)) + 1;
    // `diagonal` is int(5.27) + 1 = 6. That pixel's centre is 16.3 pixels from the arc's centre,
    // so 1.7 inside the outline, within a border 2.5 pixels wide.
    EXPECT_THAT(picture.At(230 + diagonal, 80 + diagonal), IsColor(border, 0.15f));
    EXPECT_THAT(picture.At(729 - diagonal, 459 - diagonal), IsColor(border, 0.15f));

    // Small text: glyph texels land on whole pixels, so its strokes reach full brightness.
    const Rect line = small->Rectangle()->ScreenRect();
    float brightest = 0;
    for (int y = int(line.Min.y); y < int(line.Max.y); ++y) {
        // 200 pixels are 400 units, so the scan ends 460 units into the panel, short of the icon
        // button that starts at 644 and whose pale face would pass the check by itself.
        for (int x = int(line.Min.x); x < int(line.Min.x) + 200; ++x)
            brightest = std::max(brightest, picture.At(x, y).G);
    }
    // The text's green is 0.82 and the fill's 0.2, so a stroke must cover a pixel almost fully to
    // pass 0.75; blurred strokes would stay below.
    EXPECT_GT(brightest, 0.75f);
}

}  // namespace
}  // namespace Harness
