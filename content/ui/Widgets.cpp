/*
 * Builds the pieces of the panels by adding child objects with a rectangle and dressing them with
 * images, labels and controls. Element pins a child at a fixed size and Cover stretches one over
 * its parent; Round, Plate, PlainText and Icon put the skin's pictures and glyphs on such
 * rectangles, and the buttons, cards and sliders combine these. A button or slider sits on the
 * same object as its face or track, and the decoration laid over it gives up pointers so that a
 * touch reaches that object. Most builders return a reference to what they made, for the caller to
 * go on configuring.
 */
#include "content/ui/Widgets.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Slider.h"
#include "game/camera/input/sticks/TouchButton.h"

namespace Content::Interface::Widgets {

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0xE045, an icon of the radio panel, becomes EE 81 85.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

CanvasRect& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    CanvasRect& rect = parent.AddChild(std::move(name)).Add<CanvasRect>();
    rect.PinTo(anchor, position, size);
    return rect;
}

CanvasRect& StatusColumn(SceneObject& hud) {
    constexpr const char* name = "StatusColumn";
    // The name is the key that lets several callers share one column, so the lookup and the
    // creation below must use the same one.
    if (const Ref<Transform> made = hud.GetTransform().FindChild(name)) return *CanvasRect::Of(made->GetObject());
    // Under the stamina bar, which ends 52 + 32 units below the top margin.
    CanvasRect& column = Element(hud, name, {0, 1}, {Skin::Size::Margin - 8, -Skin::Size::Margin - 100}, {600, 0});
    // The column starts with no height and takes it from its children. Its top is 48 + 100 = 148
    // units down, 16 below the end of the stamina bar at 48 + 84 = 132.
    VerticalLayout& layout = column.GetObject().Add<VerticalLayout>();
    layout.Spacing = 8;
    layout.FitToChildren = true;
    return column;
}

void SpanAcross(CanvasRect& rect, float inset) {
    // The vertical anchor and the position are read before the anchors change, so that the element
    // can be put back at the same height. One value serves as both the lower and the upper anchor,
    // so this suits elements that are not stretched vertically.
    const float y = rect.AnchorMin().y;
    const Vec2 at = rect.AnchoredPosition();
    rect.SetAnchors({0, y}, {1, y});
    rect.SetPivot({0.5f, rect.Pivot().y});
    // With the anchors at both sides of the parent the width is a difference from the parent's: an
    // inset of 20 in a parent 1000 wide gives -40, so 960.
    rect.SetSizeDelta({-2 * inset, rect.Size().y});
    rect.SetAnchoredPosition({0, at.y});
}

CanvasRect& Cover(SceneObject& parent, std::string name) {
    CanvasRect& rect = parent.AddChild(std::move(name)).Add<CanvasRect>();
    rect.Stretch();
    return rect;
}

Image& TouchArea(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    Image& area = Element(parent, std::move(name), anchor, position, size).GetObject().Add<Image>();
    // The image is clear but still accepts pointers, which is what makes the area feel touches;
    // without an image there would be nothing to hit.
    area.SetColor(Colors::Clear);
    return area;
}

Image& Round(SceneObject& parent, std::string name, const std::shared_ptr<const Sprite>& sprite, Vec2 anchor,
             Vec2 centre, float diameter, Color color) {
    CanvasRect& rect = Element(parent, std::move(name), anchor, centre, Vec2(diameter));
    // Element measures from the anchor point of the element itself, so the pivot moves to the
    // middle and the position is set again. A diameter of 78 at 46 from a left anchor then spans 7
    // to 85, instead of starting at 46.
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchoredPosition(centre);
    Image& image = rect.GetObject().Add<Image>();
    image.Sprite = sprite;
    image.SetColor(color);
    return image;
}

namespace {

Label& PlainText(SceneObject& parent, std::string name, std::string_view text, float fontSize, TextAlign alignment,
                 Color color, bool bold) {
    Label& label = Cover(parent, std::move(name)).GetObject().Add<Label>();
    label.TextFont = bold ? Skin::BoldFont() : Skin::TextFont();
    label.FontSize = fontSize;
    label.Alignment = alignment;
    // Text stays on one line, so a caller with long words has to give a wide enough box or turn on
    // BestFit, as the radio's station name does.
    label.Wrap = false;
    label.AcceptsPointers = false;
    label.SetColor(color);
    label.SetText(std::string(text));
    return label;
}

}  // namespace

