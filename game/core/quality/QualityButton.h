#pragma once

#include "game/Game.h"
#include "game/core/quality/QualityLvls.h"

namespace Game {

/// A settings button that selects one quality level and shows whether that level is the current one.
class QualityButton final : public Component {
public:
    bool ApplyNow = false;  ///< The camera follows at once; otherwise at the next start of the gameplay scene.
    QualityLvls QualityLvl = QualityLvls::Low;
    Ref<SceneObject> OnStateObject;   ///< Shown while this button's level is the current one.
    Ref<SceneObject> OffStateObject;  ///< Shown otherwise.

    /// The button's click target.
    void SetQualityLvl();
    void UpdateButtonState();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateButtonState(); }
    void OnDestroy() override;
};

}  // namespace Game
