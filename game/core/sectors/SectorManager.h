#pragma once

#include <vector>

#include "game/Game.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game {

/// The square grid of world sectors around the manager's position, by which the city and its traffic are filed, and
/// the set of sectors kept alive around the viewer (the main camera): its own sector and the neighbours, and a second
/// block ahead of it while it moves fast. Whenever the viewer changes sector, the manager raises the sectors that
/// became active and then those that became inactive.
///
/// Sectors are numbered column + row x `SectorLineCount`, columns along +x and rows along +z from the low corner;
/// height is ignored.
class SectorManager : public Component {
public:
    /// Receives the indices of the sectors whose state changed, in no particular order.
    using SectorStatusChange = Callback<const std::vector<int>&>;

    static constexpr float VelocityEpsilon = 0.1f;          ///< Metres a second below which the viewer is at rest.
    static constexpr float ExtraSectorsAtVelocity = 15.0f;  ///< Metres a second above which it looks ahead.

    float SectorUpdateTime = 2;                ///< Seconds of game time between checks while the viewer rests.
    float SectorUpdateTimeSpeedFactor = 0.2f;  ///< How much each metre a second of speed shortens that period.
    float SectorSize = 100;                    ///< Metres along a sector's edge.
    int SectorLineCount = 10;                  ///< Sectors along each edge of the grid.
    bool IsDebug = false;                      ///< Keeps the latest raised arrays.

    /// The stored manager, else the first in the scene, else a new one on an object of its own.
    static Ref<SectorManager> Instance();
    /// The stored manager, or none: for those asked every step, who neither search nor make one.
    static Ref<SectorManager> Existing() { return instance; }

    /// Where the viewer is now. The main camera is looked up until one is found; without one the viewer stays where
    /// it was last seen, which at first is the grid's centre.
    Vec3 DynamicWorldCenter();

    /// The sector holding the position, or -1 outside the grid (logged, unless exactly on the far edges). A position
    /// that is not a number lies outside.
    int GetSector(Vec3 position) const;
    /// Whether the position's sector is the viewer's or an active one; a position beyond the grid is in none, and
    /// not an error.
    bool IsInActiveSector(Vec3 position) const;
    /// The active sectors, then the viewer's own once more.
    std::vector<int> GetAllActiveSectors() const;
    /// Appends what `GetAllActiveSectors` answers; the caller empties the list.
    void GetAllActiveSectorsNonAlloc(std::vector<int>& sectors) const;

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

    /// `SectorSize`, doubled while the viewer moves faster than `ExtraSectorsAtVelocity`.
    float DynamicSectorSize() const { return IsExtraSectors() ? 2 * SectorSize : SectorSize; }
    bool IsExtraSectors() const { return Length(dynamicCenterVelocity) > ExtraSectorsAtVelocity; }

    void AddOnActivateListener(SectorStatusChange listener) { activateSectors.Add(std::move(listener)); }
    void AddOnDeactivateListener(SectorStatusChange listener) { deactivateSectors.Add(std::move(listener)); }

    int ViewerSector() const { return viewerSector; }
    /// Seconds of game time until the next check is due.
    float CheckPeriod() const { return sectorUpdateProc.UpdateTime(); }
    /// The latest raised arrays, while `IsDebug` is on.
    const std::vector<int>& DebugActiveSectors() const { return debugActiveSectors; }
    const std::vector<int>& DebugDeactiveSectors() const { return debugDeactiveSectors; }

private:
    static constexpr float FirstCheckPeriod = 1;  ///< Seconds that the first speed is measured over.
    static constexpr float StrongAxis = 0.3f;     ///< Share of the heading that makes the look-ahead step that way.

    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    void SectorCheck();
    void MeasureVelocity(Vec3 current);
    /// The sector one step ahead of `sector` in the direction of travel, or -1.
    int LookAheadSector(int sector) const;
    void ChangeViewerSector(int sector);

    float HalfExtent() const { return SectorSize * static_cast<float>(SectorLineCount) / 2; }
    /// Beyond one of the grid's edges; the far edges themselves lie within.
    bool OutsideTheGrid(Vec3 position) const;
    bool IsCorner(int sector) const;
    bool IsOnEdge(int sector) const;

    Signal<const std::vector<int>&> activateSectors;
    Signal<const std::vector<int>&> deactivateSectors;
    SlowUpdateProc sectorUpdateProc;
    Ref<Transform> dynamicWorldCenter;  ///< The main camera's transform.
    int viewerSector = -1;              ///< At the latest check; -1 outside the grid.
    std::vector<int> activeSectors;     ///< The viewer's sector included.
    std::vector<int> debugActiveSectors;
    std::vector<int> debugDeactiveSectors;
    /// Metres a second across the ground at the latest check, pointing from the viewer back to where it was.
    Vec3 dynamicCenterVelocity{0};
    Vec3 dynamicWorldCenterOld{0};  ///< The viewer's position at the latest check.

    static inline Ref<SectorManager> instance;
};

}  // namespace Game
