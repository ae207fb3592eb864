#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

enum class TextureFilter { Nearest, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

/// A picture for materials, particles and the overlay, made from pixels in memory (content paints its textures in
/// code), or a target that a camera draws into and that materials can then show.
///
/// Pixels are RGBA, 8 bits a channel, colours not premultiplied, rows from the bottom up.
class Texture {
public:
    std::string Name;
    TextureFilter Filter = TextureFilter::Trilinear;
    TextureWrap Wrap = TextureWrap::Repeat;

    /// `rgba` holds width x height x 4 bytes.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    /// One colour, as a fallback or a tint.
    static std::shared_ptr<Texture> Solid(Color color);
    /// Throws `std::runtime_error` naming the file when it cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& path);
    /// A picture with depth that a camera draws into.
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    Texture(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsRenderTarget() const { return renderTarget; }

    /// Empty for a render target; see `ReadPixels`.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// Replaces the picture; the graphics card's copy follows before the next draw.
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    /// Changes a block of the picture in place, as glyph atlases do. `rgba` holds w x h x 4 bytes.
    void UpdateRegion(int x, int y, int w, int h, const std::uint8_t* rgba);
    Color PixelAt(int x, int y) const;

    /// What a render target holds now, in the same layout as `Pixels`. Needs the graphics context.
    std::vector<std::uint8_t> ReadPixels() const;

    /// For the renderer: the texture's name on the graphics card, uploading first if needed.
    unsigned GpuTexture() const;
    /// For the renderer: a render target's framebuffer.
    unsigned GpuFramebuffer() const;

private:
    struct Gpu;
    Texture();

    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    bool renderTarget = false;
    mutable std::unique_ptr<Gpu> gpu;
    mutable bool changed = true;
    mutable int dirtyTop = 0, dirtyBottom = 0;  ///< Rows to send again when only a region changed; empty when equal.
};

/// Writes RGBA pixels (rows from the bottom up) as a PNG file. Throws `std::runtime_error` when it cannot.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace Engine
