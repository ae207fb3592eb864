#pragma once

#include <memory>

#include "content/vehicles/CarModels.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Content::Vehicles {

/// The shared materials of every car. The body takes vertex colours; each lamp colour glows by itself.
struct CarMaterials {
    std::shared_ptr<Engine::Material> Body;
    std::shared_ptr<Engine::Material> Glass;  ///< Tinted and see-through, so that the driver shows.
    std::shared_ptr<Engine::Material> HeadLamp, TailLamp, Beacon;
    std::shared_ptr<Engine::Material> Burnt;  ///< Soot and rust over the wreck's vertex colours.
};
const CarMaterials& CarLook();

/// Where the builder puts things, worked out once from a model's row.
struct CarLayout {
    float HalfLength, HalfWidth;
    float CabinHalfWidth;  ///< The cabin is narrower than the tub.
    float TyreWidth;
    Vec3 Hinge[2];          ///< Of the left and right door, at its front edge and the sill.
    float PillarB;          ///< z of the pillar behind the front doors.
    Vec3 WheelCentre[4];    ///< At rest: front left, front right, rear left, rear right.
    float WheelNodeHeight;  ///< The top of the suspension travel, where the wheel objects stand.
    float Travel = 0.25f;   ///< Metres of suspension travel.
    float Spring = 35000;   ///< Newtons per metre.
    float Damper = 4500;    ///< Newton seconds per metre.

    /// z of the windscreen's and the rear window's lines at height `y`.
    float ScreenAt(float y) const;
    float RearAt(float y) const;
    /// Where the driver sits: the middle of the seat under his hips.
    Vec3 DriverSeat() const;

    const CarModel* Model;
};
CarLayout LayOut(const CarModel& model);

/// The meshes of one car, whole or burnt. A door's mesh is in its hinge's space; a wheel's is about its centre with
/// its outer face towards its side.
struct CarMeshes {
    std::shared_ptr<Engine::Mesh> Body, Glass;
    std::shared_ptr<Engine::Mesh> Door[2], DoorGlass[2];            ///< Left, right.
    std::shared_ptr<Engine::Mesh> Wheel[2];                         ///< Left, right.
    std::shared_ptr<Engine::Mesh> HeadLights, TailLights, Beacons;  ///< Beacons is empty on ordinary cars.
};
CarMeshes MakeCarMeshes(const CarLayout& layout, bool burnt);

}  // namespace Content::Vehicles
