#include "content/ui/RadioPanel.h"

#include "content/sounds/RadioMusic.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "game/camera/input/panels/ButtonHelpers.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/core/sound/radio/RadioManager.h"

namespace Content::Interface {
namespace {
using namespace Widgets;
namespace Palette = Skin::Palette;

constexpr char32_t PreviousIcon = 0xe045;  // skip back
constexpr char32_t NextIcon = 0xe044;      // skip forward
/// As wide as the bars' column, whose right edge (510 units in) the messages at the top keep clear of.
constexpr Vec2 PanelSize{462, 92};
constexpr float StepButton = 78;

/// A button that holds the radio's axis at `direction` while a finger is on it.
void StepButtonOf(SceneObject& panel, ControlButtonManager& axis, std::string name, char32_t icon, Vec2 anchor,
                  Vec2 centre, float direction) {
    SceneObject& button = RoundButton(panel, std::move(name), icon, anchor, centre, StepButton).GetObject();
    Ref<ControlButtonManager> holder = axis;
    button.Add<ButtonOnDown>().OnDownEvents.Add([holder, direction] { holder->SetAxis(direction); });
    button.Add<ButtonOnUp>().OnUpEvents.Add([holder] { holder->SetAxis(0); });
}

SceneObject& Panel(SceneObject& hud, RadioManager& radio) {
    // At the head of the column under the bars, above the power-ups' badges: it shows only in a car.
    CanvasRect& rect = Element(StatusColumn(hud).GetObject(), "RadioPanel", {0, 1}, {}, PanelSize);
    rect.GetObject().GetTransform().SetSiblingIndex(0);
    Image& back = rect.GetObject().Add<Image>();
    back.Sprite = Skin::Pill(PanelSize.y);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::PanelFill);
    SceneObject& panel = back.GetObject();
    ControlButtonManager& axis = panel.Add<ControlButtonManager>();
    axis.AxisName = "Radio";
    StepButtonOf(panel, axis, "Previous", PreviousIcon, {0, 0.5f}, {PanelSize.y / 2, 0}, -1);
    StepButtonOf(panel, axis, "Next", NextIcon, {1, 0.5f}, {-PanelSize.y / 2, 0}, 1);
    Image& logo = Round(panel, "Logo", Skin::Disc(), {0, 0.5f}, {PanelSize.y + 40, 0}, 74, Colors::White);
    logo.AcceptsPointers = false;
    radio.RadioLogoImage = logo;
    // Between the logo and the forward button; a long name shrinks to fit.
    constexpr float nameAt = PanelSize.y + 86;
    radio.RadioNameText =
        Text(panel, "Station", "", {0, 0.5f}, {nameAt, 0}, {PanelSize.x - PanelSize.y - nameAt, PanelSize.y},
             Skin::Size::Text, TextAlign::MiddleLeft, true);
    radio.RadioNameText->BestFit = true;
    radio.RadioNameText->MinSize = 22;
    radio.RadioNameText->MaxSize = Skin::Size::Text;
    panel.SetActive(false);
    return panel;
}

}  // namespace

RadioManager& AddRadio(SceneObject& hud) {
    SceneObject& holder = SceneObject::Create("RadioManager");
    holder.Add<AudioSource>();
    BaseSoundController& volume = holder.Add<BaseSoundController>();
    volume.IsMusicPlayer = true;
    volume.VolumeEffect = 1;
    RadioManager& radio = holder.Add<RadioManager>();
    radio.Stations = Sounds::Radio::Stations();
    radio.RadioPanel = Panel(hud, radio);
    return radio;
}

}  // namespace Content::Interface
