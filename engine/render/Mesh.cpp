/*
 * Builds simple shapes, merges meshes, derives normals and copies the result into OpenGL buffers.
 * Edits touch only the arrays in main memory; MarkChanged then refreshes bounds and validity,
 * raises the version and sets the changed flag. Nothing reaches the graphics card until Gpu is
 * called, which uploads when that flag is set or the vertex array is no longer live. The shape
 * builders and Append call MarkChanged themselves, but RecalculateNormals leaves that to its
 * caller.
 */
#include "engine/render/Mesh.h"

#include "engine/render/backend/GpuMesh.h"

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Adding 0.5 before the cast truncates rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    // Clamping first keeps the result within 0..255.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

// Each optional array may be shorter than Positions; a vertex past its end takes the default.
// Without a bone weight, a vertex hangs wholly on bone 0.
GpuVertex VertexAt(const Mesh& mesh, std::size_t i) {
    GpuVertex vertex{};
    const Vec3 p = mesh.Positions[i];
    const Vec3 n = i < mesh.Normals.size() ? mesh.Normals[i] : Axis::Up;
    const Vec2 uv = i < mesh.Uvs.size() ? mesh.Uvs[i] : Vec2(0);
    const Color c = i < mesh.Colors.size() ? mesh.Colors[i] : Colors::White;
    const BoneWeight w = i < mesh.BoneWeights.size() ? mesh.BoneWeights[i] : BoneWeight{};
    vertex = {{p.x, p.y, p.z},
              {n.x, n.y, n.z},
              {uv.x, uv.y},
              {ToByte(c.R), ToByte(c.G), ToByte(c.B), ToByte(c.A)},
              {w.Bones[0], w.Bones[1], w.Bones[2], w.Bones[3]},
              {w.Weights[0], w.Weights[1], w.Weights[2], w.Weights[3]}};
    return vertex;
}

// The pointers are recorded in the bound vertex array and refer to the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound before this call. The attribute numbers and types have to
// agree with the shaders' inputs.
void DescribeVertex() {
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    for (GLuint attribute = 0; attribute < 6; ++attribute) glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, Position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, Normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, Uv)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, Color)));
    // Bone numbers are not normalised, so 3 reaches the shader as 3.0; the colour bytes above are,
    // so 255 arrives as 1.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(offsetof(GpuVertex, Bones)));
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, Weights)));
}

}  // namespace

Mesh::GpuData::~GpuData() {
    // The array's state answers for both buffers too, since Upload takes all three names together.
    if (!Array.IsLive()) return;
    glDeleteVertexArrays(1, &Array.Id);
    glDeleteBuffers(1, &Vertices.Id);
    glDeleteBuffers(1, &Elements.Id);
}

Mesh::Mesh() = default;

// The graphics card's copy is not carried over: the new mesh starts at version 0 and marked as
// changed, so its first Gpu call uploads buffers of its own.
Mesh::Mesh(const Mesh& original)
    : Name(original.Name),
      Positions(original.Positions),
      Normals(original.Normals),
      Uvs(original.Uvs),
      Colors(original.Colors),
      BoneWeights(original.BoneWeights),
      Indices(original.Indices),
      BindPoses(original.BindPoses),
      bounds(original.bounds) {}

Mesh::~Mesh() = default;

void Mesh::RecalculateNormals() {
    Normals.assign(Positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const Vec3 a = Positions[Indices[i]], b = Positions[Indices[i + 1]], c = Positions[Indices[i + 2]];
        // Clockwise winding in a left-handed space: (b - a) x (c - a) points out of the front.
        const Vec3 weighted = Cross(b - a, c - a);
        // The cross product is twice the triangle's area long, so adding it unnormalised gives
        // larger triangles more say at a shared vertex.
        for (int k = 0; k < 3; ++k) Normals[Indices[i + k]] += weighted;
    }
    for (Vec3& normal : Normals) normal = Normalized(normal);
}

