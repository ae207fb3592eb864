/*
 * Turns packed tile layers into a Detour mesh and keeps both, so that box obstacles can cut tiles
 * again later. Build checks the settings, has the layers voxelised and hands them to Detail, whose
 * constructor starts the tile cache and the mesh, adds the layers, and then carves the mesh tiles
 * or takes finished ones. AddBox and RemoveObstacle put requests to the cache and clear upToDate;
 * RebuildTiles does the cutting, in portions that the caller chooses.
 */
#include "engine/navigation/NavMesh.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMeshDetail.h"

namespace Engine {

static_assert(sizeof(dtPolyRef) == sizeof(NavPolyRef));
static_assert(sizeof(dtObstacleRef) == sizeof(NavObstacleRef));
static_assert(NavMesh::Detail::MaxTilesPerObstacle == DT_MAX_TOUCHED_TILES);

namespace {

/// Nodes for the searches of one query object; enough for a path across the city.
constexpr int QueryNodes = 4096;

/// Polygon references share 22 bits between tile and polygon numbers, leaving at least 10 for the salt.
constexpr int ReferenceBits = 22;

/// Each rebuild takes its scratch memory from one block that is reused, so carving allocates nothing once warm.
class ScratchAllocator final : public dtTileCacheAlloc {
public:
    // Ends the life of everything handed out since the last reset. The block grows here, by what
    // did not fit, because resizing it while pointers are out would leave them dangling: 262144
    // bytes with 10000 of overflow become 272144.
    void reset() override {
        if (overflowBytes > 0) block.resize(block.size() + overflowBytes);
        overflow.clear();
        overflowBytes = 0;
        used = 0;
    }

    void* alloc(const size_t size) override {
        const size_t aligned = (size + 15) & ~size_t(15);
        if (used + aligned <= block.size()) {
            void* memory = block.data() + used;
            used += aligned;
            return memory;
        }
        // A request that does not fit gets memory of its own and adds to the growth at the next
        // reset. The extra element covers the remainder of the division.
        overflowBytes += aligned;
        return overflow.emplace_back(std::make_unique<std::max_align_t[]>(aligned / sizeof(std::max_align_t) + 1))
            .get();
    }

    void free(void*) override {}  // All of it goes at the next reset.

private:
    std::vector<unsigned char> block = std::vector<unsigned char>(256 * 1024);
    std::vector<std::unique_ptr<std::max_align_t[]>> overflow;
    size_t overflowBytes = 0;
    size_t used = 0;
};

/// Turns the stored areas back into area numbers, and gives each polygon its area's bit as flags for the filters.
class AreaFlags final : public dtTileCacheMeshProcess {
public:
    explicit AreaFlags(int maxPolygons) : maxPolygons(maxPolygons) {}

    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // Stored areas 1 to 16 become 0 to 15, as many as the 16 flag bits can tell apart;
            // other values fall back to area 0. A stored 3 becomes area 2 with flag 4.
            const int area = polyAreas[i] >= 1 && polyAreas[i] <= 16 ? polyAreas[i] - 1 : 0;
            polyAreas[i] = static_cast<unsigned char>(area);
            polyFlags[i] = static_cast<unsigned short>(1u << area);
        }
        if (params->polyCount > maxPolygons) {
            Log::Error("A navigation tile has {} polygons, more than the {} that fit; use smaller tiles",
                       params->polyCount, maxPolygons);
        }
    }

private:
    int maxPolygons;
};

// The smallest number of bits that can number that many things: 1 needs 0, 5 and 8 need 3, and 9
// needs 4.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

void Require(dtStatus status, const char* what) {
    if (dtStatusFailed(status)) throw std::runtime_error(fmt::format("The navigation mesh failed: {}", what));
}

}  // namespace

void NavLibraryDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavLibraryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}
void NavLibraryDeleter::operator()(dtTileCache* cache) const {
    dtFreeTileCache(cache);
}
// The compressor, allocator and process are made with plain new, unlike the three Detour objects
// above, so they end with delete, which reaches the derived class through the library's virtual
// destructors.
void NavLibraryDeleter::operator()(dtTileCacheAlloc* allocator) const {
    delete allocator;
}
void NavLibraryDeleter::operator()(dtTileCacheCompressor* compressor) const {
    delete compressor;
}
void NavLibraryDeleter::operator()(dtTileCacheMeshProcess* process) const {
    delete process;
}

// The order of steps matters: the cache keeps plain pointers to the allocator, compressor and
// process, so these exist before StartCache, and carving needs both cache and mesh. If a step
// throws, the members built so far are released.
NavMesh::Detail::Detail(NavMeshSettings settings, std::vector<std::string> areaNames, Bounds extent,
                        std::vector<NavLayerBlob> layers, std::vector<NavLayerBlob> meshTiles)
    : Settings(settings),
      AreaNames(std::move(areaNames)),
      Extent(extent),
      Grid(NavTileGrid::For(settings, extent)),
      LayerCount(static_cast<int>(layers.size())) {
    const int tileBits = BitsFor(std::max(1, LayerCount));
    if (tileBits > ReferenceBits - 4) {
        throw std::invalid_argument(fmt::format("{} navigation tiles are too many; use larger tiles", LayerCount));
    }
    // Bits not used for tiles number the polygons: 300 layers need 9 bits, which gives room for
    // 512 tiles of up to 8192 polygons. The check above keeps at least 4 bits, so 16 polygons, for
    // each tile.
    MaxPolygonsPerTile = 1 << (ReferenceBits - tileBits);
    Allocator.reset(new ScratchAllocator());
    Compressor = MakeNavLayerCompressor();
    Process.reset(new AreaFlags(MaxPolygonsPerTile));
    StartCache(1 << tileBits);
    StartMesh(1 << tileBits);
    AddLayers(std::move(layers));
    if (meshTiles.empty()) {
        BuildMeshTiles();
    } else {
        AddMeshTiles(std::move(meshTiles));
    }
    Query.reset(dtAllocNavMeshQuery());
    Require(Query ? Query->init(Mesh.get(), QueryNodes) : DT_FAILURE, "no query");
}

NavMesh::Detail::~Detail() = default;

// Units mix here: the tile's width and height are in cells, without the border, while the agent's
// sizes stay in metres, since the cache converts them itself.
void NavMesh::Detail::StartCache(int maxTiles) {
    dtTileCacheParams params{};
    dtVcopy(params.orig, &Grid.Origin.x);
    params.cs = Settings.CellSize;
    params.ch = Settings.CellHeight;
    params.width = Settings.TileSize;
    params.height = Settings.TileSize;
    params.walkableHeight = Settings.AgentHeight;
    params.walkableRadius = Settings.AgentRadius;
    params.walkableClimb = Settings.MaxClimb;
    params.maxSimplificationError = Settings.MaxEdgeError;
    params.maxTiles = maxTiles;
    params.maxObstacles = Settings.MaxObstacles;
    Cache.reset(dtAllocTileCache());
    Require(Cache ? Cache->init(&params, Allocator.get(), Compressor.get(), Process.get()) : DT_FAILURE, "tile cache");
}

// Origin and tile sides must match the cache's, or carved tiles would land in the wrong place. The
// sides are in metres here: 64 cells of 0.2 are 12.8.
void NavMesh::Detail::StartMesh(int maxTiles) {
    dtNavMeshParams params{};
    dtVcopy(params.orig, &Grid.Origin.x);
    params.tileWidth = Grid.TileLength;
    params.tileHeight = Grid.TileLength;
    params.maxTiles = maxTiles;
    params.maxPolys = MaxPolygonsPerTile;
    Mesh.reset(dtAllocNavMesh());
    Require(Mesh ? Mesh->init(&params) : DT_FAILURE, "mesh");
}

