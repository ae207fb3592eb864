/*
 * Keeps the stamina budget of one step: refills it, charges it for swimming, sprinting and
 * jumping, and takes the sprint away when too little is left. Sprints and jumps also restart a
 * delay that holds back the refill. The amount that remains then drives the offers of help, the
 * breathing sound and the ammunition text, so these come after the charges.
 */
#include "engine/audio/AudioSource.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/stats/CharacterStatDisplay.h"
#include "game/monetisation/helpfulads/HelpfullAdsManager.h"
#include "game/monetisation/offers/FreeGoldPanelManager.h"
#include "game/ui/hud/UIGame.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/ranged/RangedWeaponVariants.h"

namespace Game {

namespace {

/// Below this share of the maximum the free stamina offer opens, once an episode.
constexpr float FreeOfferShare = 0.25f;
/// Below this share the player breathes hard.
constexpr float TiredShare = 0.15f;

}  // namespace

void Player::ProceedStamina() {
    CharacterStat& stamina = stats.stamina;
    const float cost = defMoveState == MoveState::Fly ? StaminaPerFlySprint : StaminaPerSprint;
    const float forward = animController ? animController->GetForwardAmount() : 0;
    StaminaRefillDelay -= Time::Delta();
    // The delay counts down in every step, but once it has run out the refill still waits until
    // the player is out of the water, holds neither sprint nor jump, and moves forward at less
    // than 0.5.
    if (StaminaRefillDelay <= 0 && !inputs.sprint && !inputs.jump && forward < 0.5f && !IsSwiming) {
        stamina.DoFixedUpdate();
    }
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * Time::Delta());
    // The threshold is the cost of a full second, though a step pays only its share: at a cost of
    // 10, sprinting ends below 10 and not at zero. Clearing the input itself makes the move state
    // and the motor see the button as released too.
    if (inputs.sprint && stamina.Current < cost) {
        inputs.sprint = false;
        if (stamina.StatDisplay) stamina.StatDisplay->OnChanged(cost);
    }
    if (inputs.sprint && forward > 0) {
        stamina.SetAmount(-cost * Time::Delta());
        StaminaRefillDelay = StaminaRefillDelayTimeout;
    }
    // Sprinting runs forward even with the stick at rest, as MoveToCarFunction reads this value
    // next; the sideways part is kept.
    if (inputs.sprint) inputs.moveInput.y = 1;
    OfferStaminaHelp();
    WarnOfLowStamina();
    RefreshEnergyAmmo();
}

// A gun that fires on stamina shows the stamina left as its ammunition.
void Player::RefreshEnergyAmmo() {
    if (!weaponController) return;
    if (const Ref<Weapons::EnergyAmmoRangedWeapon> gun =
            weaponController->currentWeapon.As<Weapons::EnergyAmmoRangedWeapon>()) {
        weaponController->UpdateAmmoText(*gun);
    }
}

void Player::ChangeStaminaForJump() {
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::OfferStaminaHelp() {
    using namespace GlobalComponent::HelpfulAds;
    const CharacterStat& stamina = stats.stamina;
    if (stamina.Current < StaminaPerJump) {
        if (const Ref<HelpfullAdsManager> helper = HelpfullAdsManager::Instance()) {
            helper->OfferAssistance(HelpfullAdsType::Stamina, nullptr);
        }
    }
    // With a maximum of 100 the panel opens once below 25, and reaching 25 again ends the episode
    // and arms the next offer.
    if (stamina.Current >= FreeOfferShare * stamina.Max) {
        staminaFillPopup = false;
        return;
    }
    if (staminaFillPopup) return;
    staminaFillPopup = true;
    FreeGoldPanelManager::typeOfPanel = FreeGoldPanelType::stamina;
    const Ref<UI::UIGame> screen = UI::UIGame::Instance();
    if (screen && screen->FreeGoldPanel) screen->FreeGoldPanel->SetActive(true);
}

void Player::WarnOfLowStamina() {
    const CharacterStat& stamina = stats.stamina;
    if (!StaminaAduioSource) return;
    if (stamina.Current < TiredShare * stamina.Max) {
        // Starting only a silent source keeps the sound from beginning anew at every step.
        if (!StaminaAduioSource->IsPlaying()) StaminaAduioSource->Play();
    } else if (StaminaAduioSource->IsPlaying()) {
        StaminaAduioSource->Stop();
    }
}

}  // namespace Game
