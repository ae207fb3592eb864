#include "content/panels/PausePanel.h"

#include "content/ui/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/EnumNames.h"
#include "game/core/quality/QualityButton.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/quality/QualitySlider.h"
#include "game/core/sound/LocalSoundManager.h"
#include "game/core/sound/SoundButtonToggle.h"
#include "game/core/sound/SoundSliderController.h"
#include "game/ui/hud/UIGame.h"
#include "game/vehicles/traffic/TrafficSlider.h"
#include "game/weapons/aiming/TargetManager.h"

namespace Content::Panels {

namespace {

using namespace Interface;
using Widgets::Element;
namespace Palette = Skin::Palette;

// Icons of the icon font.
constexpr char32_t PauseIcon = 0xE034;
constexpr char32_t PlayIcon = 0xE037;
constexpr char32_t SoundIcon = 0xE050;
constexpr char32_t SoundOffIcon = 0xE04F;
constexpr char32_t MusicIcon = 0xE405;
constexpr char32_t MusicOffIcon = 0xE440;
constexpr char32_t AimIcon = 0xE1B3;
constexpr char32_t AimOffIcon = 0xE1B5;
constexpr char32_t DistanceIcon = 0xE55B;  // a map
constexpr char32_t TrafficIcon = 0xE531;   // a car

constexpr Vec2 CardSize{1040, 1000};  ///< Canvas units of a screen 1080 high: most of a phone's height.
constexpr float RowWidth = 860;
constexpr Vec2 SwitchSize{220, 84};  ///< A switch's track; its knob travels 72 units either way of the middle.
constexpr float KnobTravel = Game::SoundButtonToggle::KnobTravel;

/// A switch: a pill that a tap turns on and off, its knob on the left while on, so that the glyph at the right
/// (`onIcon`) shows; off, the knob covers it and the glyph at the left (`offIcon`) shows. Answers the toggle; the
/// knob is its child "Knob".
Toggle& Switch(SceneObject& parent, std::string name, Vec2 anchor, Vec2 centre, char32_t onIcon, char32_t offIcon) {
    CanvasRect& track = Element(parent, std::move(name), anchor, centre, SwitchSize);
    track.SetPivot(Vec2(0.5f));
    track.SetAnchoredPosition(centre);
    Image& back = track.GetObject().Add<Image>();
    back.Sprite = Skin::Pill(SwitchSize.y);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::Track);
    Image& lit = Widgets::Cover(track.GetObject(), "On").GetObject().Add<Image>();
    lit.Sprite = Skin::Pill(SwitchSize.y);
    lit.Kind = ImageKind::Sliced;
    lit.SetColor(Palette::Choice.WithAlpha(0.55f));
    lit.AcceptsPointers = false;
    for (const auto& [glyph, x] : {std::pair{offIcon, -KnobTravel}, std::pair{onIcon, KnobTravel}}) {
        CanvasRect& box = Element(track.GetObject(), "Glyph", {0.5f, 0.5f}, {x, 0}, Vec2(64));
        box.SetPivot(Vec2(0.5f));
        box.SetAnchoredPosition({x, 0});
        Widgets::Icon(box.GetObject(), glyph, 46);
    }
    // Authored on, as a volume and the auto-aim mostly are, so that opening the panel seldom moves it.
    Image& knob =
        Widgets::Round(track.GetObject(), "Knob", Skin::Disc(), {0.5f, 0.5f}, {-KnobTravel, 0}, 72, Palette::Ink);
    knob.AcceptsPointers = false;
    Toggle& toggle = track.GetObject().Add<Toggle>();
    toggle.TargetGraphic = back;
    toggle.Checkmark = lit;
    return toggle;
}

/// Keeps a switch's knob on the side its state puts it, for a switch whose rule does not move the knob itself.
class KnobFollowsSwitch final : public Component {
public:
    Ref<Toggle> Switch;
    Ref<CanvasRect> Knob;

private:
    void OnEnable() override { Place(false); }
    void OnFrame() override { Place(true); }
    void Place(bool glide) {
        if (!Switch || !Knob) return;
        const Vec2 target(Switch->IsOn() ? -KnobTravel : KnobTravel, 0);
        if (Knob->AnchoredPosition() == target || target == heading) return;
        heading = target;
        if (glide) {
            Tweens::MoveAnchored(*Knob, target, Game::SoundButtonToggle::KnobSeconds).SetRealTime();
        } else {
            Knob->SetAnchoredPosition(target);
        }
    }

