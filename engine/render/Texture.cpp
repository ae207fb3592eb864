/*
 * Keeps pictures in main memory and brings the graphics card's copy up to date when it is asked
 * for. SetPixels and UpdateRegion just record what changed, the whole picture or a range of rows,
 * and GpuTexture sends it and clears the record. Render targets have no pixels in memory: their
 * storage is made on first use and ReadPixels fetches the contents. If the graphics context is
 * replaced, the GPU objects are made again in the new one.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include "engine/render/backend/Gl.h"

// The single definition of stb's image functions in the program.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {

struct Texture::Gpu {
    Gl::Name Picture, Framebuffer, Depth;
    int Width = 0, Height = 0;

    // Names from a closed context are skipped, because the same number may belong to another
    // object in the present one.
    ~Gpu() {
        if (Picture.IsLive()) glDeleteTextures(1, &Picture.Id);
        if (Framebuffer.IsLive()) glDeleteFramebuffers(1, &Framebuffer.Id);
        if (Depth.IsLive()) glDeleteRenderbuffers(1, &Depth.Id);
    }
};

namespace {

std::uint8_t ToByte(float channel) {
    // Adding 0.5 rounds to the nearest value instead of down: 0.5 becomes 128, and 1 stays 255.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

// Swaps rows from the outside in, so an odd height leaves the middle row in place. Flipping twice
// restores the picture.
void Flip(std::vector<std::uint8_t>& rgba, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(rgba.begin() + y * row, rgba.begin() + (y + 1) * row, rgba.begin() + (height - 1 - y) * row);
    }
}

void ApplySampling(TextureFilter filter, TextureWrap wrap, bool mipmapped) {
    const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    const bool nearest = filter == TextureFilter::Nearest;
    // A mipmap filter on a texture without its smaller levels makes it incomplete, and it would
    // not sample properly, so trilinear falls back to plain linear there.
    const GLint minify = nearest                                           ? GL_NEAREST
                         : filter == TextureFilter::Trilinear && mipmapped ? GL_LINEAR_MIPMAP_LINEAR
                                                                           : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

Texture::Texture() = default;
// Defined here, where Gpu is a complete type, as the unique_ptr needs in order to delete it.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->SetPixels(width, height, std::move(rgba));
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(Color color) {
    auto texture = FromPixels(1, 1, {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)});
    texture->Filter = TextureFilter::Nearest;
    return texture;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb expand the picture to RGBA whatever the file holds; the channels value
    // still reports the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data)
        throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", path.string(), stbi_failure_reason()));
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    // PNG files store the top row first, while textures here start from the bottom.
    Flip(rgba, width, height);
    auto texture = FromPixels(width, height, std::move(rgba));
    texture->Name = path.filename().string();
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A render target needs a positive size");
    std::shared_ptr<Texture> texture(new Texture());
    texture->width = width;
    texture->height = height;
    texture->renderTarget = true;
    texture->Wrap = TextureWrap::Clamp;
    texture->Filter = TextureFilter::Bilinear;
    return texture;
}

void Texture::SetPixels(int newWidth, int newHeight, std::vector<std::uint8_t> rgba) {
    // The size is computed in size_t, so large pictures do not overflow int. A 2x3 picture needs
    // exactly 24 bytes.
    if (newWidth <= 0 || newHeight <= 0 || rgba.size() != static_cast<std::size_t>(newWidth) * newHeight * 4) {
        throw std::invalid_argument(
            fmt::format("{} bytes do not make a {}x{} picture", rgba.size(), newWidth, newHeight));
    }
    width = newWidth;
    height = newHeight;
    pixels = std::move(rgba);
    changed = true;
}

void Texture::UpdateRegion(int x, int y, int w, int h, const std::uint8_t* rgba) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height) {
        throw std::out_of_range("The region lies outside the picture");
    }
    for (int row = 0; row < h; ++row) {
        // Source rows are packed w pixels apart, while destination rows are a full picture width
        // apart.
        std::copy_n(rgba + static_cast<std::size_t>(row) * w * 4, w * 4, pixels.begin() + ((y + row) * width + x) * 4);
    }
    // Equal bounds mean that nothing is pending. Otherwise the range grows to cover both blocks:
    // rows 2 to 4 and then 10 to 12 give 2 to 12, and the rows between are sent as well.
    if (dirtyTop == dirtyBottom) {
        dirtyBottom = y;
        dirtyTop = y + h;
    } else {
        dirtyBottom = std::min(dirtyBottom, y);
        dirtyTop = std::max(dirtyTop, y + h);
    }
}

Color Texture::PixelAt(int x, int y) const {
    x = Clamp(x, 0, width - 1);
    y = Clamp(y, 0, height - 1);
    // Coordinates outside the picture were clamped to its edge. A render target has no pixels in
    // memory, so at() throws for it.
    const std::uint8_t* p = &pixels.at((static_cast<std::size_t>(y) * width + x) * 4);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

unsigned Texture::GpuTexture() const {
    // A new Gpu starts with size 0 by 0 and the picture marked as changed, so either kind of
    // texture gets its storage again below. Pixels in memory are sent afresh; what a render target
    // held is lost.
    if (!gpu || !gpu->Picture.IsLive()) {
        gpu = std::make_unique<Gpu>();
        GLuint name = 0;
        glGenTextures(1, &name);
        gpu->Picture.Take(name);
        changed = true;
    }
    glBindTexture(GL_TEXTURE_2D, gpu->Picture.Id);
    if (renderTarget) {
        if (gpu->Width != width || gpu->Height != height) {
            // The null pointer allocates storage without filling it, so the contents are undefined
            // until something is drawn.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            gpu->Width = width;
            gpu->Height = height;
        }
        ApplySampling(Filter, TextureWrap::Clamp, false);
    } else if (changed) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (Filter == TextureFilter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
        // For pictures from memory, sampling is set only with a full upload, so a later change to
        // Filter or Wrap waits for the next SetPixels or a new context.
        ApplySampling(Filter, Wrap, true);
        changed = false;
        dirtyTop = dirtyBottom = 0;
    } else if (dirtyTop != dirtyBottom) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Whole rows are sent even for a narrow block, because they lie contiguous in memory and
        // need no row stride.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyBottom, width, dirtyTop - dirtyBottom, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data() + static_cast<std::size_t>(dirtyBottom) * width * 4);
        // The smaller levels derive from the full picture and would otherwise keep showing the old
        // block.
        if (Filter == TextureFilter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
        dirtyTop = dirtyBottom = 0;
    }
    return gpu->Picture.Id;
}

unsigned Texture::GpuFramebuffer() const {
    if (!renderTarget) throw std::logic_error("Only a render target can be drawn into");
    // This has to come first: it may replace gpu after a context change, and the framebuffer must
    // belong to the new one.
    const GLuint picture = GpuTexture();
    if (!gpu->Framebuffer.IsLive()) {
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        gpu->Framebuffer.Take(name);
        glGenRenderbuffers(1, &name);
        gpu->Depth.Take(name);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu->Depth.Id);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu->Framebuffer.Id);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu->Depth.Id);
    }
    // The framebuffer stays bound on return, also after ReadPixels.
    glBindFramebuffer(GL_FRAMEBUFFER, gpu->Framebuffer.Id);
    return gpu->Framebuffer.Id;
}

std::vector<std::uint8_t> Texture::ReadPixels() const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, GpuFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL returns the bottom row first, which already matches the layout of Pixels.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Flips a copy, since PNG wants the top row first and the caller's pixels must stay as they
    // are.
    std::vector<std::uint8_t> topDown = rgba;
    Flip(topDown, width, height);
    // A bare file name has no parent, and there is then no folder to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), width * 4)) {
        throw std::runtime_error(fmt::format("Cannot write the picture {}", path.string()));
    }
}

}  // namespace Engine
