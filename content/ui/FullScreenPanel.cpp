/*
 * Turns small tables into full-screen menus and dialogs. A panel is built from the outside in: a
 * veil over the canvas, the title bar, then a body divided into columns, and the frame handed back
 * holds references to the parts for the caller to wire. Rows are stacked into a column in a
 * separate step, and a dialog is just a veil with a card. Columns and row labels are found again
 * by object name, so the names given while building and those used in the look-ups must agree.
 */
#include "content/ui/FullScreenPanel.h"

#include <stdexcept>

#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Slider.h"

namespace Content::Interface::Panels {
namespace {
namespace Palette = Skin::Palette;
using Skin::Size::Margin;

constexpr char32_t CloseIcon = 0xe5cd;                   // a cross
constexpr Color Veil{0.02f, 0.03f, 0.05f, 0.78f};        ///< Dark enough to read over, light enough to see the city.
constexpr Color DialogFill{0.05f, 0.07f, 0.11f, 0.97f};  ///< A dialog hides what it stands over.
constexpr Color HeaderFill{0.04f, 0.06f, 0.1f, 0.92f};   ///< Firmer than a column, so the title stands out.

/// A rectangle whose edges lie these distances in from its parent's.
CanvasRect& Inset(SceneObject& parent, std::string name, float left, float right, float bottom, float top) {
    CanvasRect& rect = Widgets::Cover(parent, std::move(name));
    // Stretch takes the insets in corner pairs, lower left and then upper right, hence the
    // regrouping of the arguments.
    rect.Stretch({left, bottom}, {right, top});
    return rect;
}

/// Text that fills its box, which the caller anchors.
Label& BoxedText(SceneObject& parent, std::string name, std::string_view text, float size, Color color, bool bold,
                 TextAlign alignment = TextAlign::MiddleLeft) {
    Label& label = Widgets::Text(parent, std::move(name), text, {0, 0.5f}, {}, {}, size, alignment, bold);
    // The anchor, position and size passed to Text above are only placeholders: stretching the box
    // replaces them. The box is the label object's parent, so that is what gets stretched.
    CanvasRect::Of(label.GetObject().GetTransform().Parent()->GetObject())->Stretch();
    label.SetColor(color);
    return label;
}

// The object that places a label is its parent, not the label's own. Callers move or narrow the
// text through this box.
CanvasRect& BoxOf(Label& label) {
    return *CanvasRect::Of(label.GetObject().GetTransform().Parent()->GetObject());
}

void Header(PanelFrame& frame, SceneObject& root, std::string_view title) {
    CanvasRect& bar = Widgets::Cover(root, "Header");
    // Hung from the top edge: with the pivot on the bar's own top, the position is the gap above
    // it, and the negative width delta leaves a margin at either side.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-2 * Margin, Size::Header});
    bar.SetAnchoredPosition({0, -Margin});
    Widgets::CardOn(bar, HeaderFill);
    frame.Header = bar.GetObject();

    // The title keeps to the left half, so that badges have the right one on the narrowest screen.
    Label& titleText = BoxedText(bar.GetObject(), "Title", title, 56, Palette::Ink, true);
    // Anchors come first and insets second, as the insets are measured from the anchors: the text
    // starts 40 units in and ends at the bar's middle.
    BoxOf(titleText).SetAnchors({0, 0}, {0.5f, 1});
    BoxOf(titleText).Stretch({40, 0}, {0, 0});
    frame.Title = titleText;

    constexpr float closeRoom = Size::Header;
    CanvasRect& extras = Widgets::Cover(bar.GetObject(), "Extras");
    extras.SetAnchors({0.5f, 0}, {1, 1});
    // The right inset of 116 keeps the badges clear of the close button, which is 104 across and
    // centred 58 units in, and so covers 6 to 110 units from the bar's right edge.
    extras.Stretch({0, 14}, {closeRoom, 14});
    HorizontalLayout& row = extras.GetObject().Add<HorizontalLayout>();
    row.ChildAlignment = TextAlign::MiddleRight;
    row.Spacing = 16;
    frame.Extras = extras.GetObject();

    frame.Close =
        Widgets::RoundButton(bar.GetObject(), "Close", CloseIcon, {1, 0.5f}, {-Size::Header / 2, 0}, Size::Close);
    frame.Close->Shortcut = Key::Escape;
}

/// Columns before the flexible one are pinned to the body's left edge, those after it to its right edge, and the
/// flexible one stretches between them.
void Columns(PanelFrame& frame, SceneObject& body, std::span<const Column> columns) {
    int flexible = 0;
    for (const Column& column : columns) flexible += column.Width <= 0 ? 1 : 0;
    // With two flexible columns there would be no rule for sharing the space between them, so the
    // table is refused before any column is made.
    if (flexible > 1) throw std::invalid_argument("a panel has at most one flexible column");

    // The room taken on either side of each column, gaps included. For widths 300, 0 and 200 with
    // gaps of 24, `before` is 0, 324, 348 and `after` is 248, 224, 0. In a body 1000 wide the
    // flexible column then runs from 324 to 776.
    std::vector<float> before(columns.size(), 0), after(columns.size(), 0);
    for (std::size_t i = 1; i < columns.size(); ++i) before[i] = before[i - 1] + columns[i - 1].Width + Size::Gap;
    // Runs backwards from the last column but one: the test compares `i` before lowering it, so
    // the unsigned index ends at 0 without wrapping.
    for (std::size_t i = columns.size() - 1; i-- > 0;) after[i] = after[i + 1] + columns[i + 1].Width + Size::Gap;

    bool pastFlexible = false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        CanvasRect& rect = Widgets::Cover(body, column.Name);
        if (column.Width <= 0) {
            rect.Stretch({before[i], 0}, {after[i], 0});
            pastFlexible = true;
        } else {
            // Anchor and pivot share one edge, so the position is the distance from that edge,
            // negative when measured from the right. Without a flexible column, all of them line
            // up from the left.
            const float side = pastFlexible ? 1.0f : 0.0f;
            rect.SetAnchors({side, 0}, {side, 1});
            rect.SetPivot({side, 0.5f});
            rect.SetSizeDelta({column.Width, 0});
            rect.SetAnchoredPosition({pastFlexible ? -after[i] : before[i], 0});
        }
        if (column.Plate) Widgets::CardOn(rect, Palette::PanelFill.WithAlpha(0.86f));
        // Added for flexible and fixed columns alike, so the frame's list keeps the table's order.
        frame.Columns.emplace_back(rect.GetObject());
    }
}

}  // namespace

