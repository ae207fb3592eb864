#pragma once

// The navigation mesh as the engine's navigation code sees it. Only that code includes this header; the library's own
// headers stay in the .cpp files.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavMesh.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace Engine {

/// The library's polygon reference; 0 is none.
using NavPolyRef = std::uint32_t;
using NavObstacleRef = std::uint32_t;

/// Frees what the library allocated, in the library's way.
struct NavLibraryDeleter {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
    void operator()(dtTileCache* cache) const;
    void operator()(dtTileCacheAlloc* allocator) const;
    void operator()(dtTileCacheCompressor* compressor) const;
    void operator()(dtTileCacheMeshProcess* process) const;
};

template <class T>
using NavOwned = std::unique_ptr<T, NavLibraryDeleter>;

/// Where the tiles lie. Everything here follows from the settings and the geometry's extent.
struct NavTileGrid {
    Vec3 Origin;           ///< World position of the corner of tile (0, 0), at the bottom of the extent.
    int TilesWide = 0;     ///< Along x.
    int TilesDeep = 0;     ///< Along z.
    int BorderCells = 0;   ///< Cells that each tile's voxels reach into its neighbours, so edges match.
    float TileLength = 0;  ///< Metres along each side of a tile.

    static NavTileGrid For(const NavMeshSettings& settings, const Bounds& extent);
};

/// The saved form of one layer of one tile: the library's header followed by its packed cells.
using NavLayerBlob = std::vector<unsigned char>;

/// Cuts the geometry into tile layers. Throws `std::runtime_error` when the library fails.
std::vector<NavLayerBlob> BuildNavLayers(const NavGeometry& geometry, const NavMeshSettings& settings,
                                         const NavTileGrid& grid, dtTileCacheCompressor& compressor);

/// Packs cell data compactly for the tile cache; the cells hold long runs of equal bytes.
NavOwned<dtTileCacheCompressor> MakeNavLayerCompressor();

struct NavMesh::Detail {
    /// Sets up an empty tile cache and mesh with room for the layers and adds them. The mesh takes the tiles given,
    /// which a save made of these layers; without any it builds its tiles from the layers, which takes longer.
    Detail(NavMeshSettings settings, std::vector<std::string> areaNames, Bounds extent,
           std::vector<NavLayerBlob> layers, std::vector<NavLayerBlob> meshTiles = {});
    Detail(const Detail&) = delete;
    ~Detail();

    /// An obstacle carves no more tiles than this.
    static constexpr int MaxTilesPerObstacle = 8;

    /// The tile layers under a box turned about the vertical.
    int TilesUnder(Vec3 center, Vec3 halfExtents, float yawRadians) const;
    /// Carves at the next tile updates. None when the library has no room for it now.
    std::optional<NavObstacleRef> AddBox(Vec3 center, Vec3 halfExtents, float yawRadians);
    void RemoveObstacle(NavObstacleRef obstacle);
    /// Rebuilds at most `maxTiles` tiles that obstacles have touched, and says how many it rebuilt.
    int RebuildTiles(int maxTiles);
    bool TilesUpToDate() const { return upToDate; }

    /// The packed layers as a build made them.
    std::vector<std::pair<const unsigned char*, int>> Layers() const;
    /// The mesh's tiles, unless obstacles have carved some.
    std::vector<std::pair<const unsigned char*, int>> UncarvedMeshTiles() const;

    NavMeshSettings Settings;
    std::vector<std::string> AreaNames;
    Bounds Extent;
    NavTileGrid Grid;
    int LayerCount = 0;
    int MaxPolygonsPerTile = 0;

    NavOwned<dtTileCacheAlloc> Allocator;
    NavOwned<dtTileCacheCompressor> Compressor;
    NavOwned<dtTileCacheMeshProcess> Process;
    NavOwned<dtTileCache> Cache;
    NavOwned<dtNavMesh> Mesh;
    NavOwned<dtNavMeshQuery> Query;  ///< For queries that are not an agent's.

private:
    void StartCache(int maxTiles);
    void StartMesh(int maxTiles);
    void AddLayers(std::vector<NavLayerBlob> layers);
    void BuildMeshTiles();
    void AddMeshTiles(std::vector<NavLayerBlob> tiles);

    std::vector<NavObstacleRef> pendingRemovals;
    bool upToDate = true;
};

}  // namespace Engine
