/*
 * Sorts what a downward ray hits into ground and water and keeps the highest point of each. Being
 * in water comes from the inherited trigger count, not from the ray, and it overrides AboveWater.
 */
#include "game/character/sensors/SurfaceSensor.h"

#include "engine/physics/Collider.h"

namespace Game {

void SurfaceSensor::OnCreate() {
    WaterSensor::OnCreate();
    // Needs the base call first, which sets waterHeight to the default of -1000.
    groundHeight = waterHeight;
    surfaceRaycastHits.reserve(currentHits.size());
}

void SurfaceSensor::CheckSurface() {
    SurfaceStatePack& pack = currSurfaceStatePack;
    pack.InWater = waterTriggersCount > 0;
    surfaceRaycastHits.clear();
    const Vec3 origin = GetTransform().Position() + TransformPositionOffset;
    const int count = Physics::RaycastInto(currentHits, origin, Axis::Down, CheckingRayLenght, SurfaceLayerMask);
    surfaceRaycastHits.assign(currentHits.begin(), currentHits.begin() + count);
    pack.AboveGround = pack.AboveWater = false;
    bool firstGround = true, firstWater = true;
    for (const RaycastHit& hit : surfaceRaycastHits) TakeHit(hit, firstGround, firstWater);
    if (pack.InWater) pack.AboveWater = false;
}

void SurfaceSensor::TakeHit(const RaycastHit& hit, bool& firstGround, bool& firstWater) {
    SurfaceStatePack& pack = currSurfaceStatePack;
    if (!hit.Collider) return;
    if (hit.Collider->GetObject().Layer() == WaterLayerNumber) {
        if (!pack.InWater) {
            // The first hit replaces the old height and later ones can only raise it: 2, 5, 3
            // gives 5. In water, the height set by the trigger stands.
            waterHeight = firstWater ? hit.Point.y : std::max(waterHeight, hit.Point.y);
            firstWater = false;
        }
        pack.AboveWater = true;
        return;
    }
    groundHeight = firstGround ? hit.Point.y : std::max(groundHeight, hit.Point.y);
    firstGround = false;
    pack.AboveGround = true;
}

}  // namespace Game
