#pragma once

#include "content/city/CityLook.h"
#include "content/city/Ground.h"
#include "content/city/StreetPlan.h"
#include "content/makers/SectorBatches.h"
#include "content/makers/StaticColliders.h"

namespace Content::City {

/// What every part of the city is built with: the plan, its look, and the batches and colliders it adds to.
struct CityKit {
    const StreetPlan& Plan;
    const CityLook& Look;
    Makers::SectorBatches& Batches;
    /// Small street props (lamps, benches, bins, signs, railings, bollards), merged in finer cells that are drawn
    /// only near the camera: beyond that they would be specks that still cost every triangle.
    Makers::SectorBatches& Details;
    /// Trees in full near the camera, and their plainer stand-ins beyond, in the same cells.
    Makers::SectorBatches& Trees;
    Makers::SectorBatches& FarTrees;
    Makers::StaticColliders& Colliders;
    SceneObject& Root;  ///< Holds what cannot be merged: objects that switch on and off.
};

/// A tree standing at `at`, carried by `place`, in full near the camera and as its stand-in beyond.
void PlantTree(const CityKit& kit, Vec2 at, const Mat4& place, float height, int variant);

/// Streets, pavements, ramps, kerbs, quay walls, markings, the beach, the sea bed and the sea.
void BuildGround(const CityKit& kit, const Ground& ground, SceneObject& root);

}  // namespace Content::City

namespace Content::City {

/// Places the city leads to: where its landmarks meet the sidewalk.
struct CityPlaces {
    Vec3 Hospital, PoliceStation, Garage, Port, Helipad, JumpRamp;
    std::vector<Vec3> MetroEntrances;
};

/// Lamps, trees, benches, bins, signs and traffic lights along the streets. Each arm of a crossroad gets a light whose
/// colours switch its lamps, and whose red and yellow raise a stop bar across the lanes coming in; the lights of
/// crossing streets run opposite each other.
void BuildStreetFurniture(const CityKit& kit, std::uint64_t seed);

/// The park's trees and fountain, the port's containers and cranes, the beach's palms and umbrellas.
struct Building;
void BuildDistrictDressing(const CityKit& kit, const std::vector<Building>& buildings, std::uint64_t seed);

/// Railings, benches and palms along the quays, and bollards where ships moor at the port.
void BuildQuayside(const CityKit& kit, const Ground& ground, std::uint64_t seed);

/// Hospital, police station, garage, helipad, metro entrances and the jump ramp.
CityPlaces BuildLandmarks(const CityKit& kit, SceneObject& root);

/// Boards with adverts on some of the flat roofs.
void BuildBillboards(const CityKit& kit, SceneObject& root, const std::vector<Building>& buildings);

}  // namespace Content::City
