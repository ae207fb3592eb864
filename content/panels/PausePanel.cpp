#include "content/panels/PausePanel.h"

#include <cmath>

#include "content/makers/Painter.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Font.h"
#include "game/core/quality/QualityButton.h"
#include "game/core/sound/LocalSoundManager.h"
#include "game/core/sound/SoundSliderController.h"
#include "game/ui/hud/UIGame.h"

namespace Content::Panels {

namespace {

// The look of the panel: a dark translucent card, white text and icons, one warm accent.
constexpr Color Card = Color::Hex(0x1b2836, 0.9f);
constexpr Color Dim = Color::Hex(0x0b1118, 0.7f);
constexpr Color Glass = Color::Hex(0xffffff, 0.28f);
constexpr Color Track = Color::Hex(0x3c4f63);
constexpr Color Accent = Color::Hex(0xffb23f);
constexpr Color Text = Color::Hex(0xf4f7fa);
constexpr Color QuietText = Color::Hex(0xaab8c6);

// Icons of the icon font, in UTF-8.
constexpr const char* PauseIcon = "\xEE\x80\xB4";
constexpr const char* PlayIcon = "\xEE\x80\xB7";
constexpr const char* SoundIcon = "\xEE\x81\x90";
constexpr const char* MusicIcon = "\xEE\x90\x85";

/// A white disc with a soft edge, or a rounded square that slices, painted once.
std::shared_ptr<const Sprite> Disc() {
    static const std::shared_ptr<const Sprite> sprite = [] {
        constexpr int size = 128;
        Makers::Painter painter(size, size, Colors::Clear);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float distance = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
                painter.Set(x, y, Colors::White.WithAlpha(Clamp01(size / 2.0f - distance)));
            }
        }
        return Sprite::Of(painter.ToTexture("disc"));
    }();
    return sprite;
}

/// A rounded square that slices: filled, or only its rim `stroke` pixels wide.
std::shared_ptr<const Sprite> PaintRounded(const char* name, float stroke) {
    constexpr int size = 64;
    constexpr float radius = 24;
    Makers::Painter painter(size, size, Colors::Clear);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = std::max(0.0f, std::abs(x + 0.5f - size / 2.0f) - (size / 2.0f - radius));
            const float dy = std::max(0.0f, std::abs(y + 0.5f - size / 2.0f) - (size / 2.0f - radius));
            const float inside = radius - std::hypot(dx, dy);
            const float rim = stroke > 0 ? Clamp01(stroke - inside) : 1;
            painter.Set(x, y, Colors::White.WithAlpha(Clamp01(inside) * rim));
        }
    }
    return Sprite::Of(painter.ToTexture(name), Insets::All(radius + 2));
}

std::shared_ptr<const Sprite> RoundedSquare() {
    static const std::shared_ptr<const Sprite> sprite = PaintRounded("rounded", 0);
    return sprite;
}

std::shared_ptr<const Sprite> RoundedRim() {
    static const std::shared_ptr<const Sprite> sprite = PaintRounded("rounded-rim", 5);
    return sprite;
}

CanvasRect& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    CanvasRect& rect = parent.AddChild(std::move(name)).Add<CanvasRect>();
    rect.PinTo(anchor, position, size);
    return rect;
}

/// An element of a row of the card, centred on the row's line `y` below the card's top.
CanvasRect& RowElement(SceneObject& card, std::string name, float x, float y, Vec2 size) {
    CanvasRect& rect = Element(card, std::move(name), {0.5f, 1}, {}, size);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({x, y});
    return rect;
}

Image& Picture(CanvasRect& rect, const std::shared_ptr<const Sprite>& sprite, Color color) {
    Image& image = rect.GetObject().Add<Image>();
    image.Sprite = sprite;
    image.Kind = sprite == Disc() ? ImageKind::Simple : ImageKind::Sliced;
    image.SetColor(color);
    return image;
}

Label& Words(SceneObject& parent, std::string text, float size, Color color, bool icon = false) {
    CanvasRect& rect = parent.AddChild("Text").Add<CanvasRect>();
    rect.Stretch();
    Label& label = rect.GetObject().Add<Label>();
    if (icon) label.TextFont = Font::Icons();
    label.FontSize = size;
    label.Alignment = TextAlign::MiddleCenter;
    label.Wrap = false;
    label.AcceptsPointers = false;
    label.SetColor(color);
    label.SetText(std::move(text));
    return label;
}

