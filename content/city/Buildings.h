#pragma once

#include <cstdint>
#include <vector>

#include "content/city/CityParts.h"

namespace Content::City {

enum class FacadeStyle { Office, Homes, Warehouse, Plain };
enum class RoofStyle { Flat, Gable };

/// One building: a block of storeys on its footprint, perhaps with shops along the street and a narrower top.
struct Building {
    Rect Footprint;  ///< x and z, on the pavement.
    int Storeys = 1;
    FacadeStyle Style = FacadeStyle::Homes;
    Color Wall = Colors::White;
    bool Shops = false;  ///< A taller ground floor of shop windows, under an awning.
    Color Awning = Palette::Awnings[0];
    RoofStyle Roof = RoofStyle::Flat;
    Color RoofColor = Palette::FlatRoof;
    bool RidgeAlongX = true;
    int TopStoreys = 0;  ///< Storeys of a narrower top, as towers have.
    float TopInset = 0;  ///< Metres the top stands back on every side.
    float Storey = Repeat::Storey;
    Vec2 Front{0, -1};  ///< Out of the wall that faces the street, where the door is.
    bool Door = false;

    float Height() const;
};

/// Lays out the buildings of every block by its district; landmark blocks get their landmark's building too.
std::vector<Building> PlanBuildings(const StreetPlan& plan, std::uint64_t seed);

/// Meshes and colliders.
void BuildBuildings(const CityKit& kit, const std::vector<Building>& buildings);

/// The land a block leaves for buildings: inside its sidewalks.
Rect BuildableArea(const StreetPlan& plan, int i, int j);

/// Where a landmark's building stands on its block's buildable area; the rest of the block serves the landmark.
Rect LandmarkFootprint(Landmark landmark, Rect area);

}  // namespace Content::City
