#pragma once

#include "game/Game.h"

namespace Game {

/// Keeps its camera behind and above a target on foot, turned by the input hub's look slot. It looks at a pivot
/// above the target's feet and closes in where solid ground or walls stand between the pivot and the camera, so the
/// view never shows the inside of a wall. While time stands still it does not move. Each frame it has the input hub
/// read the controls.
class ChaseCamera final : public Component {
public:
    Ref<Transform> Target;
    float Distance = 4.2f;         ///< Metres from the pivot to the camera when nothing is in the way.
    float PivotHeight = 1.6f;      ///< Metres above the target's origin, at his shoulders.
    float ShoulderOffset = 0.4f;   ///< Metres to the right of the pivot, so the hero does not hide the aim.
    float DegreesPerLook = 360;    ///< Degrees of turn for a look value of one: a drag over the screen's larger side.
    float MinPitch = -35;          ///< Degrees; negative looks up from below.
    float MaxPitch = 65;           ///< Degrees down onto the target.
    float WallMargin = 0.25f;      ///< Metres kept between the camera and what it closes in on.
    float ClosestDistance = 0.6f;  ///< Metres; nearer than this the camera sits inside the hero's head.

    float Yaw() const { return yaw; }
    float Pitch() const { return pitch; }
    /// Turns the view to face along this world direction, level, at the authored pitch.
    void FaceAlong(Vec3 direction);
    /// Puts the camera at its place behind the target now.
    void Place();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void Turn(Vec2 look);
    Vec3 Pivot() const;
    /// The distance back from the pivot at which nothing solid stands in the way.
    float ClearDistance(Vec3 pivot, Vec3 back) const;

    float yaw = 0;     ///< Degrees about world up; 0 looks along +z.
    float pitch = 12;  ///< Degrees down.
};

}  // namespace Game
