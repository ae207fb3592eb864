#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/Game.h"
#include "game/camera/collision/CollisionClass.h"

namespace Engine {
class Collider;
}

namespace Game {
namespace Character::Config {
class Config;
}

/// How the camera tells obstacles from what it may look through, and the algorithms that find how far it may stand
/// behind its look point.
namespace ViewCollision {

/// The first that applies: a trigger; ignored (an `IgnoreCollision` that works for the current camera mode, or the
/// ignore tag); see-through (a `TransparentCollision`, or the transparent tag); else an obstacle.
CollisionClass GetCollisionClass(const Collider& collider, std::string_view ignoreTag, std::string_view transparentTag);

/// Reports the collider's object as in the way, so that it fades.
void UpdateTransparency(const Collider& collider);

/// Finds the distance the camera may stand behind a pivot.
class Algorithm {
public:
    explicit Algorithm(Ref<Character::Config::Config> config) : config(std::move(config)) {}
    virtual ~Algorithm() = default;

    /// The allowed distance behind `pivot`, against `forward` (the camera's view), for a wanted `distance`.
    virtual float Process(Vec3 pivot, Vec3 forward, float distance) = 0;

protected:
    /// Walks the hits, nearest first: the nearest obstacle gives the candidate distance, less `shortening`, and
    /// see-through objects are reported wherever they lie. The result lies in [`MinDistance`, `distance`].
    float Walk(std::span<RaycastHit> hits, float distance, float shortening) const;

    Ref<Character::Config::Config> config;
};

}  // namespace ViewCollision

/// One ray from the pivot back towards the camera.
class SimpleCollision final : public ViewCollision::Algorithm {
public:
    using Algorithm::Algorithm;
    float Process(Vec3 pivot, Vec3 forward, float distance) override;

private:
    std::array<RaycastHit, 32> hits;
};

/// A sphere swept back towards the camera, or a ray from further ahead when the sphere starts inside an obstacle.
class SphericalCollision final : public ViewCollision::Algorithm {
public:
    using Algorithm::Algorithm;
    float Process(Vec3 pivot, Vec3 forward, float distance) override;

private:
    std::vector<RaycastHit> hits;
};

/// A cone of rays around the line from the pivot to the camera.
class VolumetricCollision final : public ViewCollision::Algorithm {
public:
    static constexpr float offset = -0.5f;  ///< Metres, added to the nearest hit.
    static constexpr int maxRays = 10;

    using Algorithm::Algorithm;
    float Process(Vec3 pivot, Vec3 forward, float distance) override;

private:
    std::vector<RaycastHit> hits = std::vector<RaycastHit>();
    /// Rays that this call does not set keep what they had; at first they point nowhere and hit nothing.
    std::array<Ray, maxRays> rays = [] {
        std::array<Ray, maxRays> unset;
        for (Ray& ray : unset) ray.Direction = Vec3(0);
        return unset;
    }();
    std::array<RaycastHit, 10> currentHits;
};

/// How much of the way from the head to the look point is clear of obstacles.
class TargetCollision {
public:
    explicit TargetCollision(Ref<Character::Config::Config> config) : config(std::move(config)) {}

    /// 1 when nothing stands between head and look point, 0 when an obstacle is at the head.
    float CalculateTarget(Vec3 head, Vec3 lookAt);

private:
    Ref<Character::Config::Config> config;
    std::array<RaycastHit, 10> currentHits;
};

}  // namespace Game
