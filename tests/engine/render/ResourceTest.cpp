/*
 * Checks the data that drawing relies on: PNG files and texture pixels, mesh geometry, visibility
 * tests against a frustum, and quality levels. Each test builds its own small input with values
 * that can be worked out by hand, and none depends on another having run. Only the PNG tests go to
 * the file system.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

TEST(Png, ARoundTripKeepsPixelsAndTheBottomRowAtTheBottom) {
    // Red at the bottom left, blue at the top right, half-transparent green elsewhere.
    std::vector<std::uint8_t> rgba;
    // Rows run from the bottom up, so y = 0 is written first. Two by three pixels with different
    // corners reveal a flipped, mirrored or transposed picture.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            const bool bottomLeft = x == 0 && y == 0, topRight = x == 1 && y == 2;
            const std::uint8_t pixel[4] = {
                std::uint8_t(bottomLeft ? 255 : 0), std::uint8_t(bottomLeft || topRight ? 0 : 200),
                std::uint8_t(topRight ? 255 : 0), std::uint8_t(bottomLeft || topRight ? 255 : 128)};
            rgba.insert(rgba.end(), pixel, pixel + 4);
        }
    }
    const auto path = std::filesystem::temp_directory_path() / "merrovan-round-trip.png";
    WritePng(path, 2, 3, rgba);
    const auto loaded = Texture::LoadPng(path);
    // The pixels are in memory by now, so the file can go before the checks.
    std::filesystem::remove(path);

    EXPECT_EQ(loaded->Width(), 2);
    EXPECT_EQ(loaded->Height(), 3);
    // Byte equality also covers the half-transparent pixels: their green must come back as 200,
    // not scaled by the alpha of 128.
    EXPECT_EQ(loaded->Pixels(), rgba);
    EXPECT_EQ(loaded->PixelAt(0, 0), Colors::Red.WithAlpha(1));
}

TEST(Png, AMissingFileIsAnErrorThatNamesIt) {
    try {
        Texture::LoadPng("/nonexistent/picture.png");
        // FAIL records the failure and returns from the test; it throws nothing that the handler
        // below would catch.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("/nonexistent/picture.png"));
    }
}

TEST(Texture, RefusesPixelsThatDoNotFitItsSize) {
    // Two by two pixels of four bytes need 16, so 15 is one short. A width of zero is refused even
    // though its empty data would match.
    EXPECT_THROW(Texture::FromPixels(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
    EXPECT_THROW(Texture::FromPixels(0, 2, {}), std::invalid_argument);
    auto texture = Texture::FromPixels(2, 2, std::vector<std::uint8_t>(16));
    const std::uint8_t block[4] = {1, 2, 3, 4};
    // Columns are 0 and 1, so a block starting at x = 2 lies outside although it is only one pixel
    // wide.
    EXPECT_THROW(texture->UpdateRegion(2, 0, 1, 1, block), std::out_of_range);
    texture->UpdateRegion(1, 1, 1, 1, block);
    // Pixel (1, 1) is number 1 * 2 + 1 = 3, and at four bytes each it starts at byte 12.
    EXPECT_EQ(texture->Pixels()[12], 1);
}

TEST(Mesh, ABoxHasOutwardNormalsThatRecalculatingKeeps) {
    const auto box = Mesh::Box({2, 4, 6});
    EXPECT_EQ(box->TriangleCount(), 12);
    // The size gives full extents around the origin, so {2, 4, 6} reaches 1, 2 and 3 each way.
    EXPECT_EQ(box->LocalBounds().Min, Vec3(-1, -2, -3));
    EXPECT_EQ(box->LocalBounds().Max, Vec3(1, 2, 3));
    // A copy, because recalculating overwrites the mesh's own normals.
    const std::vector<Vec3> authored = box->Normals;
    for (std::size_t i = 0; i < box->Positions.size(); ++i) {
        // Each face's normal points away from the centre.
        EXPECT_GT(Dot(authored[i], box->Positions[i]), 0);
    }
    box->RecalculateNormals();
    for (std::size_t i = 0; i < authored.size(); ++i) EXPECT_LT(Distance(box->Normals[i], authored[i]), 1e-5f);
}

TEST(Mesh, AppendingCarriesPositionsAndNormalsIntoItsSpace) {
    Mesh merged;
    merged.Append(*Mesh::Plane({2, 2}), Mat4(1));
    // The right-hand factor applies first: the plane turns about the origin and then moves. In the
    // other order the shift along x would itself be turned into y.
    const Mat4 turned = glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::mat4_cast(AngleAxis(90, Axis::Forward));
    merged.Append(*Mesh::Plane({2, 2}, Colors::Red), turned, Colors::Green);

    EXPECT_EQ(merged.TriangleCount(), 4);
    // The first plane fills indices 0 to 5 and vertices 0 to 3, so the second plane's indices must
    // be raised by 4.
    EXPECT_EQ(merged.Indices[6], 4u);
    EXPECT_LT(Distance(merged.Normals[4], Axis::Left), 1e-5f);  // Rolling the up-facing plane by 90 degrees.
    EXPECT_NEAR(merged.LocalBounds().Max.x, 10, 1e-4f);         // Standing on edge, the second plane has no width.
    // The tint multiplies channel by channel: 1 * 0, 0 * 1 and 0 * 0 leave black, with alpha still
    // 1.
    EXPECT_EQ(merged.Colors[4], (Color{0, 0, 0, 1}));           // Red tinted green.
    EXPECT_EQ(merged.Colors[0], Colors::White);
}

TEST(Frustum, TellsBoxesInsideTouchingAndOutside) {
    // A cube of side 2 around the origin, as an orthographic projection would give.
    const Frustum frustum = Frustum::FromMatrix(glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f));
    EXPECT_TRUE(frustum.Intersects(Bounds::Around({0, 0, 0}, Vec3(0.1f))));
    EXPECT_TRUE(frustum.Intersects(Bounds::Around({1.05f, 0, 0}, Vec3(0.1f))));  // Touches the right side.
    // Even reaching 0.1 to each side, this box begins at 1.1, past the side at 1.
    EXPECT_FALSE(frustum.Intersects(Bounds::Around({1.2f, 0, 0}, Vec3(0.1f))));
    // A default-made Bounds must count as outside, even for a frustum around the origin.
    EXPECT_FALSE(frustum.Intersects(Bounds{}));
    EXPECT_TRUE(frustum.Contains({0.99f, -0.99f, 0.5f}));
    EXPECT_FALSE(frustum.Contains({0, 0, 1.5f}));
}

TEST(Quality, LevelsSixToNineSpendMoreOnShadowsDistancesAndResolution) {
    EXPECT_FALSE(Quality::Preset(6).Shadows);
    // Starts at 7 because each level is compared with the one below. Distances must grow strictly,
    // while the resolution may stay equal.
    for (int level = 7; level <= 9; ++level) {
        const QualityPreset& lower = Quality::Preset(level - 1);
        const QualityPreset& preset = Quality::Preset(level);
        EXPECT_TRUE(preset.Shadows);
        EXPECT_GT(preset.ShadowDistance, lower.ShadowDistance);
        EXPECT_GT(preset.SmallObjectDistance, lower.SmallObjectDistance);
        EXPECT_GE(preset.ResolutionScale, lower.ResolutionScale);
    }
    // Levels out of range are clamped to the nearest end, 0 or 9, and do not fail.
    EXPECT_EQ(Quality::Preset(-3).Index, 0);
    EXPECT_EQ(Quality::Preset(42).Index, 9);
}

}  // namespace
}  // namespace Engine
