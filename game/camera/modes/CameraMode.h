#pragma once

#include <string>

#include "game/Game.h"
#include "game/camera/modes/ModesType.h"

namespace Engine {
class Camera;
}

namespace Game {
class CameraCollision;
namespace Character::Config {
class Config;
}
}  // namespace Game

namespace Game::Character::Modes {

/// How the camera is placed, turned and zoomed in one situation: on foot, in a vehicle, flying, dead... Exactly one
/// mode is current; the camera manager drives it and it writes the camera's pose in `PostUpdate`. Each mode lives on
/// a scene object of its own, with its parameter set beside it.
class CameraMode : public Component {
public:
    /// Followed; set on the scene object, else the manager's target.
    Ref<Transform> Target;
    bool ShowTargetDummy = false;
    /// Asks for the live parameter window; copied into the parameter set every frame.
    bool EnableLiveGUI = false;
    /// The config mode that the mode selects each time it is activated.
    std::string DefaultConfiguration = "Default";

    virtual Modes::Type Type() const = 0;
    /// Prepares the mode before it becomes current.
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(Ref<Transform> target) { Target = std::move(target); }
    virtual void SetCameraConfigMode(const std::string& name);
    /// Puts the camera behind the target as for a fresh start.
    virtual void Reset() {}
    /// The frame update.
    virtual void GameUpdate();
    /// The physics-step update: following and occlusion.
    virtual void FixedStepUpdate() {}
    /// Writes the camera's pose, after the frame.
    virtual void PostUpdate() {}

    /// The mode's parameter set, loaded on first use; null for a mode without one.
    Config::Config* Configuration();
    /// A number of the parameter set; a mode without one is a content error and throws.
    float Parameter(const char* key);
    /// The occlusion service, found on first use; null when the scene has none.
    CameraCollision* Collision();
    /// The rendering camera, found on first use; null when there is none.
    Camera* RenderCamera();

    /// Switches the occlusion service.
    void EnableCollision(bool on);
    void EnableOrthoCamera(bool on);
    bool IsOrthoCamera();
    void CreateTargetDummy();
    /// The point above the target that the camera looks at: the head, lower while crouching.
    Vec3 GetTargetHeadPos();
    void UpdateTargetDummy();
    /// The distance to the look point, eased so that zoom and pan slow down less far away.
    float GetZoomFactor();

protected:
    /// A target that is set and not destroyed.
    bool TargetExists() const { return bool(Target); }

    /// What obstacles leave of a following camera's distance, as the occlusion service answers and the camera eases.
    struct ObstacleFollow {
        float Distance = 0;          ///< Metres that the obstacles allow.
        float TargetShare = 1;       ///< Share of the way from the head to the offset point that stays clear.
        float EasedTargetShare = 1;  ///< `TargetShare` as the look point follows it.
        float ShareVelocity = 0;
    };
    /// Brings `targetDistance` towards what the obstacles between `offsetPoint` and `head` allow of `wanted` metres:
    /// in at the occlusion service's clip speeds, back out at its return speeds, at once without a service.
    void FollowPastObstacles(ObstacleFollow& obstacles, Vec3 offsetPoint, Vec3 head, float wanted);

    Vec3 cameraTarget;          ///< The look point last known.
    float targetDistance = 0;   ///< Metres from the camera to the look point.
    bool disableInput = false;  ///< No rotation or movement input is read.
    Ref<SceneObject> targetDummy;

private:
    Ref<Config::Config> config;
    Ref<CameraCollision> collision;
    Ref<Camera> renderCamera;
};

}  // namespace Game::Character::Modes
