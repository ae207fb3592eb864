/*
 * Builds the dialog's whole object tree in code and hands the parts that change at run time to a
 * UniversalYesNoPanel component. Control then runs through that component: the three buttons only
 * forward their clicks to it, and it reaches the texts, buttons and icon through the fields filled
 * in here.
 */
#include "content/panels/YesNoDialog.h"

#include "content/ui/FullScreenPanel.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "game/ui/panels/UniversalYesNoPanel.h"

namespace Content::Panels {
namespace {

using namespace Interface;
namespace Palette = Skin::Palette;

constexpr Vec2 CardSize{980, 440};
constexpr Vec2 ButtonSize{380, Skin::Size::Choice};
constexpr float ButtonsY = 40 + Skin::Size::Choice / 2;  ///< Above the card's bottom edge.
constexpr char32_t CloseIcon = 0xe5cd;
constexpr char32_t VideoIcon = 0xe63a;

// Places a button from the middle of the card's bottom edge, so a positive `x` lies to the right
// and both buttons share one height.
CanvasButton& Choice(SceneObject& card, const char* name, const char* word, float x) {
    return Widgets::TextButton(card, name, word, {0.5f, 0}, {x, ButtonsY}, ButtonSize);
}

}  // namespace

// Creates its own root object, so each call makes another dialog.
void AddYesNoDialog() {
    SceneObject& root = SceneObject::Create("DialogCanvas");
    root.Add<CanvasRect>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.ReferenceResolution = {1920, 1080};
    canvas.MatchWidthOrHeight = 1;
    canvas.SortOrder = 40;  // over the pause panel and the shop

    SceneObject& card = Interface::Panels::BuildDialog(root, YesNoDialogName, CardSize);
    SceneObject& veil = card.GetTransform().Parent()->GetObject();
    // The component sits on the root while its Content is the card's parent, so hiding the veil
    // does not deactivate the component.
    UI::UniversalYesNoPanel& dialog = root.Add<UI::UniversalYesNoPanel>();
    dialog.Content = veil;

    CanvasRect& header = Widgets::Element(card, "Header", {0.5f, 1}, {0, -36}, {CardSize.x - 220, 80});
    dialog.HeaderContent = header.GetObject();
    dialog.HeaderText = Widgets::Text(header.GetObject(), "HeaderText", "", {0.5f, 0.5f}, {}, {CardSize.x - 220, 80},
                                      46, TextAlign::MiddleCenter, true);
    Label& message = Widgets::Text(card, "Message", "", {0.5f, 1}, {0, -130}, {CardSize.x - 120, 150}, Skin::Size::Text,
                                   TextAlign::UpperCenter);
    message.Wrap = true;
    message.SetColor(Palette::QuietInk);
    dialog.MessageText = message;

    // Yes on the right, where the thumb rests; a video offer trades the two places.
    CanvasButton& yes = Choice(card, YesButtonName, "Yes", 210);
    // The two places are 420 apart and a button is 380 wide, which leaves a gap of 40.
    CanvasButton& no = Choice(card, NoButtonName, "No", -210);
    // Clicks come after this function has returned, so each handler keeps its own Ref by value.
    yes.Clicked.Add([panel = Ref(dialog)] { panel->YesClick(); });
    no.Clicked.Add([panel = Ref(dialog)] { panel->NoClick(); });
    dialog.YesButton = yes;
    dialog.NoButton = no;
    // A child of the Yes button, so it moves along when that button changes place.
    CanvasRect& mark = Widgets::Element(yes.GetObject(), "WatchAd", {0, 0.5f}, {28, 0}, {56, 56});
    Widgets::Icon(mark.GetObject(), VideoIcon, 46, Palette::Choice);
    dialog.watchAdIcon = mark.GetObject();
    // Hidden until a video offer shows it: a plain question must not promise a video.
    mark.GetObject().SetActive(false);

    CanvasButton& cross = Widgets::RoundButton(card, CrossButtonName, CloseIcon, {1, 1}, {-70, -70}, 96);
    cross.Clicked.Add([panel = Ref(dialog)] { panel->HidePanel(); });
    dialog.CrossButton = cross.GetObject();
    // Switched off separately from the veil, so showing the veil alone does not bring up the
    // cross.
    cross.GetObject().SetActive(false);
    veil.SetActive(false);
}

}  // namespace Content::Panels
