/*
 * Builds the combo display and its rewards: a card on the hud with a text and a time bar, an aura
 * on the hero, and the buffs a combo sets off. `AddCombos` makes the `ComboManager` first, since
 * the card's parts are written into its fields and the buffs are hung below its object. The aura's
 * particles and streaks are made dormant, and the enrage buff holds the aura through its `VFX`
 * field.
 */
#include "content/weapons/ComboMeter.h"

#include "content/ui/GameScreen.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/character/player/Player.h"
#include "game/weapons/combos/ComboBuffs.h"
#include "game/weapons/combos/ComboManager.h"
#include "game/weapons/combos/SpecialWeaponComboController.h"
#include "game/weapons/effects/BaseFX.h"

namespace Content::Weapons {
namespace {

using namespace Interface::Widgets;
using namespace Game::Weapons;
namespace Palette = Interface::Skin::Palette;

constexpr Color ComboColor = Color::Hex(0xffb347);

void BuildMeter(SceneObject& hud, Game::ComboManager& combos) {
    constexpr Vec2 size{520, 104};
    // In the column of messages at the top, under those that came before it.
    Image& panel = Element(Interface::MessageLane(hud), "ComboMeter", {0.5f, 1}, {}, size).GetObject().Add<Image>();
    panel.Sprite = Interface::Skin::Card();
    panel.Kind = ImageKind::Sliced;
    panel.SetColor(Palette::PanelFill);
    panel.AcceptsPointers = false;
    Label& text = Text(panel.GetObject(), "ComboText", "", {0.5f, 1}, {0, -8}, {size.x - 30, 52},
                       Interface::Skin::Size::Text, TextAlign::MiddleCenter, true);
    text.SetColor(ComboColor);
    text.AcceptsPointers = false;
    // A long text shrinks to fit the card, but not below 20.
    text.BestFit = true;
    text.MinSize = 20;
    text.MaxSize = Interface::Skin::Size::Text;
    SpanAcross(*CanvasRect::Of(text.GetObject().GetTransform().Parent()->GetObject()), 15);
    Slider& drain = Bar(panel.GetObject(), "ComboTime", 0xe425, {0.5f, 0}, {0, 14}, size.x - 110, ComboColor);
    // The bar follows the card's width, its icon at the left.
    SpanAcross(*CanvasRect::Of(drain.GetObject().GetTransform().Parent()->GetObject()), 28);
    CanvasRect& track = *CanvasRect::Of(drain.GetObject());
    // Anchored to both sides with the pivot at the right, the track is 52 units narrower than its
    // parent and leaves that room at the left for the icon: a parent of 460 gives a track of 408.
    // The height is kept, because the two vertical anchors are equal.
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    track.SetPivot({1, 0.5f});
    track.SetSizeDelta({-52, track.Size().y});
    track.SetAnchoredPosition({0, 0});
    combos.ComboPanel = panel;
    combos.ComboMeterText = text;
    combos.ComboMeterSlider = drain;
}

// The ring grows in place instead of travelling: speed is 0 and the spread comes from
// `SizeOverLife`.
ParticleSystem& Ring(SceneObject& holder, Color color, int count) {
    ParticleSystem& ring = holder.AddChild("Ring").Add<ParticleSystem>();
    ring.PlayOnEnable = false;
    ring.Looping = false;
    ring.Rate = 0;
    ring.Bursts = {{0, count}};
    ring.Lifetime = {0.45f, 0.6f};
    ring.Speed = {0, 0};
    ring.Size = {2.6f, 2.6f};
    ring.StartColor = color;
    ring.ColorOverLife = {{0, Colors::White}, {1, color.WithAlpha(0)}};
    ring.SizeOverLife = {{0, 0.3f}, {1, 1.3f}};
    return ring;
}

/// Embers that swirl up round the hero while the combo burns, a flash as it catches, and streaks at his sides.
TrailedComboVFX& Aura(Game::Player& hero) {
    // Tilted by -90 degrees so that the embers, which leave along +z, rise.
    SceneObject& holder = hero.GetObject().AddChild("ComboAura", {0, 0.1f, 0}, FromEuler(-90, 0, 0));
    ParticleSystem& embers = holder.Add<ParticleSystem>();
    embers.PlayOnEnable = false;
    embers.Lifetime = {0.5f, 0.9f};
    embers.Speed = {1, 2.2f};
    embers.Size = {0.08f, 0.18f};
    embers.Rate = 70;
    embers.Radius = 0.45f;
    embers.ConeAngle = 15;
    // World space leaves the embers behind as the hero runs, instead of dragging the cloud along
    // with him.
    embers.Space = ParticleSpace::World;
    embers.StartColor = Color::Hex(0xffc35a);
    embers.ColorOverLife = {{0, Colors::White}, {0.6f, Color::Hex(0xff6a2a)}, {1, Color{1, 0.2f, 0.1f, 0}}};
    embers.SizeOverLife = {{0, 1}, {1, 0.2f}};
    TrailedComboVFX& aura = holder.Add<TrailedComboVFX>();
    aura.ParticleEffects = {embers};
    aura.OneshotParticles = {Ring(holder, Color::Hex(0xffb347), 0)};
    for (const float side : {-0.35f, 0.35f}) {
        // Parented to the hero and not to the tilted holder, where this offset would be turned as
        // well. The streaks start inactive, so none is drawn before the aura needs them.
        SceneObject& streak = hero.GetObject().AddChild("ComboStreak", {side, 1.1f, 0});
        TrailRenderer& trail = streak.Add<TrailRenderer>();
        trail.Lifetime = 0.35f;
        trail.StartWidth = 0.12f;
        trail.ColorOverAge = {{0, Color::Hex(0xffc35a).WithAlpha(0.8f)}, {1, Color{1, 0.3f, 0.1f, 0}}};
        streak.SetActive(false);
        aura.Trails.push_back(trail);
    }
    return aura;
}

void BuildBuffs(Game::ComboManager& combos, Game::Player& hero) {
    SceneObject& holder = combos.GetObject().AddChild("AnyWeaponCombo");
    SpecialWeaponComboController& controller = holder.Add<SpecialWeaponComboController>();
    controller.WeaponDependent = false;
    EnrageCombo& enrage = holder.AddChild("Enrage").Add<EnrageCombo>();
    enrage.EffectDuration = 6;
    enrage.VFX = Aura(hero);
    HPRegenCombo& healing = holder.AddChild("Healing").Add<HPRegenCombo>();
    ExperienceBurstCombo& experience = holder.AddChild("Experience").Add<ExperienceBurstCombo>();
    // Each row ties a multiplier to the buffs it sets off: 3 to enrage and healing, 5 to
    // experience. A new buff has to be added to a row as well as created, or this controller does
    // not know of it.
    controller.comboEffectTriggers = {{.ComboTriggerMultiplier = 3, .ComboEffects = {enrage, healing}},
                                      {.ComboTriggerMultiplier = 5, .ComboEffects = {experience}}};
}

}  // namespace

void AddCombos(SceneObject& hud, Game::Player& hero) {
    Game::ComboManager& combos = SceneObject::Create("ComboManager").Add<Game::ComboManager>();
    BuildMeter(hud, combos);
    BuildBuffs(combos, hero);
}

}  // namespace Content::Weapons