Label& Text(SceneObject& parent, std::string name, std::string_view text, Vec2 anchor, Vec2 position, Vec2 size,
            float fontSize, TextAlign alignment, bool bold) {
    // The label is a child that covers the box, so the returned label changes the text and its
    // style, while moving or resizing it as a whole means working on its parent.
    SceneObject& box = Element(parent, name, anchor, position, size).GetObject();
    return PlainText(box, "Text", text, fontSize, alignment, Skin::Palette::Ink, bold);
}

Label& Icon(SceneObject& parent, char32_t codepoint, float size, Color color) {
    Label& icon = Cover(parent, "Icon").GetObject().Add<Label>();
    icon.TextFont = Skin::IconFont();
    icon.FontSize = size;
    icon.Alignment = TextAlign::MiddleCenter;
    icon.Wrap = false;
    // The glyph is drawn as it is, with no markup read from it.
    icon.RichText = false;
    icon.AcceptsPointers = false;
    icon.SetColor(color);
    icon.SetText(Utf8(codepoint));
    return icon;
}

SceneObject& IconButton(SceneObject& parent, std::string buttonName, char32_t icon, Vec2 anchor, Vec2 centre,
                        float diameter, Engine::Key key, Color fill) {
    // The name is copied here because it is used twice: for the object and, moved at the end, for
    // the virtual button that the control holds.
    Image& face = Round(parent, buttonName, Skin::Disc(), anchor, centre, diameter, fill);
    SceneObject& button = face.GetObject();
    Image& rim = Round(button, "Rim", Skin::Rim(), {0.5f, 0.5f}, {}, diameter, Skin::Palette::ButtonRim);
    rim.AcceptsPointers = false;
    Icon(button, icon, diameter * 0.46f);
    TouchButton& control = button.Add<TouchButton>();
    control.ButtonName = std::move(buttonName);
    control.Key = key;
    // The face is the one graphic handed over for the pressed tint; the rim and the icon are
    // separate images and labels.
    control.TargetGraphic = face;
    control.PressedTint = {1.25f, 1.25f, 1.25f, 1.6f};  // a pressed button lights up instead of darkening
    return button;
}

CanvasButton& RoundButton(SceneObject& parent, std::string name, char32_t icon, Vec2 anchor, Vec2 centre,
                          float diameter) {
    Image& face = Round(parent, std::move(name), Skin::Disc(), anchor, centre, diameter, Skin::Palette::ButtonFill);
    SceneObject& object = face.GetObject();
    Round(object, "Rim", Skin::Rim(), {0.5f, 0.5f}, {}, diameter, Skin::Palette::ButtonRim).AcceptsPointers = false;
    Icon(object, icon, diameter * 0.46f);
    // Unlike IconButton this names no virtual button: the caller attaches what a press does, as
    // the radio panel does with its down and up handlers.
    CanvasButton& button = object.Add<CanvasButton>();
    button.TargetGraphic = face;
    button.PressedTint = {1.25f, 1.25f, 1.25f, 1.6f};
    return button;
}

namespace {

Image& Plate(CanvasRect& rect, const std::shared_ptr<const Sprite>& sprite, Color color) {
    Image& image = rect.GetObject().Add<Image>();
    image.Sprite = sprite;
    // Slicing keeps the rounded corners in shape while the middle stretches, so the sprite has to
    // come with insets, as Card, CardRim and Pill do.
    image.Kind = ImageKind::Sliced;
    image.SetColor(color);
    return image;
}

CanvasRect& Centred(SceneObject& parent, std::string name, Vec2 anchor, Vec2 centre, Vec2 size) {
    CanvasRect& rect = Element(parent, std::move(name), anchor, centre, size);
    // The same move of the pivot as in Round, for sizes that are not square.
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchoredPosition(centre);
    return rect;
}

}  // namespace

CanvasButton& TextButton(SceneObject& parent, std::string name, std::string_view text, Vec2 anchor, Vec2 centre,
                         Vec2 size) {
    CanvasRect& rect = Centred(parent, std::move(name), anchor, centre, size);
    Image& plate = Plate(rect, Skin::Card(), Skin::Palette::ButtonFill);
    Plate(Cover(rect.GetObject(), "Rim"), Skin::CardRim(), Skin::Palette::ButtonRim.WithAlpha(0.35f)).AcceptsPointers =
        false;
    PlainText(rect.GetObject(), "Text", text, Skin::Size::Text, TextAlign::MiddleCenter, Skin::Palette::Ink, true);
    CanvasRect& current = Cover(rect.GetObject(), "Current");
    Plate(current, Skin::CardRim(), Skin::Palette::Choice).AcceptsPointers = false;
    // The ring is built with every button but left inactive, so marking the option in use takes a
    // SetActive and no new objects.
    current.GetObject().SetActive(false);
    CanvasButton& button = rect.GetObject().Add<CanvasButton>();
    button.TargetGraphic = plate;
    button.PressedTint = {1.25f, 1.25f, 1.25f, 1.6f};
    return button;
}