/// A round, translucent icon button of thumb size.
CanvasButton& RoundButton(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, const char* icon) {
    CanvasRect& rect = Element(parent, std::move(name), anchor, position, {132, 132});
    Image& disc = Picture(rect, Disc(), Glass);
    Words(rect.GetObject(), icon, 72, Text, true);
    CanvasButton& button = rect.GetObject().Add<CanvasButton>();
    button.TargetGraphic = disc;
    return button;
}

/// A volume row: an icon and a slider that follows one volume and sets it.
Slider& VolumeRow(SceneObject& card, std::string name, float y, const char* icon, Game::SoundType type) {
    CanvasRect& iconRect = RowElement(card, name + "Icon", -330, y, {80, 80});
    Words(iconRect.GetObject(), icon, 56, Text, true);

    CanvasRect& trackRect = RowElement(card, name, 60, y, {560, 20});
    Picture(trackRect, RoundedSquare(), Track);
    CanvasRect& fill = Element(trackRect.GetObject(), "Fill", {0, 0.5f}, {}, {0, 20});
    fill.Stretch();
    Picture(fill, RoundedSquare(), Accent).AcceptsPointers = false;
    CanvasRect& handle = Element(trackRect.GetObject(), "Handle", {0, 0.5f}, {}, {64, 64});
    handle.SetPivot({0.5f, 0.5f});
    Picture(handle, Disc(), Text);

    Slider& slider = trackRect.GetObject().Add<Slider>();
    slider.FillRect = fill;
    slider.HandleRect = handle;
    trackRect.GetObject().Add<Game::SoundSliderController>().SoundType = type;
    if (type == Game::SoundType::Music) {
        slider.ValueChanged.Add([](float value) { Game::LocalSoundManager::SetMusicVolume(value); });
    } else {
        slider.ValueChanged.Add([](float value) { Game::LocalSoundManager::SetSoundVolume(value); });
    }
    return slider;
}

/// Four buttons, one for each quality level; the current one is ringed in the accent colour.
void QualityRow(SceneObject& card, float y) {
    const Game::QualityLvls levels[] = {Game::QualityLvls::Low, Game::QualityLvls::Mid, Game::QualityLvls::High,
                                        Game::QualityLvls::Ultra};
    for (int index = 0; index < 4; ++index) {
        const std::string level(NameOf(levels[index]));
        CanvasRect& rect = RowElement(card, QualityButtonPrefix + level, -285 + 190.0f * index, y, {170, 84});
        Image& plate = Picture(rect, RoundedSquare(), Track);
        Words(rect.GetObject(), level, 34, Text);
        CanvasRect& ring = Element(rect.GetObject(), "Current", {0.5f, 0.5f}, {}, {});
        ring.Stretch();
        Picture(ring, RoundedRim(), Accent).AcceptsPointers = false;

        SceneObject& object = rect.GetObject();
        auto& choice = object.Add<Game::QualityButton>();
        choice.QualityLvl = levels[index];
        choice.ApplyNow = true;
        choice.OnStateObject = ring.GetObject();
        CanvasButton& button = object.Add<CanvasButton>();
        button.TargetGraphic = plate;
        button.Clicked.Add([choice = Ref(choice)] { choice->SetQualityLvl(); });
    }
}

SceneObject& Panel(SceneObject& canvas) {
    CanvasRect& dim = canvas.AddChild(PausePanelName).Add<CanvasRect>();
    dim.Stretch();
    dim.GetObject().Add<Image>().SetColor(Dim);
    dim.GetObject().Add<Game::LocalSoundManager>();

    CanvasRect& card = Element(dim.GetObject(), "Card", {0.5f, 0.5f}, {}, {900, 700});
    Picture(card, RoundedSquare(), Card);
    CanvasRect& title = Element(card.GetObject(), "Title", {0.5f, 1}, {0, -40}, {800, 90});
    Words(title.GetObject(), "Paused", 60, Text);
    VolumeRow(card.GetObject(), SoundSliderName, -190, SoundIcon, Game::SoundType::Sound);
    VolumeRow(card.GetObject(), MusicSliderName, -290, MusicIcon, Game::SoundType::Music);
    CanvasRect& caption = RowElement(card.GetObject(), "QualityCaption", 0, -385, {800, 50});
    Words(caption.GetObject(), "Graphics", 32, QuietText);
    QualityRow(card.GetObject(), -460);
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
    CanvasButton& pause = RoundButton(root, PauseButtonName, {1, 1}, {-48, -48}, PauseIcon);
    SceneObject& card = panel.GetTransform().FindChild("Card")->GetObject();
    CanvasButton& resume = RoundButton(card, ResumeButtonName, {0.5f, 0}, {0, 40}, PlayIcon);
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
