#include "content/weapons/ComboMeter.h"

#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/render/ParticleSystem.h"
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
    // Below the prompts of the cash machine, which take the top of the screen's middle.
    Image& panel = Element(hud, "ComboMeter", {0.5f, 1}, {0, -260}, size).GetObject().Add<Image>();
    panel.Sprite = Interface::Skin::Card();
    panel.Kind = ImageKind::Sliced;
    panel.SetColor(Palette::PanelFill);
    panel.AcceptsPointers = false;
    Label& text = Text(panel.GetObject(), "ComboText", "", {0.5f, 1}, {0, -8}, {size.x - 30, 52},
                       Interface::Skin::Size::Text, TextAlign::MiddleCenter, true);
    text.SetColor(ComboColor);
    text.AcceptsPointers = false;
    Slider& drain = Bar(panel.GetObject(), "ComboTime", 0xe425, {0.5f, 0}, {0, 14}, size.x - 110, ComboColor);
    combos.ComboPanel = panel;
    combos.ComboMeterText = text;
    combos.ComboMeterSlider = drain;
}

/// Embers that swirl up round the hero while the combo burns.
BaseParticlesVFX& Aura(Game::Player& hero) {
    SceneObject& holder = hero.GetObject().AddChild("ComboAura", {0, 0.1f, 0}, FromEuler(-90, 0, 0));
    ParticleSystem& embers = holder.Add<ParticleSystem>();
    embers.PlayOnEnable = false;
    embers.Lifetime = {0.5f, 0.9f};
    embers.Speed = {1, 2.2f};
    embers.Size = {0.08f, 0.18f};
    embers.Rate = 70;
    embers.Radius = 0.45f;
    embers.ConeAngle = 15;
    embers.Space = ParticleSpace::World;
    embers.StartColor = Color::Hex(0xffc35a);
    embers.ColorOverLife = {{0, Colors::White}, {0.6f, Color::Hex(0xff6a2a)}, {1, Color{1, 0.2f, 0.1f, 0}}};
    embers.SizeOverLife = {{0, 1}, {1, 0.2f}};
    BaseParticlesVFX& aura = holder.Add<BaseParticlesVFX>();
    aura.ParticleEffects = {embers};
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
