/*
 * Holds a bounded value and pushes it to an optional display. Direct changes clamp the value and
 * redraw at once, while regeneration adds a small amount each physics step and leaves redrawing to
 * a slower timer. The stat works the same without a display.
 */
#include "game/character/stats/CharacterStat.h"

#include "game/character/stats/CharacterStatDisplay.h"
#include "game/monetisation/helpfulads/HelpfullAdsManager.h"

namespace Game {

namespace {
/// Health below this on screen makes the game offer a healing video.
constexpr float HealingOfferHealth = 50;
}  // namespace

// The fields are copied by hand to leave out the timer, so a new field must be added both here and
// in the assignment below.
CharacterStat::CharacterStat(const CharacterStat& other)
    : Name(other.Name),
      Max(other.Max),
      Current(other.Current),
      isAlert(other.isAlert),
      alertHealthValue(other.alertHealthValue),
      RegenPerSecond(other.RegenPerSecond),
      StatDisplay(other.StatDisplay),
      healthstr(other.healthstr),
      regenStore(other.regenStore) {}

CharacterStat& CharacterStat::operator=(const CharacterStat& other) {
    if (this == &other) return *this;
    Name = other.Name;
    Max = other.Max;
    Current = other.Current;
    isAlert = other.isAlert;
    alertHealthValue = other.alertHealthValue;
    RegenPerSecond = other.RegenPerSecond;
    StatDisplay = other.StatDisplay;
    healthstr = other.healthstr;
    regenStore = other.regenStore;
    slowUpdateProc.reset();
    return *this;
}

void CharacterStat::Change(float amount) {
    AddClamped(amount);
    RefreshDisplay();
    if (StatDisplay) StatDisplay->OnChanged(amount);
    OfferHealingHelp();
}

void CharacterStat::SetAmount(float amount) {
    AddClamped(amount);
    RefreshDisplay();
}

void CharacterStat::Set(float value) {
    Current = Clamp(value, 0.0f, Max);
    RefreshDisplay();
}

void CharacterStat::Setup(float current, float max) {
    if (max > 0 && max != Max) Max = max;
    Current = std::min(current, Max);
    if (!StatDisplay) return;
    // The display's maximum goes first because the refresh clamps to it: raising 100 to 150 the
    // other way round would draw a value of 150 as 100.
    if (Max > 0) StatDisplay->max = Max;
    RefreshDisplay();
}

float CharacterStat::RegenModifier() {
    // Zero stands for not yet computed, so a stat without regeneration works this out again each
    // step, while a nonzero result is kept.
    if (regenStore == 0) regenStore = RegenPerSecond * Time::PhysicsStep;
    return regenStore;
}

void CharacterStat::DoFixedUpdate() {
    if (RegenModifier() == 0) return;
    if (!slowUpdateProc) slowUpdateProc.emplace([this] { SlowUpdate(); }, SlowUpdatePeriod);
    // With a maximum of 100, a value of 99.9 and a step of 0.2, one step reaches 100.1 and the
    // next brings it back to 100.
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += regenStore;
    slowUpdateProc->Advance(Time::PhysicsStep);
}

void CharacterStat::SlowUpdate() {
    RefreshDisplay();
}

void CharacterStat::AddClamped(float amount) {
    Current = Clamp(Current + amount, 0.0f, Max);
}

void CharacterStat::RefreshDisplay() {
    if (!StatDisplay) return;
    CharacterStatDisplay& display = *StatDisplay;
    display.current = display.max > 0 ? Clamp(Current, 0.0f, display.max) : Current;
    display.UpdateDisplayValue();
}

void CharacterStat::OfferHealingHelp() const {
    using namespace GlobalComponent::HelpfulAds;
    // The value is tested after the change: 60 less 15 leaves 45 and makes the offer, while 60
    // less 10 leaves exactly 50 and does not.
    if (!StatDisplay || Name.find(healthstr) == std::string::npos || Current >= HealingOfferHealth) return;
    if (const Ref<HelpfullAdsManager> helper = HelpfullAdsManager::Instance()) {
        helper->OfferAssistance(HelpfullAdsType::Heal, nullptr);
    }
}

}  // namespace Game
