#include <chrono>

#include <gmock/gmock.h>

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "tests/engine/navigation/Grounds.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(NavMesh, BuildsTilesThatCoverTheFloorAndKeepTheAreaNames) {
    const std::unique_ptr<NavMesh> mesh = NavMesh::Build(Grounds::FloorWithPond());
    // 20 m with tiles of 48 cells of 0.3 m: two tiles each way, one layer each.
    EXPECT_EQ(mesh->TileCount(), 4);
    EXPECT_GT(mesh->PolygonCount(), 0);
    EXPECT_THAT(mesh->AreaNames(), ElementsAre("Walkable", "Water"));
}

TEST(NavMesh, SavedBytesLoadIntoTheSameMesh) {
    const std::unique_ptr<NavMesh> built = NavMesh::Build(Grounds::WalledFloor());
    const std::vector<std::byte> bytes = built->Save();
    const std::unique_ptr<NavMesh> loaded = NavMesh::Load(bytes);
    EXPECT_EQ(loaded->TileCount(), built->TileCount());
    EXPECT_EQ(loaded->PolygonCount(), built->PolygonCount());
    EXPECT_EQ(loaded->Settings().AgentRadius, built->Settings().AgentRadius);
    EXPECT_EQ(loaded->Save(), bytes);
}

TEST(NavMesh, DamagedBytesAreRefusedWithAReason) {
    const std::vector<std::byte> good = NavMesh::Build(Grounds::WalledFloor())->Save();
    const auto cutAt = [&](std::size_t size) { return std::vector<std::byte>(good.begin(), good.begin() + size); };
    const auto flipped = [&](std::size_t at) {
        std::vector<std::byte> bytes = good;
        bytes[at] = ~bytes[at];
        return bytes;
    };
    std::vector<std::byte> longer = good;
    longer.push_back(std::byte{0});
    const std::vector<std::vector<std::byte>> damaged = {
        {},          cutAt(3), cutAt(40), cutAt(good.size() / 2), cutAt(good.size() - 1), longer,
        flipped(0),   // the mark
        flipped(4),   // the version
        flipped(11),  // the sign and exponent of the cell size
        flipped(71),  // the count of area names
    };
    for (const std::vector<std::byte>& bytes : damaged) {
        EXPECT_THROW(NavMesh::Load(bytes), std::runtime_error) << bytes.size() << " bytes";
    }
}

TEST(NavMesh, ScrambledLayerBytesNeverCrashTheLoad) {
    // Past the header the bytes are packed cells; some damage there is only visible as odd ground, but none may read
    // or write out of bounds (the sanitizer build checks that).
    const std::vector<std::byte> good = NavMesh::Build(Grounds::WalledFloor())->Save();
    for (std::size_t at = good.size() / 3; at < good.size(); at += 97) {
        std::vector<std::byte> bytes = good;
        bytes[at] ^= std::byte{0x5a};
        try {
            NavMesh::Load(bytes);
        } catch (const std::runtime_error&) {
        }
    }
}

TEST(NavMesh, UnusableInputIsRefused) {
    EXPECT_THROW(NavMesh::Build(NavGeometry()), std::invalid_argument);
    for (NavMeshSettings settings : {NavMeshSettings{.CellSize = 0}, NavMeshSettings{.AgentHeight = -1},
                                     NavMeshSettings{.TileSize = 4}, NavMeshSettings{.TileSize = 300}}) {
        EXPECT_THROW(NavMesh::Build(Grounds::Floor(), settings), std::invalid_argument);
    }
    NavGeometry geometry;
    EXPECT_THROW(geometry.AddTriangle({}, {1, 0, 0}, {0, 0, 1}, 3), std::out_of_range);
}

TEST(NavMesh, ACityBlockOfStreetsBuildsQuickly) {
    // 200 m square of streets between 20 m blocks: 196 tiles.
    NavGeometry geometry;
    geometry.AddFloor({{0, 0}, {200, 200}}, 0);
    for (float x = 5; x < 200; x += 30) {
        for (float z = 5; z < 200; z += 30) geometry.AddBox({{x, 0, z}, {x + 20, 15, z + 20}});
    }
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<NavMesh> mesh = NavMesh::Build(geometry);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("SecondsPerTile", std::to_string(seconds / mesh->TileCount()));
    EXPECT_LT(seconds / mesh->TileCount(), 0.25);
}

}  // namespace
}  // namespace Engine
