/*
 * Drives the kill combo manager through its time window, its meter and the effects that combos set
 * off. Each kill goes in through ComboCount, which raises the running multiplier, reports it by
 * event and lets a special combo controller compare it with its triggers. The window decides when
 * the multiplier falls back, and a finisher's block works apart from it: it hides the meter and
 * stops effects while the count runs on. Kills are fed in directly, so the clock moves only
 * between them.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/save/BaseProfile.h"
#include "game/weapons/combos/ComboBuffs.h"
#include "game/weapons/combos/ComboManager.h"
#include "game/weapons/combos/SpecialWeaponComboController.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

class Victim final : public HitEntity {};

/// A combo manager on its own, with a meter of three bare elements.
class ComboWindow : public Harness::WorldTest {
protected:
    ComboManager& MakeManager(bool autoWindow, float window = 3) {
        SceneObject& object = SceneObject::Create("ComboManager");
        ComboManager& combos = object.Add<ComboManager>();
        combos.AutoCalculateMaxTime = autoWindow;
        combos.MaxTimeBetweenKills = window;
        combos.ComboPanel = Element(object, "Panel").Add<Image>();
        combos.ComboMeterText = Element(object, "Text").Add<Label>();
        combos.ComboMeterSlider = Element(object, "Slider").Add<Slider>();
        // The settings and the meter's parts are in place before this first frame, so the manager
        // finds them when it starts.
        AdvanceFrames(1);
        return combos;
    }

    static SceneObject& Element(SceneObject& parent, const char* name) {
        SceneObject& element = parent.AddChild(name);
        element.Add<CanvasRect>();
        return element;
    }

    /// A kill made with a power, which needs no weapon in hand.
    static Ref<HitEntity> KilledByPower() {
        Victim& victim = SceneObject::Create("Victim").Add<Victim>();
        // The combo is credited to what this field names, so the weapon combo reports Ability
        // without a weapon being held.
        victim.KilledByAbillity = Shop::WeaponNameList::Ability;
        return victim;
    }
};

TEST_F(ComboWindow, TheWindowIsNinetyOverTheCrowdInWholeSeconds) {
    struct Case {
        int Pedestrians;
        float Window;
    };
    // The quotient is cut down, not rounded: 90 / 7 is about 12.9 and gives 12, and 90 / 91 is
    // just under 1 and gives 0, a window of nothing.
    for (const Case& c : {Case{15, 6}, Case{7, 12}, Case{5, 18}, Case{91, 0}}) {
        // Stored before the manager is made, and a new manager is made for each case, since the
        // window is worked out from the stored crowd.
        BaseProfile::StoreValue(c.Pedestrians, "MaxCountPedestrians");
        EXPECT_FLOAT_EQ(MakeManager(true).Window(), c.Window) << c.Pedestrians << " pedestrians";
    }
}

TEST_F(ComboWindow, AWindowOfNothingLeavesTheBarEmptyAndEachKillStandsAlone) {
    ComboManager& combos = MakeManager(false, 0);
    Slider& bar = *combos.ComboMeterSlider;
    // A value that is neither empty nor full, so a visible bar that nobody updated would fail the
    // check below.
    bar.SetValue(0.7f);
    combos.ComboCount(KilledByPower());
    combos.UpdateComboMeter(1, "Ability", false);
    AdvanceFrames(1);
    EXPECT_FALSE(std::isnan(bar.Value())) << "no division by zero";
    EXPECT_TRUE(!bar.GetObject().IsActive() || bar.Value() == 0) << "a bar that shows is empty";
    // One frame is enough to end a combo with no window, so the kill just counted is already gone.
    EXPECT_EQ(combos.OverallComboInfo().ComboMultiplier, 0) << "the window closed at once";
}

TEST_F(ComboWindow, KillsWithinTheWindowCountUpAndALateOneOnlyClosesTheCombo) {
    ComboManager& combos = MakeManager(false, 3);
    std::vector<int> counts;
    combos.OverallComboEvent.Add([&](const ComboManager::ComboInfo& info) { counts.push_back(info.ComboMultiplier); });
    for (int kill = 0; kill < 3; ++kill) {
        combos.ComboCount(KilledByPower());
        // Kills fall at 0, 1 and 2 seconds, each well within the window of three.
        AdvanceSeconds(1);
    }
    EXPECT_EQ(combos.WeaponComboInfo().WeaponNameInList, Shop::WeaponNameList::Ability);
    EXPECT_EQ(combos.WeaponComboInfo().ComboMultiplier, 3);
    // The loop already waited one second after the third kill, so the fourth comes four seconds
    // after it. The list then ends in 1 and not 4, and it holds no extra entry for the combo that
    // closed.
    AdvanceSeconds(3);
    combos.ComboCount(KilledByPower());
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 1)) << "the window passed and the combo started over";
}

TEST_F(ComboWindow, EveryTriggerReachedFiresOnEachKillAndAFinisherBlocksTheCombosForItsTime) {
    // The whole test takes 13 seconds, so with a window of 30 the combo never lapses and the
    // multiplier equals the number of kills.
    ComboManager& combos = MakeManager(false, 30);
    SceneObject& holder = combos.GetObject().AddChild("AnyWeaponCombo");
    Weapons::SpecialWeaponComboController& controller = holder.Add<Weapons::SpecialWeaponComboController>();
    // The effects answer to the overall count of kills, whatever they were made with.
    controller.WeaponDependent = false;
    Weapons::EnrageCombo& enrage = holder.AddChild("Enrage").Add<Weapons::EnrageCombo>();
    enrage.EffectDuration = 2;
    Weapons::EnrageCombo& finisher = holder.AddChild("Finisher").Add<Weapons::EnrageCombo>();
    finisher.IsFinisher = true;
    finisher.EffectDuration = 10;
    controller.comboEffectTriggers = {{.ComboTriggerMultiplier = 3, .ComboEffects = {enrage}},
                                      {.ComboTriggerMultiplier = 5, .ComboEffects = {finisher}}};
    AdvanceFrames(1);
    const auto meterShown = [&] { return combos.ComboPanel->GetObject().IsActive(); };

    for (int kill = 0; kill < 3; ++kill) combos.ComboCount(KilledByPower());
    EXPECT_TRUE(enrage.IsActive());
    AdvanceSeconds(1.5);
    // The first run began at 0 and would end at 2 seconds. This kill at 1.5 restarts it to last
    // until 3.5, so it is still active at 2.5.
    combos.ComboCount(KilledByPower());
    AdvanceSeconds(1);
    EXPECT_TRUE(enrage.IsActive()) << "the fourth kill started it again from then";

    // Five kills reach both triggers, so the enrage effect and the finisher are both due, and the
    // finisher has to win whatever their order.
    combos.ComboCount(KilledByPower());
    EXPECT_TRUE(finisher.IsActive());
    EXPECT_FALSE(enrage.IsActive()) << "the finisher ends the others";
    EXPECT_FALSE(controller.ComboAllowed());
    AdvanceSeconds(1);
    combos.ComboCount(KilledByPower());
    EXPECT_FALSE(enrage.IsActive()) << "blocked: the sixth kill starts nothing";
    EXPECT_FALSE(meterShown()) << "and the meter stays hidden";
    // The finisher began at 2.5 seconds and lasts ten; the clock now goes from 3.5 to 13, just
    // past its end at 12.5.
    AdvanceSeconds(9.5);
    EXPECT_TRUE(controller.ComboAllowed()) << "allowed again after the finisher's ten seconds";
    combos.ComboCount(KilledByPower());
    EXPECT_TRUE(meterShown());
    EXPECT_EQ(combos.OverallComboInfo().ComboMultiplier, 7) << "the overall combo ran on through the block";
    // The sixth kill was counted although it was blocked, so this is the seventh, and 7 is past
    // the finisher's trigger of 5.
    EXPECT_FALSE(controller.ComboAllowed()) << "so its finisher comes again at once";
}

}  // namespace
}  // namespace Game
