#include "game/core/sectors/SectorManager.h"

#include "engine/core/Log.h"

namespace Game {

Ref<SectorManager> SectorManager::Instance() {
    if (!instance) instance = FindInScene<SectorManager>();
    if (!instance) instance = SceneObject::Create("SectorManager").Add<SectorManager>();
    return instance;
}

void SectorManager::OnCreate() {
    if (!instance) instance = this;
}

void SectorManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int SectorManager::GetSector(Vec3 position) const {
    const Vec3 centre = GetTransform().Position();
    const float half = HalfExtent();
    const float lowX = centre.x - half, lowZ = centre.z - half;
    if (position.z > centre.z + half || position.x < lowX || position.z < lowZ || position.x > centre.x + half) {
        Log::Error("Out of sector net for Position: ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
        return -1;
    }
    // A position exactly on the far edges lies within the bounds but in no sector.
    const int x = TruncateToInt((position.x - lowX) / SectorSize);
    const int z = TruncateToInt((position.z - lowZ) / SectorSize);
    if (x < 0 || x >= SectorLineCount || z < 0 || z >= SectorLineCount) return -1;
    return x + z * SectorLineCount;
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
    around.reserve(IsCorner(sector) ? 4 : IsOnEdge(sector) ? 6 : 9);
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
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
    if (x < 0 || x >= SectorLineCount || z < 0 || z >= SectorLineCount) return -1;
    return x + z * SectorLineCount;
}

void SectorManager::GetSectorCoords(int sector, int& x, int& z) const {
    x = sector % SectorLineCount;
    z = sector / SectorLineCount;
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    const Vec3 centre = GetTransform().Position();
    const float half = HalfExtent();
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
