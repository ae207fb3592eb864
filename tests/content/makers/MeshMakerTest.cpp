/*
 * Builds meshes through the maker and judges the finished triangles, texture coordinates and
 * indices instead of the calls that made them. The first test walks a table of build functions,
 * runs each on a fresh maker under two transforms and hands the result to one shared check. The
 * second keeps a single maker for two boxes, so it relies on Finish handing over the first box and
 * leaving nothing of it behind for the second.
 */
#include <functional>

#include <gmock/gmock.h>

#include "content/makers/MeshMaker.h"

namespace Content::Makers {
namespace {

/// Every triangle must face the way its normals say, or the renderer culls the wrong side; and none may be without
/// area, since a rasteriser pays for it all the same.
void ExpectFacesOutwards(const Engine::Mesh& mesh, const std::string& what) {
    // A mesh with no triangles would leave both counts at zero and pass, so it is stopped here.
    ASSERT_GT(mesh.TriangleCount(), 0) << what;
    int wrong = 0, empty = 0;
    for (std::size_t t = 0; t < mesh.Indices.size(); t += 3) {
        const Vec3 a = mesh.Positions[mesh.Indices[t]], b = mesh.Positions[mesh.Indices[t + 1]],
                   c = mesh.Positions[mesh.Indices[t + 2]];
        // The cross product points to the side from which a, b, c run anticlockwise, and its
        // length is twice the area. A squared length below 1e-10 thus means an area below
        // 0.000005.
        const Vec3 face = Cross(b - a, c - a);
        if (LengthSquared(face) < 1e-10f) {
            ++empty;
            continue;
        }
        // The sum is left unnormalised because only the sign of the dot product is read.
        const Vec3 normal =
            mesh.Normals[mesh.Indices[t]] + mesh.Normals[mesh.Indices[t + 1]] + mesh.Normals[mesh.Indices[t + 2]];
        // A comparison adds 0 or 1, and a face at right angles to its normals counts as wrong too.
        wrong += Dot(face, normal) <= 0;
    }
    EXPECT_EQ(wrong, 0) << what << ": triangles wound against their normals";
    EXPECT_EQ(empty, 0) << what << ": triangles without area";
}

TEST(MeshMaker, EverySolidFacesOutwardsAlsoWhenCarriedAndTurned) {
    const std::vector<Ring> vase{{0.3f, 0}, {0.5f, 0.4f}, {0.2f, 1}, {0, 1.2f}};
    const Vec2 hexagon[] = {{1, 0}, {0.5f, 0.87f}, {-0.5f, 0.87f}, {-1, 0}, {-0.5f, -0.87f}, {0.5f, -0.87f}};
    const std::vector<std::pair<std::string, std::function<void(MeshMaker&)>>> solids{
        {"box",
         [](MeshMaker& m) {
             m.Box({{0, 0, 0}, {2, 3, 4}}, Colors::White, {}, true);
         }},
        {"bevelled box",
         [](MeshMaker& m) {
             m.BevelBox({{0, 0, 0}, {2, 3, 4}}, 0.2f, Colors::White);
         }},
        {"lathe",
         [&](MeshMaker& m) {
             m.Lathe({1, 0, 1}, vase, 8, Colors::White);
         }},
        {"extrusion", [&](MeshMaker& m) { m.Extrude(hexagon, 0, 2, Colors::White); }},
        {"roof along x",
         [](MeshMaker& m) {
             m.GableRoof({{0, 0}, {8, 5}}, 6, 2, true, 0.3f, Colors::Red, Colors::White);
         }},
        {"roof along z",
         [](MeshMaker& m) {
             m.GableRoof({{0, 0}, {8, 5}}, 6, 2, false, 0.3f, Colors::Red, Colors::White);
         }},
        {"blob",
         [](MeshMaker& m) {
             m.Blob({0, 3, 0}, 2, 3, Colors::Green);
         }},
    };
    for (const auto& [name, make] : solids) {
        // The second transform turns a point by 0.7 radians about y first and moves it afterwards;
        // normals left unturned would show up here.
        for (const Mat4& carry : {Mat4(1), glm::rotate(glm::translate(Mat4(1), Vec3(5, 1, -3)), 0.7f, Vec3(0, 1, 0))}) {
            MeshMaker maker;
            maker.Transform = carry;
            make(maker);
            ExpectFacesOutwards(*maker.Finish(name), name);
        }
    }
}

TEST(MeshMaker, FacesTakeTheirTextureInMetresAndAppendAfterEachOther) {
    MeshMaker maker;
    maker.Box({{0, 0, 0}, {6, 9, 3}}, Colors::White, {{3, 3}});
    auto mesh = maker.Finish("facade");
    float highest = 0;
    for (Vec2 uv : mesh->Uvs) highest = std::max(highest, uv.y);
    EXPECT_FLOAT_EQ(highest, 3);  // Three storeys of 3 m up the side.

    maker.Box({{0, 0, 0}, {1, 1, 1}}, Colors::Red);
    const int before = mesh->VertexCount();
    maker.MoveInto(*mesh);
    // Both boxes have the same number of vertices whatever their size, hence exactly double.
    EXPECT_EQ(mesh->VertexCount(), before * 2);
    EXPECT_TRUE(maker.IsEmpty());
    // The second box's indices point past the first one's vertices, up to the last.
    EXPECT_EQ(*std::ranges::max_element(mesh->Indices), static_cast<std::uint32_t>(mesh->VertexCount() - 1));
    // With equal index counts, the middle index is the first one of the second box.
    EXPECT_GE(mesh->Indices[mesh->Indices.size() / 2], static_cast<std::uint32_t>(before));
}

}  // namespace
}  // namespace Content::Makers
