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
constexpr Vec2 PanelSize{560, 92};
/// Under the health and stamina bars, clear of the badges at the top right and of the feed below.
constexpr Vec2 PanelAt{Skin::Size::Margin, -124};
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
    Image& back = Element(hud, "RadioPanel", {0, 1}, PanelAt, PanelSize).GetObject().Add<Image>();
    back.Sprite = Skin::Pill(PanelSize.y);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::PanelFill);
    SceneObject& panel = back.GetObject();
    ControlButtonManager& axis = panel.Add<ControlButtonManager>();
    axis.AxisName = "Radio";
    StepButtonOf(panel, axis, "Previous", PreviousIcon, {0, 0.5f}, {PanelSize.y / 2, 0}, -1);
    StepButtonOf(panel, axis, "Next", NextIcon, {1, 0.5f}, {-PanelSize.y / 2, 0}, 1);
    Image& logo = Round(panel, "Logo", Skin::Disc(), {0, 0.5f}, {PanelSize.y + 44, 0}, 74, Colors::White);
    logo.AcceptsPointers = false;
    radio.RadioLogoImage = logo;
    radio.RadioNameText = Text(panel, "Station", "", {0, 0.5f}, {PanelSize.y + 92, 0}, {260, PanelSize.y},
                               Skin::Size::Text, TextAlign::MiddleLeft, true);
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