SceneObject& PanelFrame::ColumnNamed(std::string_view name) const {
    for (const Ref<SceneObject>& column : Columns) {
        // The first match wins, so column names must be unique within a panel. An unknown name
        // throws and never gives back an empty reference.
        if (column->Name() == name) return *column;
    }
    throw std::invalid_argument("no column named " + std::string(name));
}

PanelFrame BuildPanel(SceneObject& canvas, const PanelSpec& spec) {
    PanelFrame frame;
    CanvasRect& root = Widgets::Cover(canvas, spec.Name);
    root.GetObject().Add<Image>().SetColor(Veil);  // takes the touches that miss the panel's controls
    frame.Root = root.GetObject();
    Header(frame, root.GetObject(), spec.Title);
    // The top inset adds the bar's height and a gap to the margin, so the body starts 24 units
    // under the title bar.
    SceneObject& body =
        Inset(root.GetObject(), "Body", Margin, Margin, Margin, Margin + Size::Header + Size::Gap).GetObject();
    Columns(frame, body, spec.Columns);
    return frame;
}

float RowHeight(RowKind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point to
    // a kind added without a height. The return below covers values outside the enumeration.
    switch (kind) {
        case RowKind::Heading: return 64;
        case RowKind::Text: return 48;
        case RowKind::Caption: return 40;
        case RowKind::Paragraph: return 120;
        case RowKind::Bar: return 48;
        case RowKind::Button: return Skin::Size::Choice;
        case RowKind::Space: return 80;
    }
    return 48;
}