// Copies each layer into memory from dtAlloc, because the cache later frees it with dtFree. The
// header is copied out first, so its numbers can be checked before the cache sees them.
void NavMesh::Detail::AddLayers(std::vector<NavLayerBlob> layers) {
    const int maxCells = Settings.TileSize + 2 * Grid.BorderCells;
    for (NavLayerBlob& layer : layers) {
        dtTileCacheLayerHeader header{};
        if (layer.size() < sizeof header) throw std::runtime_error("A navigation tile layer is cut short");
        std::memcpy(&header, layer.data(), sizeof header);
        if (header.tx < 0 || header.tx >= Grid.TilesWide || header.ty < 0 || header.ty >= Grid.TilesDeep ||
            header.tlayer < 0 || header.tlayer > 255 || header.width > maxCells || header.height > maxCells) {
            throw std::runtime_error("A navigation tile layer lies outside its mesh");
        }
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
        std::memcpy(data, layer.data(), layer.size());
        const dtStatus added =
            Cache->addTile(data, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr);
        // The cache owns the data only once addTile succeeds, so after a failure it is freed here.
        // addTile refuses a wrong magic or version, and a second layer with the same tile position
        // and layer number.
        if (dtStatusFailed(added)) {
            dtFree(data);
            throw std::runtime_error("A navigation tile layer is damaged or repeated");
        }
    }
}

void NavMesh::Detail::BuildMeshTiles() {
    for (int z = 0; z < Grid.TilesDeep; ++z) {
        for (int x = 0; x < Grid.TilesWide; ++x) Require(Cache->buildNavMeshTilesAt(x, z, Mesh.get()), "a tile");
    }
}

// Ownership passes as in AddLayers. These tiles do not go through AreaFlags, so the polygon limit
// is checked here.
void NavMesh::Detail::AddMeshTiles(std::vector<NavLayerBlob> tiles) {
    for (NavLayerBlob& tile : tiles) {
        dtMeshHeader header{};
        if (tile.size() < sizeof header) throw std::runtime_error("A navigation mesh tile is cut short");
        std::memcpy(&header, tile.data(), sizeof header);
        if (header.polyCount > MaxPolygonsPerTile)
            throw std::runtime_error("A navigation mesh tile has too many polygons");
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusFailed(Mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            throw std::runtime_error("A navigation mesh tile is damaged or repeated");
        }
    }
}

// Counts the layers touched by the upright box round the turned one, up to 64. Turned by a
// quarter, half extents of 2 by 1 reach 1 along x and 2 along z; the absolute sine and cosine make
// this hold for any angle.
int NavMesh::Detail::TilesUnder(Vec3 center, Vec3 halfExtents, float yawRadians) const {
    const float c = std::abs(std::cos(yawRadians)), s = std::abs(std::sin(yawRadians));
    const Vec3 reach(c * halfExtents.x + s * halfExtents.z, halfExtents.y, s * halfExtents.x + c * halfExtents.z);
    const Vec3 low = center - reach, high = center + reach;
    std::array<dtCompressedTileRef, 64> tiles;
    int count = 0;
    Cache->queryTiles(&low.x, &high.x, tiles.data(), &count, static_cast<int>(tiles.size()));
    return count;
}

// Returns nothing, and leaves upToDate as it was, when the cache has no free obstacle slot or no
// room in its request queue. On success the tiles stay uncut until RebuildTiles runs.
std::optional<NavObstacleRef> NavMesh::Detail::AddBox(Vec3 center, Vec3 halfExtents, float yawRadians) {
    dtObstacleRef ref = 0;
    if (dtStatusFailed(Cache->addBoxObstacle(&center.x, &halfExtents.x, yawRadians, &ref))) return std::nullopt;
    upToDate = false;
    return ref;
}

void NavMesh::Detail::RemoveObstacle(NavObstacleRef obstacle) {
    // The request queue can be full; then the removal waits for the next rebuild.
    if (dtStatusFailed(Cache->removeObstacle(obstacle))) pendingRemovals.push_back(obstacle);
    // Cleared even when the removal is still pending, since otherwise RebuildTiles would not enter
    // its loop.
    upToDate = false;
}

