#pragma once

#include <cstdint>
#include <vector>

#include "content/Content.h"

namespace Content::City {

/// A street across, in metres from its centre line, and along, from the centre of a crossroad.
namespace Street {
inline constexpr int Lanes = 2;         ///< Each way.
inline constexpr float Spacer = 0.25f;  ///< Between the centre line and the first lane.
inline constexpr float LaneWidth = 3;
inline constexpr float HalfWidth = 6.5f;       ///< To the kerb: the lanes and a gutter.
inline constexpr float RampTop = 8;            ///< Where a kerb ramp reaches the pavement.
inline constexpr float FurnitureLine = 7.2f;   ///< Lamps, trees, bins and signs stand on this line, by the kerb.
inline constexpr float WalkLine = 10;          ///< The centre line of the sidewalk graph.
inline constexpr float SidewalkOuter = 12.5f;  ///< Where the sidewalk meets the lots.
inline constexpr float CrossingNear = 8.5f;    ///< A zebra crossing spans these distances from the crossroad's centre.
inline constexpr float CrossingFar = 11.5f;
inline constexpr float StopLine = 12;  ///< Where incoming lanes end before a crossroad.
inline constexpr float KerbHeight = 0.15f;
inline constexpr float Margin = 24;        ///< Quay land beyond the outermost streets.
inline constexpr float WalkSpacer = 0.5f;  ///< Between a sidewalk link and its lanes.
}  // namespace Street

/// A park block: two paths cross at a fountain in a paved round plaza, which walkers circle on their way across.
namespace ParkBlock {
inline constexpr float PathHalfWidth = 1.8f;
inline constexpr float FountainHalfSize = 6;  ///< Of the basin's collider, about the block's centre.
inline constexpr float WalkRadius = 10;       ///< Of the walkers' ring round the fountain.
inline constexpr float PlazaRadius = 12;
}  // namespace ParkBlock

inline constexpr float WaterLevel = -1;  ///< The sea's surface.
inline constexpr float SeaBed = -8;

enum class District { Water, Downtown, Midtown, Housing, Port, Park };

/// What stands on a block besides its district's ordinary buildings.
enum class Landmark { None, Hospital, PoliceStation, Garage };

/// The directions of the arms of a crossroad.
enum class Arm { East, North, West, South };
inline constexpr Arm Arms[] = {Arm::East, Arm::North, Arm::West, Arm::South};

/// One plan of the island city, from which its ground, buildings, props, graphs and walkable geometry are all made:
/// a grid of straight streets on uneven spacing, clipped to the island's blocks. A block is a cell of the grid; a
/// crossroad is a node where grid lines meet. Streets run along every edge of a land block, so every node has at
/// least two arms at right angles and no street ends blind.
class StreetPlan {
public:
    /// The same seed gives the same plan.
    static StreetPlan Generate(std::uint64_t seed);

    const std::vector<float>& Xs() const { return xs; }  ///< Centre lines of the streets along z, ascending.
    const std::vector<float>& Zs() const { return zs; }  ///< Centre lines of the streets along x, ascending.
    int Columns() const { return static_cast<int>(xs.size()) - 1; }
    int Rows() const { return static_cast<int>(zs.size()) - 1; }

    District CellDistrict(int i, int j) const;
    bool IsLand(int i, int j) const { return CellDistrict(i, j) != District::Water; }
    Landmark CellLandmark(int i, int j) const;
    /// Between the centre lines around it.
    Rect CellRect(int i, int j) const;

    bool HasArm(int i, int j, Arm arm) const;
    bool HasNode(int i, int j) const;
    int ArmCount(int i, int j) const;
    Vec2 NodePosition(int i, int j) const { return {xs[i], zs[j]}; }
    /// The node at the end of the arm; the arm must lie inside the grid.
    static void Step(int& i, int& j, Arm arm);

    /// The stretch of sand south of the island, above and below the water.
    const Rect& Beach() const { return beach; }
    /// Ground above the sea: the blocks with their quays, and the dry part of the beach.
    bool IsLandAt(Vec2 p) const;
    /// The blocks with their quays, a kerb above the street.
    bool IsBlockLandAt(Vec2 p) const;
    /// The sand's height at a point of the beach, sloping under the sea.
    float BeachHeight(float z) const;

    /// The first block of that landmark.
    bool FindLandmark(Landmark landmark, int& i, int& j) const;

private:
    void Cut(std::uint64_t seed);
    void Tidy();
    void KeepLargestIsland();
    void AssignDistricts();

    std::vector<float> xs, zs;
    std::vector<District> districts;  ///< Column + row x `Columns()`.
    std::vector<Landmark> landmarks;
    Rect beach;
};

}  // namespace Content::City
