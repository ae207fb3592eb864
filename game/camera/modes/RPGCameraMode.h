#pragma once

#include "game/camera/input/InputFilter.h"
#include "game/camera/modes/TopDownCameraMode.h"

namespace Game::Character::Modes {

/// The overhead role-play camera: it follows its target with the on-foot mode's filter, dead zone and spring, and
/// eases its distance when the config mode changes ("Default" outdoors, "Interior" inside).
class RPGCameraMode final : public TopDownCameraMode {
public:
    bool dbgRing = false;  ///< Shows the dead zone as a red ring.

    Modes::Type Type() const override { return Modes::Type::RPG; }
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(Ref<Transform> target) override;
    void Reset() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// The followed point.
    Vec3 FollowedPoint() const { return targetPos; }

private:
    void OnTransitMode(const std::string& mode, float t);
    void OnTransitStartMode(const std::string& oldMode, const std::string& newMode);
    void FollowThroughDeadZone(Vec2 deadZone, Vec3 averaged);
    void ShowDeadZone(Vec2 deadZone);
    /// "TargetOffset" in the camera's horizontal frame.
    Vec3 GetOffsetPos();
    void PlaceAtTarget();

    Vec3 targetPos;
    PositionFilter targetFilter{10, 1.0f};
    Vec3 springVelocity;  ///< Metres a second, of the spring.
    Ref<SceneObject> debugRing;
    float transitDistance = 0;  ///< Metres, when a config-mode blend began.
};

}  // namespace Game::Character::Modes
