/*
 * Shoots three targets in quick succession and follows the combo from the meter's text to the buff
 * it lights and back to nothing when the window closes. Each kill has to fall within the combo
 * window of the one before, so targets are placed close by and shot down one at a time. The
 * health, aura and timer checks come straight after the third kill, before the window has had time
 * to drain.
 */
#include "content/ui/ControlPanels.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/weapons/combos/ComboBuffs.h"
#include "game/weapons/combos/ComboManager.h"
#include "tests/scenarios/powers/AbilitiesScene.h"

namespace Game::Scenarios {
namespace {

/// Someone to shoot at: a standing body that only takes hits.
class Target final : public HitEntity {};

class KillCombos : public AbilitiesScene {
protected:
    /// A person-sized body on the ground `metres` along the camera's view.
    Target& PlaceTarget(float metres) {
        const Transform& view = camera->GetTransform();
        Vec3 at = view.Position() + Normalized(view.Forward()) * metres;
        // The view may slope up or down, so only the direction over the ground is kept and the
        // feet are set at the hero's height.
        at.y = HeroAt().y;
        SceneObject& body = SceneObject::Create("Target");
        body.SetLayer(Layer::Character);
        body.GetTransform().SetPosition(at);
        CapsuleCollider& capsule = body.Add<CapsuleCollider>();
        capsule.SetHeight(1.9f);
        capsule.SetRadius(0.35f);
        capsule.SetCenter({0, 0.95f, 0});
        Target& target = body.Add<Target>();
        target.NpcShootVectorOffset = {0, 1.2f, 0};
        target.Initialization();
        return target;
    }

    /// Taps the fire zone until the target is dead, and takes its body away.
    void ShootDown(Target& target) {
        const Vec2 fire = Vec2(1920, 0) + Content::Interface::FireZoneCentre;
        // Twenty taps 0.3 seconds apart bound the attempt to about six seconds; a target still
        // standing then fails the assertion below.
        for (int shot = 0; shot < 20 && !target.Dead; ++shot) {
            fingers.Tap(fire);
            AdvanceSeconds(0.3);
        }
        ASSERT_TRUE(target.Dead);
        Destroy(target.GetObject());
        AdvanceFrames(1);
    }

    static std::string MeterText() {
        // Inactive objects are included in the search, and a text that is missing or switched off
        // reads as "(hidden)" either way.
        const Ref<SceneObject> text = FindObject("ComboMeter/ComboText/Text", Inactive::Include);
        return text && text->IsActive() ? text->Find<Label>()->Text() : std::string("(hidden)");
    }
};

TEST_F(KillCombos, ThreeQuickKillsShowTheComboAndLightItsBuffWhichBurnsOutWithTheWindow) {
    ComboManager& combos = *ComboManager::Instance();
    ASSERT_GT(combos.Window(), 3) << "worked out from the street's crowd";
    // Low enough to leave room for the healing that the third kill brings.
    player->Health.Current = 40;
    for (int kill = 1; kill <= 3; ++kill) {
        ShootDown(PlaceTarget(8));
        if (kill < 3) {
            EXPECT_EQ(MeterText(), "X" + std::to_string(kill) + " COMBO with Glock");
        }
    }
    EXPECT_EQ(MeterText(), "X3 COMBO with Glock");
    EXPECT_EQ(combos.OverallComboInfo().ComboMultiplier, 3);
    const auto& enrage = *FindObject("ComboManager/AnyWeaponCombo/Enrage")->Find<Weapons::EnrageCombo>();
    EXPECT_TRUE(enrage.IsActive()) << "the third kill lights the buff";
    EXPECT_TRUE(FindObject("ComboAura")->Find<ParticleSystem>()->IsPlaying()) << "and it shows round the hero";
    // A share of health for the kill on top of what he gets back by himself over the shots.
    EXPECT_GE(player->Health.Current, 40 + 0.15f * player->Health.Max);
    // With a maximum of 100 the two bounds are 55 and 60: 40 to start with, 15 for the kill and up
    // to 5 regained meanwhile.
    EXPECT_LE(player->Health.Current, 40 + 0.15f * player->Health.Max + 5);
    const float drained = FindObject("ComboMeter/ComboTime/Track")->Find<Slider>()->Value();
    EXPECT_LT(drained, 1);
    // The bar has begun to drain but is still over half full, as it should be so soon after a
    // kill.
    EXPECT_GT(drained, 0.5f);

    // Half a second beyond the window, so that the combo has surely lapsed.
    AdvanceSeconds(combos.Window() + 0.5);
    EXPECT_EQ(MeterText(), "(hidden)") << "the window ran out";
    EXPECT_EQ(combos.OverallComboInfo().ComboMultiplier, 0);
    EXPECT_FALSE(enrage.IsActive());
}

}  // namespace
}  // namespace Game::Scenarios
