#pragma once

#include <array>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/character/sensors/WaterSensor.h"

namespace Game {

/// Casts a ray straight down every physics step to find the ground and water below its body.
class SurfaceSensor : public WaterSensor {
public:
    bool PSS_DebugLog = false;
    LayerMask SurfaceLayerMask;    ///< What the probe hits.
    Vec3 TransformPositionOffset;  ///< From the sensor to the probe's origin, in world space.
    float CheckingRayLenght = 3;   ///< Metres.

    /// World y of the highest ground the latest probe hit; kept when a probe hits none.
    float CurrGroundSurfaceHeight() const { return groundHeight; }
    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    /// The motor says so when it puts the body back on its feet.
    void SetAboveGround(bool above) { currSurfaceStatePack.AboveGround = above; }
    const SurfaceStatePack& CurrSurfaceStatePack() const { return currSurfaceStatePack; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override { CheckSurface(); }
    void CheckSurface() override;

    std::vector<RaycastHit> surfaceRaycastHits;  ///< Of the latest probe, in the order they came.
    std::array<RaycastHit, 10> currentHits;      ///< The probe's buffer, so that a probe allocates nothing.
    float groundHeight = 0;

private:
    void TakeHit(const RaycastHit& hit, bool& firstGround, bool& firstWater);
};

}  // namespace Game
