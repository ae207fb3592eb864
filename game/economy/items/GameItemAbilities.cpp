/*
 * Turns equipping into effects: enabling or disabling an ability sets flags on the player or its
 * motor and shows or hides the ability's button. Most abilities do both through one switch, so
 * that off undoes what on did. The player and motor are looked up afresh on each call and may be
 * absent, in which case their part is skipped.
 */
#include "game/economy/items/GameItemAbilities.h"

#include "game/character/abilities/SuperKick.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/economy/items/GameItemSkins.h"

namespace Game::Items {

namespace {

Player* ThePlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

AnimationController* TheMotor() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->AnimationController.Get() : nullptr;
}

void Show(const Ref<SceneObject>& button, bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace

bool GameItemAbility::SameParametrWithOther(std::span<const std::any> /*parametrs*/) const {
    return true;
}

bool GameItemAccessory::SameParametrWithOther(std::span<const std::any> parametrs) const {
    // The cast needs exactly this reference type, const included; another type in the parameter
    // throws.
    return !parametrs.empty() && std::any_cast<Ref<const SceneObject>>(parametrs.front()) == ModelPrefab;
}

void GameItemFly::Switch(bool on) {
    AnimationController* motor = TheMotor();
    if (!motor) return;
    // Through the motor, which gives back an immunity it lent a flight under way when the item goes.
    if (ExplosionInvulnerInFly) {
        motor->SetExplosionInvulStatus(on);
    } else if (CollisionInvulnerInFly) {
        motor->SetCollisionInvulStatus(on);
    } else {
        motor->UseSuperFly = on;
        Show(FlyButton, on);
    }
}

void GameItemFly::Disable() {
    // The ability is withdrawn before the reset, so the motor returns to its defaults without it.
    Switch(false);
    if (AnimationController* motor = TheMotor()) motor->Reset();
    if (Player* player = ThePlayer()) player->ResetMoveState();
}

void GameItemRope::Switch(bool on) {
    if (AnimationController* motor = TheMotor()) motor->useRope = on;
    // The button follows the switch even when there is no motor.
    Show(ShotRopeButton, on);
}

void GameItemSuperLanding::Switch(bool on) {
    Player* player = ThePlayer();
    // The flag picks one of two effects, so an item grants either the explosion or the landings.
    if (SuperLandingExplosion) {
        if (player) player->UseSuperLandingExplosion = on;
    } else if (AnimationController* motor = TheMotor()) {
        motor->useSuperheroLandings = on;
    }
    // Runs after the flag has changed, whichever branch changed it.
    if (player) player->UpdateOnFallImpact();
}

void GameItemSuperKick::Switch(bool on) {
    if (Player* player = ThePlayer()) {
        // Inactive objects are searched too, so a kick on a switched-off object is still found.
        if (const Ref<Character::SuperKick> kick = player->FindInChildren<Character::SuperKick>(Inactive::Include)) {
            kick->SetEnabled(on);
            if (!on) kick->Reset();
        }
    }
    Show(KickButton, on);
}

void GameItemWallClimb::Enable() {
    if (AnimationController* motor = TheMotor()) motor->EnableClimbWalls = true;
}

void GameItemWallClimb::Disable() {
    if (AnimationController* motor = TheMotor()) {
        // Cleared before the reset, so that climbing is already disallowed when the motor starts
        // over.
        motor->EnableClimbWalls = false;
        motor->Reset();
    }
}

void GameItemSuperpower::Switch(bool on) {
    Show(PowerButton, on);
}

}  // namespace Game::Items
