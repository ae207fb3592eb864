#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

/// Off-screen drawing for the tests and the gallery. Nothing here opens a window until a picture is asked for, so
/// a stage that never draws runs without any display.
namespace Harness {
using namespace Engine;

/// One frame of the current world as its running cameras and the overlay show it.
class Picture {
public:
    /// Draws now, off-screen, at this size. Throws `Engine::PlatformUnavailable` when no OpenGL ES context can be
    /// had, so that a drawing test fails rather than passes without having drawn.
    static Picture Draw(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Pixels from the bottom left, as pointer positions are; colours as a paint program shows them.
    Color At(int x, int y) const;
    /// x and y in 0..1 from the bottom left.
    Color AtViewport(float x, float y) const;

    /// Throws `std::runtime_error` when the file cannot be written.
    void Save(const std::filesystem::path& path) const;

private:
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Draws the current world's frame at this size into a PNG file.
Picture DrawToPng(const std::filesystem::path& path, int width, int height);

}  // namespace Harness
