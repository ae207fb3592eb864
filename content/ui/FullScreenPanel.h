#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/ui/Skin.h"

namespace Engine {
class CanvasButton;
class Label;
}  // namespace Engine

/// Full-screen menus and the dialogs over them, laid out from tables. A panel is a frame (a dark veil over the
/// frozen world, a title bar with a close button, and a body of columns) whose columns are stacked with rows. Every
/// size is in canvas units of a screen 1080 high, and the narrowest screen, 4:3, is 1440 wide: fixed columns and
/// gaps must leave the flexible column room there.
namespace Content::Interface::Panels {

namespace Size {
inline constexpr float Header = 116;        ///< The title bar's height.
inline constexpr float Close = 104;         ///< The close button's diameter.
inline constexpr float Gap = 24;            ///< Between columns, and between the title bar and the body.
inline constexpr float Padding = 28;        ///< Inside a column, round its rows.
inline constexpr float NarrowWidth = 1440;  ///< The width of a 4:3 screen, the narrowest a panel must fit.
}  // namespace Size

/// A column of the body, left to right.
struct Column {
    const char* Name;
    float Width;        ///< Canvas units; 0 takes what the fixed columns leave (at most one column may).
    bool Plate = true;  ///< On a card of the skin; off, it is bare, for a list of cards of its own.
};

struct PanelSpec {
    const char* Name;
    std::string_view Title;
    std::span<const Column> Columns;
};

/// What a panel's builder fills and wires.
struct PanelFrame {
    Ref<SceneObject> Root;    ///< Covers the screen; switched off and on to close and open the panel.
    Ref<SceneObject> Header;  ///< The title bar.
    Ref<SceneObject> Extras;  ///< Right of the title, left of the close button: for badges, laid out from the right.
    Ref<CanvasButton> Close;  ///< Named "Close"; the panel wires what it does.
    Ref<Label> Title;
    std::vector<Ref<SceneObject>> Columns;  ///< In the order in which the panel's layout lists them.

    /// The column of that name.
    SceneObject& ColumnNamed(std::string_view name) const;
};

/// Builds a panel under a canvas, switched on; the caller switches it off until it is opened.
PanelFrame BuildPanel(SceneObject& canvas, const PanelSpec& spec);

/// What a row shows.
enum class RowKind {
    Heading,    ///< Bold, large.
    Text,       ///< One line of body text.
    Caption,    ///< One quiet line, smaller.
    Paragraph,  ///< Wrapped quiet text over the row's height.
    Bar,        ///< A caption at the left and a bar that shows a value at the right.
    Button,     ///< A text button across the column.
    Space,      ///< An empty element for the caller to fill: a list, a price line, a row of buttons.
};

struct Row {
    const char* Name;
    RowKind Kind;
    std::string_view Text = {};
    float Height = 0;  ///< 0 gives the kind's own height.
};

/// Stacks rows down a column from its top, inside its padding, and answers their objects in the table's order. A
/// row stretches across the column, so it follows the column's width on every screen.
std::vector<Ref<SceneObject>> StackRows(SceneObject& column, std::span<const Row> rows);

/// The height a row of this kind takes when its table gives none.
float RowHeight(RowKind kind);

/// The label of a text row (heading, text, caption, paragraph; a bar's caption; a button's word).
Label& RowLabel(const SceneObject& row);

/// A modal card centred on the screen over a veil that takes every touch: for questions and small choices.
/// Answers the card; its root (the veil) is the card's parent.
SceneObject& BuildDialog(SceneObject& canvas, const char* name, Vec2 size);

}  // namespace Content::Interface::Panels
