#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Game.h"
#include "game/camera/collision/CollisionClass.h"

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace Game {

class SimpleCollision;
class SphericalCollision;
class VolumetricCollision;
class TargetCollision;
namespace ViewCollision {
class Algorithm;
}
namespace Character::Config {
class Config;
}

/// Keeps the following camera out of walls. Every physics step the camera modes ask how far the camera may stand
/// behind its look point; the service casts back from the look point, ignores what the scene marks as ignorable,
/// fades what it marks as see-through, and pulls the look point itself towards the head when something stands
/// between them. It also moves the near clip plane in when the camera comes close.
class CameraCollision final : public Component {
public:
    static constexpr float DistanceToSwitchNearClipPlanes = 2.0f;  ///< Metres below which the near plane moves in.
    static constexpr float LowDistanceNearClipPlanes = 0.07f;      ///< Metres.
    static constexpr float DefaultHeadOffset = 1.6f;               ///< Metres above the target, without a set.

    bool Enabled = true;

    CameraCollision();
    CameraCollision(const CameraCollision& original);
    ~CameraCollision() override;

    /// The stored service, else the scene's first; none when the scene has none.
    static Ref<CameraCollision> Instance();

    /// For a camera looking along `forward` at `lookAt`, `distance` behind it: `lookAtFraction` is how much of the
    /// way from `head` to `lookAt` is clear (the pivot lies that far along), and `allowedDistance` how far behind the
    /// pivot the camera may stand.
    void ProcessCollision(Vec3 lookAt, Vec3 head, Vec3 forward, float distance, float& lookAtFraction,
                          float& allowedDistance);
    /// None for a name that is none of "Simple", "Spherical" and "Volumetric".
    ViewCollision::Algorithm* GetCollisionAlgorithm(const std::string& name);
    void SetCollisionConfig(const std::string& configMode);
    void Enable(bool on) { Enabled = on; }

    float GetRaycastTolerance();
    float GetClipSpeed();
    float GetTargetClipSpeed();
    float GetReturnSpeed();
    float GetReturnTargetSpeed();
    float GetHeadOffset();
    ViewCollision::CollisionClass GetCollisionClass(const Collider& collider);
    void ControllCameraNearClipPlanes(float distance);

    /// The collision set on the service's object, loaded on first use.
    Character::Config::Config& Configuration();

private:
    void OnCreate() override;
    void OnFirstFrame() override { ReadNearClipPlane(); }

    void MakeAlgorithms();
    void ReadNearClipPlane();
    Camera* RenderCamera();

    static inline Ref<CameraCollision> instance;

    Ref<Character::Config::Config> config;
    Ref<Camera> renderCamera;
    std::unique_ptr<TargetCollision> targetCollision;
    std::unique_ptr<SimpleCollision> simpleCollision;
    std::unique_ptr<VolumetricCollision> volumetricCollision;
    std::unique_ptr<SphericalCollision> sphericalCollision;
    std::optional<float> standartNeapClipPlane;  ///< Metres; read on the first frame, or on first use before.
    float cameraNearClipPlanes = 0;              ///< The plane last given to the camera.
};

}  // namespace Game