    Vec2 heading{1e9f};
};

/// An icon at the left of a row.
void RowIcon(SceneObject& card, const std::string& name, float y, char32_t icon) {
    CanvasRect& iconBox = Element(card, name + "Icon", {0.5f, 1}, {}, {90, 90});
    iconBox.SetPivot(Vec2(0.5f));
    iconBox.SetAnchoredPosition({-RowWidth / 2 + 45, y});
    Widgets::Icon(iconBox.GetObject(), icon, 64);
}

/// A volume row: an icon, a slider that follows one volume and sets it, and a switch that silences it.
Slider& VolumeRow(SceneObject& card, std::string name, float y, char32_t icon, char32_t offIcon, Game::SoundType type) {
    RowIcon(card, name, y, icon);
    constexpr float sliderWidth = RowWidth - 160 - SwitchSize.x - 40;
    Slider& slider =
        Widgets::ValueSlider(card, name, {0.5f, 1}, {-RowWidth / 2 + 120 + sliderWidth / 2, y}, {sliderWidth, 28});
    slider.GetObject().Add<Game::SoundSliderController>().SoundType = type;
    if (type == Game::SoundType::Music) {
        slider.ValueChanged.Add([](float value) { Game::LocalSoundManager::SetMusicVolume(value); });
    } else {
        slider.ValueChanged.Add([](float value) { Game::LocalSoundManager::SetSoundVolume(value); });
    }
    Toggle& toggle = Switch(card, name + SwitchSuffix, {0.5f, 1}, {RowWidth / 2 - SwitchSize.x / 2, y}, icon, offIcon);
    auto& mute = toggle.GetObject().Add<Game::SoundButtonToggle>();
    mute.Type = type;
    mute.ValueSlider = slider;
    mute.Slider = toggle.GetObject().GetTransform().FindChild("Knob")->GetObject();
    toggle.ValueChanged.Add([shown = Ref(mute)](bool on) { shown->ToggleAction(on); });
    return slider;
}

/// How far the camera sees, 100 to 650 m, applied at once.
void DistanceRow(SceneObject& card, float y) {
    RowIcon(card, ViewDistanceSliderName, y, DistanceIcon);
    // Named in words, for the map glyph alone does not say what the slider reaches.
    constexpr float captionWidth = 280, sliderLeft = -RowWidth / 2 + 120 + captionWidth;
    Widgets::Text(card, "ViewDistanceCaption", "View distance", {0.5f, 1},
                  {-RowWidth / 2 + 120 + captionWidth / 2, y + 40}, {captionWidth, 80}, Skin::Size::Text,
                  TextAlign::MiddleLeft, true);
    constexpr float sliderWidth = RowWidth / 2 - 20 - sliderLeft;
    Slider& slider = Widgets::ValueSlider(card, ViewDistanceSliderName, {0.5f, 1}, {sliderLeft + sliderWidth / 2, y},
                                          {sliderWidth, 28});
    auto& distance = slider.GetObject().Add<Game::QualitySlider>();
    distance.ApplyNow = true;
    slider.ValueChanged.Add([shown = Ref(distance)](float value) { shown->ChangeValue(value); });
}

/// How busy the streets are, 3 to 10 cars, with people to match; the traffic takes it at once.
void TrafficRow(SceneObject& card, float y) {
    RowIcon(card, TrafficSliderName, y, TrafficIcon);
    constexpr float captionWidth = 280, sliderLeft = -RowWidth / 2 + 120 + captionWidth;
    Widgets::Text(card, "TrafficCaption", "Traffic", {0.5f, 1}, {-RowWidth / 2 + 120 + captionWidth / 2, y + 40},
                  {captionWidth, 80}, Skin::Size::Text, TextAlign::MiddleLeft, true);
    constexpr float sliderWidth = RowWidth / 2 - 20 - sliderLeft;
    Slider& slider =
        Widgets::ValueSlider(card, TrafficSliderName, {0.5f, 1}, {sliderLeft + sliderWidth / 2, y}, {sliderWidth, 28});
    slider.SetMinValue(static_cast<float>(Game::QualityManager::MinCountVehicles));
    slider.SetMaxValue(static_cast<float>(Game::QualityManager::MaxCountVehicles));
    slider.SetWholeNumbers(true);
    auto& density = slider.GetObject().Add<Game::Traffic::TrafficSlider>();
    slider.ValueChanged.Add([shown = Ref(density)](float value) { shown->ChangeDensity(value); });
}

/// The auto-aim switch, which the aiming service reads and stores.
void AutoAimRow(SceneObject& card, float y) {
    RowIcon(card, AutoAimSwitchName, y, AimIcon);
    Widgets::Text(card, "AutoAimCaption", "Auto-aim", {0.5f, 1}, {-RowWidth / 2 + 120 + 200, y + 40}, {400, 80},
                  Skin::Size::Text, TextAlign::MiddleLeft, true);
    Toggle& toggle =
        Switch(card, AutoAimSwitchName, {0.5f, 1}, {RowWidth / 2 - SwitchSize.x / 2, y}, AimIcon, AimOffIcon);
    auto& knob = toggle.GetObject().Add<KnobFollowsSwitch>();
    knob.Switch = toggle;
    knob.Knob = CanvasRect::Of(toggle.GetObject().GetTransform().FindChild("Knob")->GetObject());
    toggle.ValueChanged.Add([](bool) {
        if (const Ref<Game::Weapons::TargetManager> aiming = Game::Weapons::TargetManager::Instance()) {
            aiming->ChangeAutoAim();
        }
    });
}

/// Four buttons, one for each quality level; the current one is ringed in the choice colour.
void QualityRow(SceneObject& card, float y) {
    const Game::QualityLvls levels[] = {Game::QualityLvls::Low, Game::QualityLvls::Mid, Game::QualityLvls::High,
                                        Game::QualityLvls::Ultra};
    constexpr float gap = 24, width = (RowWidth - 3 * gap) / 4;
    for (int index = 0; index < 4; ++index) {
        const std::string level(NameOf(levels[index]));
        const float x = -RowWidth / 2 + width / 2 + (width + gap) * static_cast<float>(index);
        CanvasButton& button = Widgets::TextButton(card, QualityButtonPrefix + level, level, {0.5f, 1}, {x, y},
                                                   {width, Skin::Size::Choice});
        SceneObject& object = button.GetObject();
        auto& choice = object.Add<Game::QualityButton>();
        choice.QualityLvl = levels[index];
        choice.ApplyNow = true;
        choice.OnStateObject = object.GetTransform().FindChild("Current")->GetObject();
        button.Clicked.Add([choice = Ref(choice)] { choice->SetQualityLvl(); });
    }
}

SceneObject& Panel(SceneObject& canvas) {
    CanvasRect& dim = Widgets::Cover(canvas, PausePanelName);
    dim.GetObject().Add<Image>().SetColor(Palette::Dim);
    dim.GetObject().Add<Game::LocalSoundManager>();

    SceneObject& card = Widgets::Card(dim.GetObject(), "Card", {0.5f, 0.5f}, {}, CardSize).GetObject();
    Widgets::Text(card, "Title", "Paused", {0.5f, 1}, {0, -40}, {RowWidth, 100}, Skin::Size::Title,
                  TextAlign::MiddleCenter, true);
    VolumeRow(card, SoundSliderName, -180, SoundIcon, SoundOffIcon, Game::SoundType::Sound);
    VolumeRow(card, MusicSliderName, -270, MusicIcon, MusicOffIcon, Game::SoundType::Music);
    DistanceRow(card, -360);
    TrafficRow(card, -450);
    AutoAimRow(card, -540);
    Label& caption = Widgets::Text(card, "QualityCaption", "Graphics", {0.5f, 1}, {0, -605}, {RowWidth, 50},
                                   Skin::Size::SmallText, TextAlign::MiddleCenter);
    caption.SetColor(Palette::QuietInk);
    QualityRow(card, -695);
    return dim.GetObject();
}

}  // namespace

