#include "content/panels/PausePanel.h"

#include "content/ui/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/core/EnumNames.h"
#include "game/core/quality/QualityButton.h"
#include "game/core/sound/LocalSoundManager.h"
#include "game/core/sound/SoundSliderController.h"
#include "game/ui/hud/UIGame.h"

namespace Content::Panels {

namespace {

using namespace Interface;
using Widgets::Element;
namespace Palette = Skin::Palette;

// Icons of the icon font.
constexpr char32_t PauseIcon = 0xE034;
constexpr char32_t PlayIcon = 0xE037;
constexpr char32_t SoundIcon = 0xE050;
constexpr char32_t MusicIcon = 0xE405;

constexpr Vec2 CardSize{1040, 780};  ///< Canvas units of a screen 1080 high: most of a phone's height.
constexpr float RowWidth = 860;

/// A volume row: an icon and a slider that follows one volume and sets it.
Slider& VolumeRow(SceneObject& card, std::string name, float y, char32_t icon, Game::SoundType type) {
    CanvasRect& iconBox = Element(card, name + "Icon", {0.5f, 1}, {}, {90, 90});
    iconBox.SetPivot(Vec2(0.5f));
    iconBox.SetAnchoredPosition({-RowWidth / 2 + 45, y});
    Widgets::Icon(iconBox.GetObject(), icon, 64);

    Slider& slider = Widgets::ValueSlider(card, name, {0.5f, 1}, {60, y}, {RowWidth - 160, 28});
    slider.GetObject().Add<Game::SoundSliderController>().SoundType = type;
    if (type == Game::SoundType::Music) {
        slider.ValueChanged.Add([](float value) { Game::LocalSoundManager::SetMusicVolume(value); });
    } else {
        slider.ValueChanged.Add([](float value) { Game::LocalSoundManager::SetSoundVolume(value); });
    }
    return slider;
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
    VolumeRow(card, SoundSliderName, -200, SoundIcon, Game::SoundType::Sound);
    VolumeRow(card, MusicSliderName, -310, MusicIcon, Game::SoundType::Music);
    Label& caption = Widgets::Text(card, "QualityCaption", "Graphics", {0.5f, 1}, {0, -385}, {RowWidth, 50},
                                   Skin::Size::SmallText, TextAlign::MiddleCenter);
    caption.SetColor(Palette::QuietInk);
    QualityRow(card, -500);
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
