#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {

/// The square grid of world sectors around the manager's position, by which the city and its traffic are filed.
/// Sectors are numbered column + row x `SectorLineCount`, columns along +x and rows along +z from the low corner;
/// height is ignored.
class SectorManager : public Component {
public:
    float SectorSize = 100;    ///< Metres along a sector's edge.
    int SectorLineCount = 10;  ///< Sectors along each edge of the grid.

    /// The stored manager, else the first in the scene, else a new one on an object of its own.
    static Ref<SectorManager> Instance();

    /// The sector holding the position, or -1 outside the grid (logged, unless exactly on the far edges).
    int GetSector(Vec3 position) const;
    /// The valid sectors of the 3 x 3 block around `sector`, the sector itself last; empty for an invalid one.
    std::vector<int> GetAroundSectors(int sector) const;
    /// -1 when either coordinate leaves the grid.
    int SectorByCoords(int x, int z) const;
    void GetSectorCoords(int sector, int& x, int& z) const;
    /// At the manager's height.
    Vec3 GetSectorCenter(int sector) const;
    /// In sector steps.
    float DistanceInSectors(int a, int b) const;
    int SectorCount() const { return SectorLineCount * SectorLineCount; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    float HalfExtent() const { return SectorSize * static_cast<float>(SectorLineCount) / 2; }
    bool IsCorner(int sector) const;
    bool IsOnEdge(int sector) const;

    static inline Ref<SectorManager> instance;
};

}  // namespace Game