void AddPauseScreen() {
    SceneObject& root = SceneObject::Create("PauseCanvas");
    root.Add<CanvasRect>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.MatchWidthOrHeight = 1;
    canvas.SortOrder = 10;

    auto& screen = root.Add<Game::UI::UIGame>();
    SceneObject& panel = Panel(root);
    screen.pausePanel = panel;
    // Clear of the screen's corner by the skin's margin, as the game screen's buttons are; a little under their size,
    // since it is seldom wanted.
    constexpr float diameter = 132, corner = Skin::Size::Margin + diameter / 2;
    CanvasButton& pause = Widgets::RoundButton(root, PauseButtonName, PauseIcon, {1, 1}, {-corner, -corner}, diameter);
    SceneObject& card = panel.GetTransform().FindChild("Card")->GetObject();
    CanvasButton& resume =
        Widgets::RoundButton(card, ResumeButtonName, PlayIcon, {0.5f, 0}, {0, 30 + Skin::Size::Button / 2});
    // Escape pauses and resumes on a desktop; only one of the two buttons is shown at a time.
    pause.Shortcut = Key::Escape;
    resume.Shortcut = Key::Escape;
    const Ref<SceneObject> pauseObject = pause.GetObject();
    const Ref<SceneObject> panelObject = panel;
    const Ref<Game::UI::UIGame> game = screen;
    pause.Clicked.Add([game, pauseObject, panelObject] {
        panelObject->SetActive(true);
        pauseObject->SetActive(false);
        game->Pause(false);
    });
    resume.Clicked.Add([game, pauseObject, panelObject] {
        panelObject->SetActive(false);
        pauseObject->SetActive(true);
        game->Resume();
    });
    panel.SetActive(false);
}

}  // namespace Content::Panels