namespace {

Label& RowText(SceneObject& row, std::string_view text, float size, Color color, bool bold) {
    // The box's name, "Label", is the one RowLabel looks for.
    return BoxedText(row, "Label", text, size, color, bold);
}

void BarRow(SceneObject& row, std::string_view caption) {
    Label& label = RowText(row, caption, Skin::Size::SmallText, Palette::QuietInk, false);
    // The caption ends at 42% of the row and the track starts at 44%: in a row 500 wide, 210 units
    // of text, a gap of 10 and 280 of bar.
    BoxOf(label).SetAnchors({0, 0}, {0.42f, 1});
    CanvasRect& track = Widgets::Cover(row, "Track");
    track.SetAnchors({0.44f, 0.5f}, {1, 0.5f});
    track.SetSizeDelta({0, 22});
    Image& back = track.GetObject().Add<Image>();
    back.Sprite = Skin::Pill(22);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::Track);
    back.AcceptsPointers = false;
    CanvasRect& fill = Widgets::Cover(track.GetObject(), "Fill");
    Image& fillImage = fill.GetObject().Add<Image>();
    fillImage.Sprite = Skin::Pill(22);
    fillImage.Kind = ImageKind::Sliced;
    fillImage.SetColor(Palette::Choice);
    fillImage.AcceptsPointers = false;
    Slider& slider = track.GetObject().Add<Slider>();
    slider.FillRect = fill;
    // The slider only displays a value: it is not interactive and its images refuse pointers, so a
    // touch on the bar cannot change it.
    slider.SetInteractable(false);
}

void Dress(SceneObject& row, const Row& spec) {
    switch (spec.Kind) {
        case RowKind::Heading: RowText(row, spec.Text, 46, Palette::Ink, true); break;
        case RowKind::Text: RowText(row, spec.Text, Skin::Size::Text, Palette::Ink, false); break;
        case RowKind::Caption: RowText(row, spec.Text, Skin::Size::SmallText, Palette::QuietInk, false); break;
        case RowKind::Paragraph: {
            Label& label = RowText(row, spec.Text, Skin::Size::SmallText, Palette::QuietInk, false);
            // Wrapped text starts at the top left, so a short paragraph leaves its spare height
            // below it and not on both sides.
            label.Wrap = true;
            label.Alignment = TextAlign::UpperLeft;
            break;
        }
        case RowKind::Bar: BarRow(row, spec.Text); break;
        case RowKind::Button: {
            // Made without a size and then stretched over the whole row, so the row's height
            // decides the button's. RowLabel relies on the name "Button".
            CanvasButton& button = Widgets::TextButton(row, "Button", spec.Text, {0.5f, 0.5f}, {}, {0, 0});
            CanvasRect::Of(button.GetObject())->Stretch();
            break;
        }
        case RowKind::Space: break;
    }
}

}  // namespace

std::vector<Ref<SceneObject>> StackRows(SceneObject& column, std::span<const Row> rows) {
    std::vector<Ref<SceneObject>> made;
    // Starts from the top on each call, so a second call on the same column would lay its rows
    // over the first ones. Pass all rows at once.
    float top = Size::Padding;
    for (const Row& spec : rows) {
        const float height = spec.Height > 0 ? spec.Height : RowHeight(spec.Kind);
        CanvasRect& rect = Widgets::Cover(column, spec.Name);
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({-2 * Size::Padding, height});
        rect.SetAnchoredPosition({0, -top});
        Dress(rect.GetObject(), spec);
        made.emplace_back(rect.GetObject());
        // A heading and then a text row start at 28 and 28 + 64 + 12 = 104, and the next row at
        // 164. Nothing here compares the total with the column's height, so the table has to fit.
        top += height + 12;
    }
    return made;
}

Label& RowLabel(const SceneObject& row) {
    // Text rows and bars keep their label under "Label", button rows under "Button". A Space row
    // has neither when it is made, so asking for its label throws.
    for (const char* path : {"Label/Text", "Button/Text"}) {
        if (const Ref<Transform> found = row.GetTransform().FindChild(path)) {
            if (const Ref<Label> label = found->GetObject().Find<Label>()) return *label;
        }
    }
    throw std::invalid_argument("row " + row.Name() + " has no label");
}

SceneObject& BuildDialog(SceneObject& canvas, const char* name, Vec2 size) {
    CanvasRect& veil = Widgets::Cover(canvas, name);
    veil.GetObject().Add<Image>().SetColor(Veil);
    SceneObject& card = Widgets::Card(veil.GetObject(), "Card", {0.5f, 0.5f}, {}, size).GetObject();
    // Replaces the fill that Card gave with the firmer one for dialogs. This relies on the card's
    // image being on the card object itself.
    card.Find<Image>()->SetColor(DialogFill);
    return card;
}

}  // namespace Content::Interface::Panels
