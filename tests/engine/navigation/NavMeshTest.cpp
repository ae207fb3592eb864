#include <chrono>

#include <gmock/gmock.h>

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshDetail.h"
#include "tests/engine/navigation/Grounds.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(NavMesh, BuildsTilesThatCoverTheFloorAndKeepTheAreaNames) {
    const std::unique_ptr<NavMesh> mesh = NavMesh::Build(Grounds::FloorWithPond());
    // 20 m with tiles of 64 cells of 0.2 m: two tiles each way, one layer each.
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

TEST(NavMesh, AMeshWithoutItsBuiltTilesLoadsByBuildingThemFromItsLayers) {
    // That is how a mesh is saved while obstacles carve it, so that their holes are not saved with it.
    const std::unique_ptr<NavMesh> built = NavMesh::Build(Grounds::WalledFloor());
    built->Internals().AddBox({0, 0, 5}, {1, 1, 1}, 0);
    built->Internals().RebuildTiles(4);
    const std::unique_ptr<NavMesh> loaded = NavMesh::Load(built->Save());
    EXPECT_EQ(loaded->PolygonCount(), NavMesh::Build(Grounds::WalledFloor())->PolygonCount());
}

TEST(NavMesh, DamagedBytesAreRefusedWithAReason) {
    const std::vector<std::byte> good = NavMesh::Build(Grounds::WalledFloor())->Save();
    const auto cutAt = [&](std::size_t size) { return std::vector<std::byte>(good.begin(), good.begin() + size); };
    std::vector<std::byte> longer = good;
    longer.push_back(std::byte{0});
    for (const std::vector<std::byte>& bytes :
         {std::vector<std::byte>(), cutAt(3), cutAt(16), cutAt(good.size() / 2), cutAt(good.size() - 1), longer}) {
        EXPECT_THROW(NavMesh::Load(bytes), std::runtime_error) << bytes.size() << " bytes";
    }
    // A damaged byte anywhere, in the header, the settings or the packed tiles.
    for (std::size_t at = 0; at < good.size(); at += at < 64 ? 5 : 97) {
        std::vector<std::byte> bytes = good;
        bytes[at] ^= std::byte{0x5a};
        EXPECT_THROW(NavMesh::Load(bytes), std::runtime_error) << "damage at " << at;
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

/// A 200 m square of streets between 20 m blocks: 256 tiles.
NavGeometry CityBlock() {
    NavGeometry geometry;
    geometry.AddFloor({{0, 0}, {200, 200}}, 0);
    for (float x = 5; x < 200; x += 30) {
        for (float z = 5; z < 200; z += 30) geometry.AddBox({{x, 0, z}, {x + 20, 15, z + 20}});
    }
    return geometry;
}

TEST(NavMesh, ACityBlockOfStreetsBuildsQuickly) {
    const NavGeometry geometry = CityBlock();
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<NavMesh> mesh = NavMesh::Build(geometry);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("SecondsPerTile", std::to_string(seconds / mesh->TileCount()));
    EXPECT_LT(seconds / mesh->TileCount(), 0.25);
}

TEST(NavMesh, TilesCutSideBySideComeOutTheSameOnEveryBuild) {
    // The tiles are cut on several threads; the layers must still be joined in tile order, whoever finished first.
    const NavGeometry geometry = CityBlock();
    const std::vector<std::byte> first = NavMesh::Build(geometry)->Save();
    for (int build = 0; build < 3; ++build) EXPECT_EQ(NavMesh::Build(geometry)->Save(), first) << "build " << build;
}

}  // namespace
}  // namespace Engine
