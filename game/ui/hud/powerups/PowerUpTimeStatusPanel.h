#pragma once

#include <map>
#include <vector>

#include "game/Game.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
class CanvasRect;
class GridLayout;
class Image;
}  // namespace Engine

namespace Game::Items {
class GameItemPowerUp;
}

namespace Game::UI {

class PowerUpTimeStatusItem;

/// The HUD's list of running power-ups, each with its countdown. It looks every 2 s for power-ups that started or
/// stopped, and widens with its entries; with none it shows nothing.
class PowerUpTimeStatusPanel final : public Component {
public:
    Ref<Transform> ContentContainer;
    Ref<const SceneObject> StatusItemPrefab;  ///< Pooled entry with a `PowerUpTimeStatusItem`.
    Ref<CanvasRect> RatioFitter;              ///< Sized to `AdditionalAspectRatio` + n heights wide for n entries.
    Ref<GridLayout> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;
    int MaxShowedItemsCount = 0;         ///< Below 1: no limit.
    int MinRemainingDurationToShow = 0;  ///< Seconds; below 1: every running power-up shows.
    Ref<Image> image;                    ///< The panel's background.

    int TrackedCount() const { return static_cast<int>(trackedPowerUps.size()); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnPhysicsStep(); }
    void CheckActualPowerUpPeriod();
    void DropStopped();
    void FillContent();
    void Track(Items::GameItemPowerUp& powerUp);
    void Fit();

    std::vector<Ref<Items::GameItemPowerUp>> trackedPowerUps;
    std::map<Ref<Items::GameItemPowerUp>, Ref<PowerUpTimeStatusItem>> powerUpToStatus;
    SlowUpdateProc slowUpdateProc;
    float lastAspectRatio = 0;
};

}  // namespace Game::UI
