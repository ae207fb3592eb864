/*
 * Turns triangles into packed layers of height tiles with Recast, on several threads.
 * BuildNavLayers first sorts the triangles into grid tiles and works out their stored areas; then
 * workers draw tile numbers from a shared counter, and each worker's TileBuilder rasterises,
 * filters, erodes, splits into layers and packs. Workers only read the shared inputs and write to
 * separate slots, so they need no lock. NavTileGrid::For must get the same settings and extent
 * wherever the tile numbers are used again, because they count from its origin.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include <DetourAlloc.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMeshDetail.h"

namespace Engine {

namespace {

/// Threads that voxelise tiles at once, the caller's included.
constexpr std::size_t MaxBuildWorkers = 8;

/// Sends the library's complaints to the log.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }

private:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        const std::string_view text(message, static_cast<std::size_t>(std::max(length, 0)));
        if (category == RC_LOG_ERROR) Log::Error("Navigation build: {}", text);
        if (category == RC_LOG_WARNING) Log::Warning("Navigation build: {}", text);
    }
};

// Recast's objects must go back to its own free functions; the pointer's type picks the overload.
struct RecastDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcHeightfieldLayerSet* layers) const { rcFreeHeightfieldLayerSet(layers); }
};

template <class T>
using RecastOwned = std::unique_ptr<T, RecastDeleter>;

/// The settings in cells, as the voxel stages count.
struct CellLimits {
    int Height, Climb, Radius;

    // Rounding goes to the cautious side: height and radius up, climb down. The defaults give 2 /
    // 0.1 = 20 cells of height, 0.45 / 0.1 = 4.5 cut to 4 of climb, and 0.4 / 0.2 = 2 of radius.
    explicit CellLimits(const NavMeshSettings& settings)
        : Height(static_cast<int>(std::ceil(settings.AgentHeight / settings.CellHeight))),
          Climb(static_cast<int>(std::floor(settings.MaxClimb / settings.CellHeight))),
          Radius(static_cast<int>(std::ceil(settings.AgentRadius / settings.CellSize))) {}
};

/// What the voxel stages read: the library's area for each triangle, with 0 for solid that is never walked on.
/// Walkable areas are stored one above their number, since the library keeps 0 for "not walkable".
std::vector<unsigned char> LibraryAreas(const NavGeometry& geometry, float maxSlope) {
    // A unit normal's y is the cosine of the slope, so steeper ground has a smaller one: the limit
    // of 45 degrees gives 0.707, and ground at 30 degrees, with 0.866, passes.
    const float minUp = std::cos(Radians(maxSlope));
    const std::vector<Vec3>& vertices = geometry.Vertices();
    const std::vector<int>& indices = geometry.Indices();
    std::vector<unsigned char> areas(geometry.TriangleCount(), RC_NULL_AREA);
    for (int t = 0; t < geometry.TriangleCount(); ++t) {
        const int area = geometry.TriangleAreas()[t];
        if (area == NavGeometry::Blocking) continue;
        const Vec3 a = vertices[indices[3 * t]], b = vertices[indices[3 * t + 1]], c = vertices[indices[3 * t + 2]];
        // Either winding counts: content need not orient its triangles.
        const Vec3 normal = Normalized(Cross(b - a, c - a));
        // AreaFlags takes the one off again when a mesh tile is made, so the two must change
        // together.
        if (std::abs(normal.y) >= minUp) areas[t] = static_cast<unsigned char>(area + 1);
    }
    return areas;
}

/// The triangles that reach into each tile or its border, tile by tile in rows along x.
std::vector<std::vector<int>> TrianglesByTile(const NavGeometry& geometry, const NavTileGrid& grid, float border) {
    std::vector<std::vector<int>> tiles(static_cast<std::size_t>(grid.TilesWide) * grid.TilesDeep);
    // Clamped, so that a triangle on the far edge, or one widened past the grid, falls into an
    // outermost tile.
    const auto tileOf = [&](float offset, int count) {
        return Clamp(static_cast<int>(std::floor(offset / grid.TileLength)), 0, count - 1);
    };
    for (int t = 0; t < geometry.TriangleCount(); ++t) {
        Bounds box;
        for (int corner = 0; corner < 3; ++corner) box.Include(geometry.Vertices()[geometry.Indices()[3 * t + corner]]);
        // With tiles of 12.8 and a border of 1, a triangle from x = 12 to 12.5 is widened to 11 to
        // 13.5 and goes to tiles 0 and 1. Its box alone is tested, so a slanted triangle may be
        // listed in tiles it does not touch; rasterising clips it.
        const Vec3 low = box.Min - grid.Origin - border, high = box.Max - grid.Origin + border;
        for (int z = tileOf(low.z, grid.TilesDeep); z <= tileOf(high.z, grid.TilesDeep); ++z) {
            for (int x = tileOf(low.x, grid.TilesWide); x <= tileOf(high.x, grid.TilesWide); ++x) {
                tiles[static_cast<std::size_t>(z) * grid.TilesWide + x].push_back(t);
            }
        }
    }
    return tiles;
}

void Require(bool succeeded, const char* stage) {
    if (!succeeded) throw std::runtime_error(fmt::format("The navigation mesh could not be built: {} failed", stage));
}

// Makes the layers of one tile after another. Its scratch lists and context change as it works, so
// each worker has its own, and what it refers to must outlive it. The workers do share the
// compressor, which works because RunLengthCompressor keeps no state between calls.
class TileBuilder {
public:
    TileBuilder(const NavGeometry& geometry, const NavMeshSettings& settings, const NavTileGrid& grid,
                dtTileCacheCompressor& compressor, const std::vector<unsigned char>& areas)
        : geometry(geometry), settings(settings), grid(grid), compressor(compressor), cells(settings), areas(areas) {}

    // Adds one blob per layer to the output, and nothing for a tile that no triangle reaches.
    // Splitting into layers comes after erosion and leaves the border out, since by then it has
    // done its work.
    void Build(int x, int z, const std::vector<int>& triangles, std::vector<NavLayerBlob>& out) {
        if (triangles.empty()) return;
        RecastOwned<rcHeightfield> solid = Rasterize(x, z, triangles);
        RecastOwned<rcCompactHeightfield> open = FindOpenSpace(*solid);
        RecastOwned<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
        Require(layers && rcBuildHeightfieldLayers(&context, *open, grid.BorderCells, cells.Height, *layers), "layers");
        for (int i = 0; i < layers->nlayers; ++i) out.push_back(Pack(x, z, i, layers->layers[i]));
    }

private:
    RecastOwned<rcHeightfield> Rasterize(int x, int z, const std::vector<int>& triangles) {
        // The voxel grid reaches past the tile on all four sides, so that filters and erosion see
        // the ground and walls next door; without that, each seam would look like a ledge. 64
        // cells with a border of 5 give 74 a side.
        const float border = grid.BorderCells * settings.CellSize;
        const Vec3 low = grid.Origin + Vec3(x * grid.TileLength - border, 0, z * grid.TileLength - border);
        const Vec3 high =
            low + Vec3(grid.TileLength + 2 * border, geometry.Extent().Size().y, grid.TileLength + 2 * border);
        const int size = settings.TileSize + 2 * grid.BorderCells;
        RecastOwned<rcHeightfield> solid(rcAllocHeightfield());
        Require(solid && rcCreateHeightfield(&context, *solid, size, size, &low.x, &high.x, settings.CellSize,
                                             settings.CellHeight),
                "the voxel grid");
        indices.clear();
        tileAreas.clear();
        for (int t : triangles) {
            // These still count into the whole vertex array, which is therefore passed complete
            // below.
            for (int corner = 0; corner < 3; ++corner) indices.push_back(geometry.Indices()[3 * t + corner]);
            tileAreas.push_back(areas[t]);
        }
        Require(rcRasterizeTriangles(&context, &geometry.Vertices()[0].x, static_cast<int>(geometry.Vertices().size()),
                                     indices.data(), tileAreas.data(), static_cast<int>(tileAreas.size()), *solid,
                                     cells.Climb),
                "rasterising");
        // The order matters: the first filter makes low steps walkable, and the ledge filter after
        // it must be able to take that back where the ground drops away. The last one removes
        // places without enough headroom.
        rcFilterLowHangingWalkableObstacles(&context, cells.Climb, *solid);
        rcFilterLedgeSpans(&context, cells.Height, cells.Climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, cells.Height, *solid);
        return solid;
    }

    /// The walkable tops of the voxels, kept the agent's radius away from walls and ledges.
    RecastOwned<rcCompactHeightfield> FindOpenSpace(rcHeightfield& solid) {
        RecastOwned<rcCompactHeightfield> open(rcAllocCompactHeightfield());
        Require(open && rcBuildCompactHeightfield(&context, cells.Height, cells.Climb, solid, *open), "compacting");
        // Runs while the border is still there, so a wall just beyond the tile's edge pushes the
        // walkable area back inside it too.
        Require(rcErodeWalkableArea(&context, cells.Radius, *open), "eroding");
        return open;
    }

    NavLayerBlob Pack(int x, int z, int index, const rcHeightfieldLayer& layer) {
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = x;
        header.ty = z;
        header.tlayer = index;
        std::memcpy(header.bmin, layer.bmin, sizeof header.bmin);
        std::memcpy(header.bmax, layer.bmax, sizeof header.bmax);
        // Voxel tops lie up to a whole cell above the ground they stand for, so the layer is lowered by half a cell.
        header.bmin[1] -= settings.CellHeight / 2;
        header.bmax[1] -= settings.CellHeight / 2;
        // A byte is enough because NavMesh::Build refuses tiles that exceed 255 cells with their
        // borders.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtStatusSucceed(
                    dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)),
                "packing a layer");
        // The library allocates the packed data itself, so it is copied into the blob and given
        // back with dtFree.
        NavLayerBlob blob(data, data + size);
        dtFree(data);
        return blob;
    }

    const NavGeometry& geometry;
    const NavMeshSettings& settings;
    const NavTileGrid& grid;
    dtTileCacheCompressor& compressor;
    BuildContext context;
    CellLimits cells;
    const std::vector<unsigned char>& areas;  ///< The library's area of each triangle of the geometry.
    std::vector<int> indices;                 ///< Scratch: the corners of the current tile's triangles.
    std::vector<unsigned char> tileAreas;
};

}  // namespace

NavTileGrid NavTileGrid::For(const NavMeshSettings& settings, const Bounds& extent) {
    NavTileGrid grid;
    grid.Origin = extent.Min;
    grid.TileLength = settings.TileSize * settings.CellSize;
    // At least one tile, so that geometry without any width still has a grid. 100 metres in tiles
    // of 12.8 make 7.8, so 8 tiles.
    grid.TilesWide = std::max(1, static_cast<int>(std::ceil(extent.Size().x / grid.TileLength)));
    grid.TilesDeep = std::max(1, static_cast<int>(std::ceil(extent.Size().z / grid.TileLength)));
    // The agent's radius in cells, which erosion needs, and three more: 0.4 / 0.2 gives 2 + 3 = 5.
    grid.BorderCells = static_cast<int>(std::ceil(settings.AgentRadius / settings.CellSize)) + 3;
    return grid;
}

std::vector<NavLayerBlob> BuildNavLayers(const NavGeometry& geometry, const NavMeshSettings& settings,
                                         const NavTileGrid& grid, dtTileCacheCompressor& compressor) {
    const std::vector<std::vector<int>> tiles =
        TrianglesByTile(geometry, grid, static_cast<float>(grid.BorderCells) * settings.CellSize);
    const std::vector<unsigned char> areas = LibraryAreas(geometry, settings.MaxSlope);
    // Tiles are voxelised independently, so workers take them one at a time; each tile's layers are kept in its own
    // slot and joined in tile order, so the mesh is the same however many workers there are.
    std::vector<std::vector<NavLayerBlob>> perTile(tiles.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        TileBuilder builder(geometry, settings, grid, compressor, areas);
        // The increment is atomic, so no two workers get the same tile, and one that finishes
        // early takes the next.
        for (std::size_t tile = next++; tile < tiles.size(); tile = next++) {
            // Undoes the z * TilesWide + x of TrianglesByTile: in a grid 8 wide, tile 19 is x = 3,
            // z = 2.
            const int x = static_cast<int>(tile % static_cast<std::size_t>(grid.TilesWide));
            const int z = static_cast<int>(tile / static_cast<std::size_t>(grid.TilesWide));
            builder.Build(x, z, tiles[tile], perTile[tile]);
        }
    };
    // hardware_concurrency may return 0, so one worker is the least. With 16 threads and 3 tiles
    // there are 3: the caller and two helpers.
    const std::size_t workers = std::max<std::size_t>(
        1, std::min<std::size_t>({std::thread::hardware_concurrency(), MaxBuildWorkers, tiles.size()}));
    std::vector<std::future<void>> helpers;
    for (std::size_t i = 1; i < workers; ++i) helpers.push_back(std::async(std::launch::async, work));
    // If this throws, the futures from std::async wait for their threads as they are destroyed, so
    // the locals that the helpers refer to live long enough.
    work();
    for (std::future<void>& helper : helpers) helper.get();  // rethrows a helper's failure
    std::vector<NavLayerBlob> layers;
    for (std::vector<NavLayerBlob>& blobs : perTile) {
        for (NavLayerBlob& blob : blobs) layers.push_back(std::move(blob));
    }
    return layers;
}

}  // namespace Engine