void Mesh::MarkChanged() {
    // Starting from empty bounds lets them shrink as well as grow when points have moved.
    bounds = {};
    for (const Vec3& p : Positions) bounds.Include(p);
    const auto count = static_cast<std::uint32_t>(Positions.size());
    // With 4 vertices, index 3 passes and 4 fails; 5 indices fail whatever their values.
    valid = Indices.size() % 3 == 0 && std::ranges::all_of(Indices, [count](std::uint32_t i) { return i < count; });
    changed = true;
    ++version;
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    const auto base = static_cast<std::uint32_t>(Positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: doubling x turns (1,
    // 1, 0) into (0.5, 1, 0) before normalising. It needs a transform that can be inverted.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
    const auto fill = [&](auto& list, std::size_t size, auto value) {
        if (list.size() < size) list.resize(size, value);
    };
    // Short arrays are padded up to the old vertex count first; otherwise the values pushed below
    // would land on earlier vertices.
    fill(Normals, base, Axis::Up);
    fill(Uvs, base, Vec2(0));
    fill(Colors, base, Colors::White);
    for (std::size_t i = 0; i < other.Positions.size(); ++i) {
        Positions.push_back(Vec3(transform * Vec4(other.Positions[i], 1)));
        Normals.push_back(Normalized(normalMatrix * (i < other.Normals.size() ? other.Normals[i] : Axis::Up)));
        Uvs.push_back(i < other.Uvs.size() ? other.Uvs[i] : Vec2(0));
        Colors.push_back((i < other.Colors.size() ? other.Colors[i] : Colors::White) * tint);
    }
    // The appended indices shift past the vertices already here: with 8 of them, index 2 becomes
    // 10.
    for (std::uint32_t index : other.Indices) Indices.push_back(base + index);
    MarkChanged();
}

namespace {

/// Adds a face with corners in clockwise order as seen from the front.
void AddFace(Mesh& mesh, const std::array<Vec3, 4>& corners, Vec3 normal, Color color) {
    const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
    static constexpr std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    for (int i = 0; i < 4; ++i) {
        mesh.Positions.push_back(corners[i]);
        mesh.Normals.push_back(normal);
        mesh.Uvs.push_back(uvs[i]);
        mesh.Colors.push_back(color);
    }
    // Both triangles share the diagonal from corner 0 to corner 2. Each face has four vertices of
    // its own, so a box has 24 and its edges stay hard.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.Indices.push_back(base + i);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(Vec3 size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = "Box";
    const Vec3 h = size / 2.0f;
    // Each face: bottom left, top left, top right, bottom right as seen from outside.
    AddFace(*mesh, {Vec3(-h.x, -h.y, -h.z), Vec3(-h.x, h.y, -h.z), Vec3(h.x, h.y, -h.z), Vec3(h.x, -h.y, -h.z)},
            Axis::Back, color);
    AddFace(*mesh, {Vec3(h.x, -h.y, h.z), Vec3(h.x, h.y, h.z), Vec3(-h.x, h.y, h.z), Vec3(-h.x, -h.y, h.z)},
            Axis::Forward, color);
    AddFace(*mesh, {Vec3(-h.x, -h.y, h.z), Vec3(-h.x, h.y, h.z), Vec3(-h.x, h.y, -h.z), Vec3(-h.x, -h.y, -h.z)},
            Axis::Left, color);
    AddFace(*mesh, {Vec3(h.x, -h.y, -h.z), Vec3(h.x, h.y, -h.z), Vec3(h.x, h.y, h.z), Vec3(h.x, -h.y, h.z)},
            Axis::Right, color);
    AddFace(*mesh, {Vec3(-h.x, h.y, -h.z), Vec3(-h.x, h.y, h.z), Vec3(h.x, h.y, h.z), Vec3(h.x, h.y, -h.z)}, Axis::Up,
            color);
    AddFace(*mesh, {Vec3(-h.x, -h.y, h.z), Vec3(-h.x, -h.y, -h.z), Vec3(h.x, -h.y, -h.z), Vec3(h.x, -h.y, h.z)},
            Axis::Down, color);
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(Vec2 size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = "Quad";
    const Vec2 h = size / 2.0f;
    AddFace(*mesh, {Vec3(-h.x, -h.y, 0), Vec3(-h.x, h.y, 0), Vec3(h.x, h.y, 0), Vec3(h.x, -h.y, 0)}, Axis::Back, color);
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(Vec2 size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = "Plane";
    const Vec2 h = size / 2.0f;
    AddFace(*mesh, {Vec3(-h.x, 0, -h.y), Vec3(-h.x, 0, h.y), Vec3(h.x, 0, h.y), Vec3(h.x, 0, -h.y)}, Axis::Up, color);
    mesh->MarkChanged();
    return mesh;
}

Mesh::GpuData& Mesh::Gpu(bool dynamic) const {
    if (!gpu || !gpu->Array.IsLive()) {
        gpu = std::make_unique<GpuData>();
        // New buffers start out empty, so an upload is due even when the arrays have not changed.
        changed = true;
    }
    if (changed) Upload(dynamic);
    return *gpu;
}

void Mesh::Upload(bool dynamic) const {
    if (!gpu->Array.IsLive()) {
        GLuint names[2];
        glGenVertexArrays(1, names);
        gpu->Array.Take(names[0]);
        glGenBuffers(2, names);
        gpu->Vertices.Take(names[0]);
        gpu->Elements.Take(names[1]);
        glBindVertexArray(gpu->Array.Id);
        glBindBuffer(GL_ARRAY_BUFFER, gpu->Vertices.Id);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->Elements.Id);
        DescribeVertex();
    } else {
        glBindVertexArray(gpu->Array.Id);
        // The element buffer needs no bind here: the vertex array remembers it from the first
        // upload. The GL_ARRAY_BUFFER binding is not part of that state.
        glBindBuffer(GL_ARRAY_BUFFER, gpu->Vertices.Id);
    }
    std::vector<GpuVertex>& vertices = gpu->Staging;
    vertices.resize(Positions.size());
    for (std::size_t i = 0; i < Positions.size(); ++i) vertices[i] = VertexAt(*this, i);
    const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Indices.size() * sizeof(std::uint32_t)),
                 Indices.data(), usage);
    // Swapping with an empty vector releases the memory, which clear would keep. A dynamic upload
    // holds on to it for the next one.
    if (!dynamic) std::vector<GpuVertex>().swap(vertices);
    gpu->IndexCount = static_cast<GLsizei>(Indices.size());
    // Unbinding keeps later element buffer binds from altering this mesh's vertex array.
    glBindVertexArray(0);
    changed = false;
}

}  // namespace Engine