// Detour's update rebuilds at most one tile per call, so maxTiles bounds the work done here. With
// 5 tiles to cut and a maxTiles of 2, three calls return 2, 2 and 1. Pending removals are retried
// once, before the loop.
int NavMesh::Detail::RebuildTiles(int maxTiles) {
    std::erase_if(pendingRemovals, [&](NavObstacleRef ref) { return dtStatusSucceed(Cache->removeObstacle(ref)); });
    int rebuilt = 0;
    while (!upToDate && rebuilt < maxTiles) {
        bool done = false;
        Cache->update(0, Mesh.get(), &done);
        upToDate = done && pendingRemovals.empty();
        ++rebuilt;
    }
    return rebuilt;
}

// The pointers are borrowed from the cache and end with it. Free slots have no header: 300 layers
// sit in 512 slots, so 212 are passed over.
std::vector<std::pair<const unsigned char*, int>> NavMesh::Detail::Layers() const {
    std::vector<std::pair<const unsigned char*, int>> layers;
    for (int i = 0; i < Cache->getTileCount(); ++i) {
        const dtCompressedTile* tile = Cache->getTile(i);
        if (tile->header && tile->data) layers.emplace_back(tile->data, tile->dataSize);
    }
    return layers;
}

// Gives nothing as soon as one obstacle slot is in use, since the tiles may then have holes cut in
// them. An obstacle being removed still counts until its tiles are rebuilt.
std::vector<std::pair<const unsigned char*, int>> NavMesh::Detail::UncarvedMeshTiles() const {
    std::vector<std::pair<const unsigned char*, int>> tiles;
    for (int i = 0; i < Cache->getObstacleCount(); ++i) {
        if (Cache->getObstacle(i)->state != DT_OBSTACLE_EMPTY) return tiles;
    }
    const dtNavMesh& mesh = *Mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile->header && tile->data) tiles.emplace_back(tile->data, tile->dataSize);
    }
    return tiles;
}

NavMesh::NavMesh(std::unique_ptr<Detail> detail) : detail(std::move(detail)) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshSettings& settings) {
    if (geometry.TriangleCount() == 0) throw std::invalid_argument("A navigation mesh needs geometry");
    // Written as a negated whole so that NaN, which fails these comparisons, is refused too. It
    // comes before the grid, which divides by the cell size.
    if (!(settings.CellSize > 0 && settings.CellHeight > 0 && settings.AgentHeight > 0 && settings.AgentRadius >= 0 &&
          settings.MaxClimb >= 0 && settings.MaxObstacles > 0)) {
        throw std::invalid_argument("Navigation mesh sizes must be positive");
    }
    const NavTileGrid grid = NavTileGrid::For(settings, geometry.Extent());
    // The layer header stores widths in single bytes, hence 255 with both borders: a border of 5
    // allows tiles of up to 245 cells.
    if (settings.TileSize < 8 || settings.TileSize + 2 * grid.BorderCells > 255) {
        throw std::invalid_argument(fmt::format("Navigation tiles of {} cells do not fit", settings.TileSize));
    }
    NavOwned<dtTileCacheCompressor> compressor = MakeNavLayerCompressor();
    std::vector<NavLayerBlob> layers = BuildNavLayers(geometry, settings, grid, *compressor);
    return std::unique_ptr<NavMesh>(
        new NavMesh(std::make_unique<Detail>(settings, geometry.AreaNames(), geometry.Extent(), std::move(layers))));
}

const NavMeshSettings& NavMesh::Settings() const {
    return detail->Settings;
}
const std::vector<std::string>& NavMesh::AreaNames() const {
    return detail->AreaNames;
}
const Bounds& NavMesh::Extent() const {
    return detail->Extent;
}
int NavMesh::TileCount() const {
    return detail->LayerCount;
}

// Counts the mesh as it stands now, so carving changes the result, unlike that of TileCount.
int NavMesh::PolygonCount() const {
    const dtNavMesh& mesh = *detail->Mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile->header) count += tile->header->polyCount;
    }
    return count;
}

}  // namespace Engine
