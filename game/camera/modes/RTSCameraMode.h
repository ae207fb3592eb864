#pragma once

#include "game/camera/modes/TopDownCameraMode.h"

namespace Game::Character::Modes {

/// The overhead strategy camera: a free map camera whose look point is dragged across a ground plane, moved by the
/// stick or by the pointer at the screen border, kept inside a rectangular map with a soft border, and coasting after
/// a drag.
class RTSCameraMode final : public TopDownCameraMode {
public:
    /// The plane holding the points p with Normal . p + D = 0.
    struct GroundPlane {
        Vec3 Normal = Axis::Up;
        float D = 0;
    };

    Modes::Type Type() const override { return Modes::Type::RTS; }
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(Ref<Transform> target) override;
    void Reset() override;
    void FixedStepUpdate() override { UpdateCollision(); }
    void PostUpdate() override;

    bool IsPanning() const { return panning; }
    Vec3 DragVelocity() const { return dragVelocity; }
    const GroundPlane& Ground() const { return groundPlane; }

private:
    void UpdateDistance();
    void MoveByInput();
    /// One frame of a drag with the pointer at `pointer` pixels: the grabbed ground point stays under it.
    void DragCamera(Vec2 pointer);
    /// Where the pointer's ray meets the ground plane; `targetDistance` along the ray when it never does ahead.
    Vec3 GroundHit(const Ray& ray) const;
    void ClampWithinMapBounds(Vec3& candidate, Vec3 previous, bool soft);
    void UpdateDragMomentum();
    void PullBackInsideMap();
    void MoveCamera(Vec2 input);
    void MoveCameraByScreenBorder(Vec2 pointer);
    /// The camera's forward and right on the ground, at length 1 or zero.
    std::pair<Vec3, Vec3> FlatAxes();

    GroundPlane groundPlane;
    bool panning = false;    ///< A drag is under way.
    Vec3 panMousePosition;   ///< The ground point grabbed at the start of the drag.
    Vec3 panCameraTarget;    ///< The look point at the start of the drag.
    Vec3 panCameraPos;       ///< The camera position at the start of the drag.
    Vec3 dragVelocity;       ///< Metres per frame, of the last drag step.
    float dragSlowdown = 0;  ///< The coasting factor, 1 after a drag step.
};

}  // namespace Game::Character::Modes
