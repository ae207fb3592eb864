/*
 * Brings the HUD entries in line with `StuffManager::ActivePowerUps` when the panel is enabled and
 * at every slow update: entries of ended power-ups go back to the pool, entries for new ones are
 * taken from it, then the panel is resized. `trackedPowerUps` and `powerUpToStatus` hold the same
 * power-ups and must change together.
 */
#include "game/ui/hud/powerups/PowerUpTimeStatusPanel.h"

#include <algorithm>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutGroup.h"
#include "game/core/pools/PoolManager.h"
#include "game/economy/items/GameItemPowerUp.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/ui/hud/powerups/PowerUpTimeStatusItem.h"

namespace Game::UI {

using Items::GameItemPowerUp;
using Items::StuffManager;

namespace {

bool Running(const Ref<GameItemPowerUp>& powerUp) {
    return std::ranges::find(StuffManager::ActivePowerUps, powerUp) != StuffManager::ActivePowerUps.end();
}

}  // namespace

void PowerUpTimeStatusPanel::OnCreate() {
    slowUpdateProc = SlowUpdateProc({Ref<Tracked>(this), [this] { CheckActualPowerUpPeriod(); }}, 2);
    // The authored shape counts as the last one applied; the floor of 1 keeps a zero height from
    // dividing.
    if (RatioFitter) lastAspectRatio = RatioFitter->SizeDelta().x / std::max(RatioFitter->SizeDelta().y, 1.0f);
}

void PowerUpTimeStatusPanel::OnEnable() {
    CheckActualPowerUpPeriod();
}

void PowerUpTimeStatusPanel::CheckActualPowerUpPeriod() {
    DropStopped();
    // What is still tracked after the drop is running, so with equal counts there is nothing to
    // add. A power-up held back by a limit keeps the counts apart, and is looked at again at each
    // check.
    if (StuffManager::ActivePowerUps.size() != trackedPowerUps.size()) FillContent();
    Fit();
}

void PowerUpTimeStatusPanel::DropStopped() {
    for (auto it = trackedPowerUps.begin(); it != trackedPowerUps.end();) {
        if (Running(*it)) {
            ++it;
            continue;
        }
        if (const Ref<PowerUpTimeStatusItem> entry = powerUpToStatus[*it]) PoolManager::Instance().ReturnToPool(entry);
        // `it` supplies the key, so the map entry must go before the vector erases the element.
        powerUpToStatus.erase(*it);
        it = trackedPowerUps.erase(it);
    }
}

void PowerUpTimeStatusPanel::FillContent() {
    const std::vector<Ref<GameItemPowerUp>> running = StuffManager::ActivePowerUps;
    for (const Ref<GameItemPowerUp>& powerUp : running) {
        if (!powerUp || std::ranges::find(trackedPowerUps, powerUp) != trackedPowerUps.end()) continue;
        if (MaxShowedItemsCount >= 1 && TrackedCount() >= MaxShowedItemsCount) break;
        // Passed over, without ending the loop: with a limit of 30 a power-up with 45 s left gets
        // its entry at a later check, once 30 or less remain.
        if (MinRemainingDurationToShow >= 1 && powerUp->RemainingDuration() > MinRemainingDurationToShow) continue;
        Track(*powerUp);
    }
}

void PowerUpTimeStatusPanel::Track(GameItemPowerUp& powerUp) {
    if (!StatusItemPrefab || !ContentContainer) return;
    PowerUpTimeStatusItem& entry = PoolManager::Instance().GetFromPool<PowerUpTimeStatusItem>(*StatusItemPrefab);
    Transform& placed = entry.GetTransform();
    placed.SetParent(ContentContainer, Keep::LocalPose);
    placed.SetLocalScale(Vec3(1));
    entry.Init(powerUp);
    trackedPowerUps.emplace_back(&powerUp);
    powerUpToStatus[Ref<GameItemPowerUp>(&powerUp)] = entry;
}

void PowerUpTimeStatusPanel::Fit() {
    const int count = TrackedCount();
    const bool shown = count > 0;
    if (image) image->SetEnabled(shown);
    if (GridLayoutGroup) GridLayoutGroup->SetEnabled(shown);
    if (!RatioFitter || !shown) return;
    // Three entries with 0.5 extra give 3.5, so a panel 40 high becomes 140 wide.
    const float ratio = AdditionalAspectRatio + static_cast<float>(count);
    if (ratio == lastAspectRatio) return;
    lastAspectRatio = ratio;
    const Vec2 size = RatioFitter->SizeDelta();
    RatioFitter->SetSizeDelta({size.y * ratio, size.y});
}

}  // namespace Game::UI
