#pragma once

#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// The preview camera of a shop item: it glides to a finder object placed beside the item and facing it. It has no
/// parameter set and never blends one.
class ShopCameraMode final : public CameraMode {
public:
    /// Share of the remaining way covered per frame, of position and rotation alike.
    float CameraSpeed = 0.01f;

    Modes::Type Type() const override { return Modes::Type::Shop; }
    void Init() override;
    void SetCameraTarget(Ref<Transform> target) override;
    void SetCameraConfigMode(const std::string& /*name*/) override {}
    void GameUpdate() override;

    /// The finder "Position Finder"; none before the first `Init`.
    Ref<SceneObject> PositionFinder() const { return positionFinder; }

private:
    /// Places the finder two metres to the item's left in the item's parent, facing the item.
    void PositionFinderInit();

    Ref<SceneObject> positionFinder;
};

}  // namespace Game::Character::Modes
