/*
 * Files world positions into the cells of a square grid and keeps a set of active cells around the
 * viewer. Physics steps drive a slow timer that calls SectorCheck, which measures the viewer's
 * velocity, sets the time to the next check and, on a change of sector, lets ChangeViewerSector
 * build the new set and raise the differences. Sector -1 means outside the grid, and
 * GetAroundSectors answers it with an empty set. OnCreate fills the first set without raising
 * anything, so a listener has to read the present state itself when it subscribes.
 */
#include "game/core/sectors/SectorManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Game {

namespace {

bool Contains(const std::vector<int>& sectors, int sector) {
    return std::ranges::find(sectors, sector) != sectors.end();
}

/// The members of `from` that `other` lacks, in the order of `from`.
std::vector<int> Without(const std::vector<int>& from, const std::vector<int>& other) {
    std::vector<int> rest;
    for (int sector : from) {
        if (!Contains(other, sector)) rest.push_back(sector);
    }
    return rest;
}

}  // namespace

Ref<SectorManager> SectorManager::Instance() {
    if (!instance) instance = FindInScene<SectorManager>();
    if (!instance) instance = SceneObject::Create("SectorManager").Add<SectorManager>();
    return instance;
}

// A look-up that ran before this hook may have stored this manager already; it still sets up.
void SectorManager::OnCreate() {
    // A second manager leaves here with no check scheduled: its viewer sector stays -1 and its
    // active set empty.
    if (instance && instance != this) return;
    instance = this;
    sectorUpdateProc =
        SlowUpdateProc(SlowUpdateProc::SlowUpdateDelegate(this, &SectorManager::SectorCheck), FirstCheckPeriod);
    // Seeded before the first DynamicWorldCenter call, which falls back on this position when
    // there is no main camera.
    dynamicWorldCenterOld = GetTransform().Position();
    viewerSector = GetSector(DynamicWorldCenter());
    activeSectors = GetAroundSectors(viewerSector);
    if (IsDebug) {
        activateSectors.Add(this, [this](const std::vector<int>& sectors) { debugActiveSectors = sectors; });
        deactivateSectors.Add(this, [this](const std::vector<int>& sectors) { debugDeactiveSectors = sectors; });
    }
}

void SectorManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SectorManager::OnPhysicsStep() {
    sectorUpdateProc.ProceedOnPhysicsStep();
}

Vec3 SectorManager::DynamicWorldCenter() {
    if (!dynamicWorldCenter) {
        const Ref<Camera> viewer = Camera::Main();
        if (!viewer) return dynamicWorldCenterOld;
        dynamicWorldCenter = viewer->GetTransform();
        // Moving the old position along makes the check that finds the camera measure no travel,
        // so the jump from the grid's centre to the camera does not count as speed.
        dynamicWorldCenterOld = dynamicWorldCenter->Position();
    }
    return dynamicWorldCenter->Position();
}

void SectorManager::SectorCheck() {
    const Vec3 current = DynamicWorldCenter();
    MeasureVelocity(current);
    // Needs the velocity measured just above. With the default values a resting viewer is checked
    // every 2 s, and one at 20 m/s every 2 / (20 x 0.2 + 1) = 0.4 s.
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime /
                                   (Length(dynamicCenterVelocity) * SectorUpdateTimeSpeedFactor + 1));
    const int sector = GetSector(current);
    if (sector != viewerSector) ChangeViewerSector(sector);
    // Overwritten last, because MeasureVelocity needs the position of the previous check.
    dynamicWorldCenterOld = current;
}

void SectorManager::MeasureVelocity(Vec3 current) {
    const float seconds = sectorUpdateProc.DeltaTime();
    const Vec3 travelledBack = Flat(dynamicWorldCenterOld - current);
    dynamicCenterVelocity = seconds > 0 ? travelledBack / seconds : Vec3(0);
    // A NaN length fails the comparison with the epsilon, so the finite test is what keeps NaN out
    // of the check period and the look-ahead.
    if (Length(dynamicCenterVelocity) < VelocityEpsilon || !IsFinite(dynamicCenterVelocity)) {
        dynamicCenterVelocity = Vec3(0);
    }
}

// The velocity points back to where the viewer was, so stepping against it leads ahead.
int SectorManager::LookAheadSector(int sector) const {
    if (sector < 0) return -1;
    const Vec3 heading = Normalized(dynamicCenterVelocity);
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    // Travel along +x gives a heading of -1 there, and subtracting its sign raises the column:
    // from sector 44 the look-ahead is 45. On a diagonal both shares are about 0.71, above the
    // threshold, so the step goes to 55.
    if (std::abs(heading.x) > StrongAxis) x -= static_cast<int>(Sign(heading.x));
    if (std::abs(heading.z) > StrongAxis) z -= static_cast<int>(Sign(heading.z));
    return SectorByCoords(x, z);
}

