/*
 * Runs power-ups that last a limited time and then cool down. Activating one puts it on the shared
 * list of running power-ups, physics steps count its time down, and at zero it deactivates itself
 * and the cooldown begins. The remaining time and the cooldown's start go to the profile and are
 * read back on update. The player changer builds on this to swap the player's body, and keeps at
 * most one such swap running.
 */
#include "game/economy/items/GameItemPowerUp.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/startup/TimeManager.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/economy/shop/ShopManager.h"

namespace Game::Items {

namespace {

void Forget(GameItemPowerUp& powerUp) {
    std::erase(StuffManager::ActivePowerUps, Ref<GameItemPowerUp>(&powerUp));
}

}  // namespace

// The shop holds every countdown while it is open. The catalogue is set up by the shop, which exists by then.
void GameItemPowerUp::Init() {
    const Ref<Shop::ShopManager> shop = Shop::ShopManager::Instance();
    if (!shop) {
        UpdateItem();
        return;
    }
    // Removed before being added, so that a repeated setup does not subscribe twice.
    shop->ShopOpeningEvent.RemoveAllOf(this);
    shop->ShopCloseningEvent.RemoveAllOf(this);
    shop->ShopOpeningEvent.Add(Ref<GameItemPowerUp>(this), &GameItemPowerUp::Pause);
    shop->ShopCloseningEvent.Add(Ref<GameItemPowerUp>(this), &GameItemPowerUp::Continue);
    // The times left from the last run, so that a power-up started before the shop shows it runs for them.
    UpdateItem();
}

bool GameItemPowerUp::CanBeEquiped() const {
    // Time left over from an early stop can be used even during the cooldown; once it is spent,
    // the cooldown must pass.
    return remainingDuration > 0 || !TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

void GameItemPowerUp::StoreTimes() const {
    // Lives to the end of the function, so both stores fall within one group.
    const BaseProfile::SaveGroup together;
    BaseProfile::StoreValue(cdStartTime, CooldownKey());
    BaseProfile::StoreValue(remainingDuration, DurationKey());
}

void GameItemPowerUp::OnBuy() {
    // Backdated by a whole cooldown, so a fresh purchase is ready at once: with 60 seconds, the
    // start lies 60 seconds in the past.
    cdStartTime = TimeManager::Now() - Cooldawn * TimeManager::TicksPerSecond;
    ResetDuration();
    StoreTimes();
}

void GameItemPowerUp::ResetDuration() {
    // The shop's value for this ID multiplies the time: a Duration of 30 and a value of 2 give 60.
    remainingDuration = Duration * Shop::ShopManager::GetBIValue(ID, ShopVariables.gemPrice);
    BaseProfile::StoreValue(remainingDuration, DurationKey());
}

// Times that were never stored read as 0: no cooldown running and no time left.
void GameItemPowerUp::UpdateItem() {
    if (!Shop::ShopManager::BoughtAlredy(*this)) return;
    cdStartTime = BaseProfile::LoadValue<std::int64_t>(CooldownKey(), 0);
    remainingDuration = BaseProfile::LoadValue<int>(DurationKey(), 0);
    remainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // Refills only an idle item whose cooldown is over. A running one keeps the time just loaded,
    // and a cooling one keeps what it had left.
    if (!isActive && !TimeManager::OnCoolDown(cdStartTime, Cooldawn)) ResetDuration();
}

void GameItemPowerUp::Activate() {
    // Without this guard a second call would list the power-up twice.
    if (isActive) return;
    isActive = true;
    StuffManager::ActivePowerUps.emplace_back(this);
}

void GameItemPowerUp::Deactivate() {
    if (!isActive) return;
    // The cooldown counts from the end of use, not from its start, and an early stop stores the
    // unused time with it.
    cdStartTime = TimeManager::Now();
    StoreTimes();
    isActive = false;
    Forget(*this);
}

void GameItemPowerUp::OnPhysicsStep() {
    if (!isActive || paused) return;
    remainingUpdateCD -= Time::Delta();
    // Time is taken and stored once per interval rather than at every step, which spares the
    // profile constant writes. The remaining time is a whole number, so the cast drops any
    // fraction of the interval.
    if (remainingUpdateCD <= 0) {
        remainingUpdateCD = updateCD;
        remainingDuration -= static_cast<int>(updateCD);
        BaseProfile::StoreValue(remainingDuration, DurationKey());
    }
    // Tested at every unpaused step, so a power-up activated with no time left ends at its first
    // one.
    if (remainingDuration <= 0) Deactivate();
}

// ---- A body for the while

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (RemainingDuration() <= 0 && TimeManager::OnCoolDown(cdStartTime, Cooldawn)) return false;
    // The new body is already in place, so its room is not measured again.
    if (isActive) return true;
    return RoomForTheNewBody();
}

bool GameItemPlayerChanger::RoomForTheNewBody() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> player = players ? players->Player : nullptr;
    if (!player) return false;
    const Transform& body = player->GetTransform();
    const Ref<AnimationController> motor = player->Find<AnimationController>();
    // Without a motor to name the obstacles, every layer counts as one.
    const LayerMask obstacles = motor ? motor->ObstaclesLayerMask : LayerMask::All();
    const Vec3 p = body.Position() + body.Up() * 0.05f;
    // The ray starts one unit to the left and runs the model's width: a width of 2 covers one unit
    // to each side. The depth check below does the same from behind, while the height is measured
    // from the body upwards.
    if (Physics::Raycast(p - body.Right(), body.Right(), ModelSizeVector.x, obstacles)) return false;
    if (Physics::Raycast(p, body.Up(), ModelSizeVector.y, obstacles)) return false;
    if (Physics::Raycast(p - body.Forward(), body.Forward(), ModelSizeVector.z, obstacles)) return false;
    return !player->IsDead();
}

void GameItemPlayerChanger::Activate() {
    if (isActive) return;
    GameItemPowerUp::Activate();
    // A copy, because deactivating a power-up erases it from the shared list during the loop.
    const std::vector<Ref<GameItemPowerUp>> running = StuffManager::ActivePowerUps;
    for (const Ref<GameItemPowerUp>& other : running) {
        // The others must end before the switch below, since ending one resets the player and
        // would undo the new body. This item is on the list already and has to be skipped.
        if (other && other != this && other.As<GameItemPlayerChanger>()) other->Deactivate();
    }
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && NewPlayerPrefab) players->SwitchPlayer(*NewPlayerPrefab);
}

void GameItemPlayerChanger::Deactivate() {
    if (!isActive) return;
    // Clears the active flag first, so a further call during the reset returns at once.
    GameItemPowerUp::Deactivate();
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->ResetPlayer();
}

bool GameItemPlayerChanger::SameParametrWithOther(std::span<const std::any> parametrs) const {
    return !parametrs.empty() && std::any_cast<Ref<const SceneObject>>(parametrs.front()) == NewPlayerPrefab;
}

}  // namespace Game::Items