void CardOn(CanvasRect& rect, Color fill) {
    // The plate is a new image on the element itself and the rim a new child, so this is meant to
    // be called once for an element that has no image yet.
    Plate(rect, Skin::Card(), fill);
    Plate(Cover(rect.GetObject(), "Rim"), Skin::CardRim(), Skin::Palette::ButtonRim.WithAlpha(0.25f)).AcceptsPointers =
        false;
}

CanvasRect& Card(SceneObject& parent, std::string name, Vec2 anchor, Vec2 centre, Vec2 size) {
    CanvasRect& card = Centred(parent, std::move(name), anchor, centre, size);
    // More opaque than the palette's 0.5, so that rows on the card read clearly over the world.
    CardOn(card, Skin::Palette::PanelFill.WithAlpha(0.86f));
    return card;
}

Slider& ValueSlider(SceneObject& parent, std::string name, Vec2 anchor, Vec2 centre, Vec2 size) {
    CanvasRect& track = Centred(parent, std::move(name), anchor, centre, size);
    Image& back = track.GetObject().Add<Image>();
    back.Sprite = Skin::Pill(size.y);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Skin::Palette::Track);
    CanvasRect& fill = Cover(track.GetObject(), "Fill");
    Image& fillImage = fill.GetObject().Add<Image>();
    fillImage.Sprite = Skin::Pill(size.y);
    fillImage.Kind = ImageKind::Sliced;
    fillImage.SetColor(Skin::Palette::Choice);
    // Fill and knob both let pointers through, so a drag lands on the track, the object that
    // carries the Slider.
    fillImage.AcceptsPointers = false;
    // A track 20 high gets a handle of 52, which stands out 16 above and below.
    const float handle = size.y * 2.6f;
    Image& knob = Round(track.GetObject(), "Handle", Skin::Disc(), {0, 0.5f}, {}, handle, Skin::Palette::Ink);
    knob.AcceptsPointers = false;
    Round(knob.GetObject(), "Rim", Skin::Rim(), {0.5f, 0.5f}, {}, handle, Skin::Palette::Choice).AcceptsPointers =
        false;
    Slider& slider = track.GetObject().Add<Slider>();
    slider.FillRect = fill;
    slider.HandleRect = knob.GetObject().Find<CanvasRect>();
    return slider;
}

Slider& Bar(SceneObject& parent, std::string name, char32_t icon, Vec2 anchor, Vec2 position, float length,
            Color color) {
    constexpr float height = 32, iconRoom = 52;
    SceneObject& holder = Element(parent, std::move(name), anchor, position, {length + iconRoom, height}).GetObject();
    // The box is 44.8 wide at the left and the track is pinned to the right end of the holder, so
    // the 52 units of icon room leave a gap of about 7 between them.
    CanvasRect& iconBox = Element(holder, "IconBox", {0, 0.5f}, {}, {height * 1.4f, height * 1.4f});
    Icon(iconBox.GetObject(), icon, height * 1.3f, color);

    Image& track = Element(holder, "Track", {1, 0.5f}, {}, {length, height}).GetObject().Add<Image>();
    track.Sprite = Skin::Pill(height);
    track.Kind = ImageKind::Sliced;
    track.SetColor(Skin::Palette::Track);
    track.AcceptsPointers = false;
    CanvasRect& fillArea = Cover(track.GetObject(), "Fill Area");
    // The inset of 4 on each side leaves a dark border and a fill 32 - 8 = 24 high, the height its
    // pill is made for below; change the two together.
    fillArea.Stretch({4, 4}, {4, 4});
    CanvasRect& fill = Cover(fillArea.GetObject(), "Fill");
    Image& fillImage = fill.GetObject().Add<Image>();
    fillImage.Sprite = Skin::Pill(height - 8);
    fillImage.Kind = ImageKind::Sliced;
    fillImage.SetColor(color);
    fillImage.AcceptsPointers = false;

    Slider& slider = track.GetObject().Add<Slider>();
    slider.FillRect = fill;
    slider.SetInteractable(false);  // shows a value; fingers pass through to the look pad
    // The bar starts full, and setting it this way does not tell listeners of a change.
    slider.SetValueWithoutNotify(1);
    return slider;
}

}  // namespace Content::Interface::Widgets