// Runs only when the viewer's sector changes, so a look-ahead block taken at speed stays active
// until the next change, even if the viewer slows down. For -1 the new set is empty and all active
// sectors are raised as inactive.
void SectorManager::ChangeViewerSector(int sector) {
    std::vector<int> next = GetAroundSectors(sector);
    if (IsExtraSectors()) {
        for (int ahead : GetAroundSectors(LookAheadSector(sector))) {
            // The two blocks overlap; skipping known sectors keeps each one listed, and later
            // raised, once.
            if (!Contains(next, ahead)) next.push_back(ahead);
        }
    }
    // A slow move from 44 to 45 on the default grid drops 33, 43 and 53 and adds 36, 46 and 56.
    const std::vector<int> becameInactive = Without(activeSectors, next);
    const std::vector<int> becameActive = Without(next, activeSectors);
    if (activateSectors.HasHandlers()) activateSectors.Raise(becameActive);
    if (deactivateSectors.HasHandlers()) deactivateSectors.Raise(becameInactive);
    // Stored after both signals, so a handler that queries this manager while they are raised
    // still gets the previous set and viewer sector.
    activeSectors = std::move(next);
    viewerSector = sector;
}

bool SectorManager::OutsideTheGrid(Vec3 position) const {
    const Vec3 centre = GetTransform().Position();
    const float half = HalfExtent();
    return position.z > centre.z + half || position.x < centre.x - half || position.z < centre.z - half ||
           position.x > centre.x + half;
}

int SectorManager::GetSector(Vec3 position) const {
    const Vec3 centre = GetTransform().Position();
    const float half = HalfExtent();
    const float lowX = centre.x - half, lowZ = centre.z - half;
    // Comparisons with NaN are false, so OutsideTheGrid lets it through; the finite tests stop it
    // before the conversion to an integer.
    if (OutsideTheGrid(position) || !std::isfinite(position.x) || !std::isfinite(position.z)) {
        Log::Error("Out of sector net for Position: ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
        return -1;
    }
    // A position exactly on the far edges lies within the bounds but in no sector.
    const int x = TruncateToInt((position.x - lowX) / SectorSize);
    // With the manager at the origin and the default sizes the low corner is -500, so x = 50, z =
    // -120 gives column 5 and row 3, sector 35.
    const int z = TruncateToInt((position.z - lowZ) / SectorSize);
    return SectorByCoords(x, z);
}

bool SectorManager::IsInActiveSector(Vec3 position) const {
    // The sea reaches far beyond the grid, and whatever swims, drifts or is thrown out there is in no active sector:
    // an answer, not an error. A position that is not a number still logs.
    if (OutsideTheGrid(position)) return false;
    const int sector = GetSector(position);
    return sector == viewerSector || Contains(activeSectors, sector);
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> sectors;
    GetAllActiveSectorsNonAlloc(sectors);
    return sectors;
}

void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& sectors) const {
    sectors.insert(sectors.end(), activeSectors.begin(), activeSectors.end());
    // Adds -1 while the viewer is outside the grid, so callers must not take every entry for a
    // valid sector.
    sectors.push_back(viewerSector);
}

bool SectorManager::IsCorner(int sector) const {
    const int n = SectorLineCount;
    return sector == 0 || sector == n - 1 || sector == n * (n - 1) || sector == n * n - 1;
}

bool SectorManager::IsOnEdge(int sector) const {
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    return x == 0 || z == 0 || x == SectorLineCount - 1 || z == SectorLineCount - 1;
}

std::vector<int> SectorManager::GetAroundSectors(int sector) const {
    if (sector < 0 || sector >= SectorCount()) return {};
    std::vector<int> around;
    // The block sizes left after the border cuts the 3 x 3 block. A corner is on the edge too, so
    // it has to be tested first.
    around.reserve(IsCorner(sector) ? 4 : IsOnEdge(sector) ? 6 : 9);
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    // Goes column by column: sector 0 on the default grid yields 10, 1, 11 and then itself.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            const int neighbour = SectorByCoords(x + dx, z + dz);
            if (neighbour >= 0 && neighbour != sector) around.push_back(neighbour);
        }
    }
    around.push_back(sector);
    return around;
}

int SectorManager::SectorByCoords(int x, int z) const {
    // Both coordinates are checked before they are combined, since column 10 of row 3 would
    // otherwise pass for sector 40, the start of the next row.
    if (x < 0 || x >= SectorLineCount || z < 0 || z >= SectorLineCount) return -1;
    return x + z * SectorLineCount;
}

// Does no range check: -1 comes out as column -1, row 0.
void SectorManager::GetSectorCoords(int sector, int& x, int& z) const {
    x = sector % SectorLineCount;
    z = sector / SectorLineCount;
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    const Vec3 centre = GetTransform().Position();
    const float half = HalfExtent();
    // The half step leads from the sector's low corner to its middle: sector 35 of a default grid
    // at the origin has its centre at x = 50, z = -150.
    return {centre.x - half + (static_cast<float>(x) + 0.5f) * SectorSize, centre.y,
            centre.z - half + (static_cast<float>(z) + 0.5f) * SectorSize};
}

float SectorManager::DistanceInSectors(int a, int b) const {
    int ax = 0, az = 0, bx = 0, bz = 0;
    GetSectorCoords(a, ax, az);
    GetSectorCoords(b, bx, bz);
    return std::sqrt(static_cast<float>((ax - bx) * (ax - bx) + (az - bz) * (az - bz)));
}

}  // namespace Game
