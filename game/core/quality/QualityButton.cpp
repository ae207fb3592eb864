/*
 * Passes a click on a settings button to the renderer and the stored quality settings, and
 * refreshes the button from the stored level whenever the quality signal is raised, so that
 * choosing one level also switches off the button of the former one.
 */
#include "game/core/quality/QualityButton.h"

#include "engine/render/RenderSystem.h"
#include "game/core/quality/QualityManager.h"

namespace Game {

void QualityButton::OnCreate() {
    QualityManager::updateQuality.Add(this, &QualityButton::UpdateButtonState);
}

void QualityButton::OnDestroy() {
    QualityManager::updateQuality.Remove(this, &QualityButton::UpdateButtonState);
}

// A stored level 6 counts as `Low`, like every level outside 7..9.
void QualityButton::UpdateButtonState() {
    const bool current = QualityManager::QualityLvl() == static_cast<int>(QualityLvl);
    if (OnStateObject) OnStateObject->SetActive(current);
    if (OffStateObject) OffStateObject->SetActive(!current);
}

void QualityButton::SetQualityLvl() {
    // The preset is set at once, whatever `ApplyNow` says: `Ultra` gives 6 + 3 = 9.
    World::Get<RenderSystem>().SetQuality(QualityManager::LowQualityLevelIndex + static_cast<int>(QualityLvl));
    QualityManager::ChangeQuality(QualityLvl, ApplyNow);
    UpdateButtonState();
}

}  // namespace Game
