/*
 * Turns a navigation mesh into one flat run of bytes and back. Save appends each value to a
 * Writer, and Load takes the same values in the same order through a Reader that checks bounds
 * before each read. Nothing but that order describes the layout, so a change to what one side puts
 * needs the same change in what the other takes, and a new version number. Load compares the mark,
 * the version and the checksum before it reads any setting, and hands the parts to the mesh only
 * once all bytes are used up.
 */
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshDetail.h"

namespace Engine {

namespace {

// The saved form: a mark, a version and a checksum of the rest, which is the settings, the extent, the area names,
// the packed tile layers and the mesh tiles built from them. Loading the mesh tiles is much quicker than building them
// anew from the layers, which the tile cache keeps for carving.
constexpr char Mark[4] = {'M', 'N', 'A', 'V'};
constexpr std::uint32_t Version = 1;
// 4 + 4 + 8 = 16 bytes. The checksum fills bytes 8 to 15, and what it covers starts at byte 16.
constexpr std::size_t HeaderSize = sizeof Mark + sizeof Version + sizeof(std::uint64_t);
// These limits bound what Load allocates on the word of a count in the data. This one equals the
// number of areas that the navigation state has room for.
constexpr std::uint32_t MaxAreaNames = 16;
constexpr std::uint32_t MaxNameLength = 256;
// Holds for a mesh tile as well as for a packed layer, since TakeBlobs reads both.
constexpr std::uint32_t MaxLayerBytes = 1 << 20;
constexpr std::uint32_t MaxTiles = 1 << 18;

/// FNV-1a: quick, and any damage to a byte changes it.
std::uint64_t Checksum(std::span<const std::byte> bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // The product wraps at 64 bits. The multiplier is odd, so each step can be undone, and two
    // inputs of equal length that differ in a single byte never share a hash.
    for (std::byte b : bytes) hash = (hash ^ static_cast<std::uint64_t>(b)) * 1099511628211ull;
    return hash;
}

// Values go out as they lie in memory, in the machine's own byte order, so Put suits only plain
// types without pointers.
class Writer {
public:
    template <class T>
    void Put(const T& value) {
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        out.insert(out.end(), bytes, bytes + sizeof value);
    }
    // The 32-bit length goes first, so a name of 5 letters takes 9 bytes.
    void PutBytes(const void* data, std::size_t size) {
        Put(static_cast<std::uint32_t>(size));
        const auto* bytes = static_cast<const std::byte*>(data);
        out.insert(out.end(), bytes, bytes + size);
    }

    std::vector<std::byte> out;
};

// Borrows the bytes it reads: they must outlive the reader and every span that TakeBytes returns.
class Reader {
public:
    explicit Reader(std::span<const std::byte> in) : in(in) {}

    template <class T>
    T Take() {
        T value;
        // Copied rather than cast, because a value may lie at any offset, such as right after a
        // name of 5 letters.
        std::memcpy(&value, Next(sizeof value), sizeof value);
        return value;
    }
    // Checks the count before the caller sizes a container by it; `what` only fills in the
    // message.
    std::uint32_t TakeCount(std::uint32_t most, const char* what) {
        const auto count = Take<std::uint32_t>();
        if (count > most) throw std::runtime_error(fmt::format("The navigation mesh data has too many {}", what));
        return count;
    }
    std::span<const std::byte> TakeBytes(std::uint32_t most, const char* what) {
        const std::uint32_t size = TakeCount(most, what);
        // A view into the input; callers copy what they keep.
        return {Next(size), size};
    }
    bool AtEnd() const { return at == in.size(); }

private:
    const std::byte* Next(std::size_t size) {
        // Compares with what is left instead of adding `size` to `at`, a sum that could wrap. As
        // `at` never passes the end, the subtraction cannot wrap either.
        if (in.size() - at < size) throw std::runtime_error("The navigation mesh data is cut short");
        const std::byte* start = in.data() + at;
        at += size;
        return start;
    }

    std::span<const std::byte> in;
    std::size_t at = 0;
};

// Seven floats and two 32-bit integers, in the order in which TakeSettings reads them.
void PutSettings(Writer& writer, const NavMeshSettings& s) {
    for (float value :
         {s.CellSize, s.CellHeight, s.AgentHeight, s.AgentRadius, s.MaxClimb, s.MaxSlope, s.MaxEdgeError}) {
        writer.Put(value);
    }
    writer.Put(static_cast<std::int32_t>(s.TileSize));
    writer.Put(static_cast<std::int32_t>(s.MaxObstacles));
}

NavMeshSettings TakeSettings(Reader& reader) {
    NavMeshSettings s;
    for (float* value :
         {&s.CellSize, &s.CellHeight, &s.AgentHeight, &s.AgentRadius, &s.MaxClimb, &s.MaxSlope, &s.MaxEdgeError}) {
        *value = reader.Take<float>();
    }
    s.TileSize = reader.Take<std::int32_t>();
    s.MaxObstacles = reader.Take<std::int32_t>();
    // A NaN fails its comparison and so is refused. The last clause adds a border on both sides of
    // a tile: with a radius of 0.5, cells of 0.25 and a tile of 64 cells it is 64 + 2 * (2 + 3) =
    // 74, well within 255.
    const bool sane = s.CellSize > 0.01f && s.CellHeight > 0.01f && s.AgentHeight > 0 && s.AgentRadius >= 0 &&
                      s.AgentHeight < 100 && s.MaxClimb >= 0 && s.MaxClimb < 100 && s.MaxEdgeError > 0 &&
                      s.MaxEdgeError < 100 && s.AgentRadius < 100 * s.CellSize && s.TileSize >= 8 &&
                      s.MaxObstacles > 0 && s.MaxObstacles <= 65535 &&
                      s.TileSize + 2 * (std::ceil(s.AgentRadius / s.CellSize) + 3) <= 255;
    if (!sane) throw std::runtime_error("The navigation mesh data has impossible settings");
    return s;
}

Bounds TakeExtent(Reader& reader) {
    Bounds extent;
    for (float* value : {&extent.Min.x, &extent.Min.y, &extent.Min.z, &extent.Max.x, &extent.Max.y, &extent.Max.z}) {
        *value = reader.Take<float>();
    }
    // An extent may be flat, with a minimum equal to its maximum, but each side must stay under
    // 100000 metres.
    const bool sane = IsFinite(extent.Min) && IsFinite(extent.Max) &&
                      glm::all(glm::lessThanEqual(extent.Min, extent.Max)) &&
                      glm::all(glm::lessThan(extent.Size(), Vec3(100000)));
    if (!sane) throw std::runtime_error("The navigation mesh data has an impossible extent");
    return extent;
}

void PutBlobs(Writer& writer, const std::vector<std::pair<const unsigned char*, int>>& blobs) {
    writer.Put(static_cast<std::uint32_t>(blobs.size()));
    for (const auto& [data, size] : blobs) writer.PutBytes(data, static_cast<std::size_t>(size));
}

std::vector<NavLayerBlob> TakeBlobs(Reader& reader, const char* what) {
    std::vector<NavLayerBlob> blobs(reader.TakeCount(MaxTiles, what));
    for (NavLayerBlob& blob : blobs) {
        const auto data = reader.TakeBytes(MaxLayerBytes, what);
        const auto* first = reinterpret_cast<const unsigned char*>(data.data());
        // The copy gives each blob its own bytes, so the result does not depend on the input
        // staying alive.
        blob.assign(first, first + data.size());
    }
    return blobs;
}

}  // namespace

std::vector<std::byte> NavMesh::Save() const {
    Writer writer;
    writer.Put(Mark);
    writer.Put(Version);
    writer.Put(std::uint64_t(0));  // the checksum, once the rest is written
    PutSettings(writer, detail->Settings);
    // TakeExtent reads these two corners back as six single floats, so a Vec3 must be just x, y
    // and z in that order.
    for (Vec3 corner : {detail->Extent.Min, detail->Extent.Max}) writer.Put(corner);
    writer.Put(static_cast<std::uint32_t>(detail->AreaNames.size()));
    for (const std::string& name : detail->AreaNames) writer.PutBytes(name.data(), name.size());
    PutBlobs(writer, detail->Layers());
    // An empty list is valid: it is saved as a count of 0, and the mesh then builds its tiles from
    // the layers on loading.
    PutBlobs(writer, detail->UncarvedMeshTiles());
    const std::uint64_t checksum = Checksum(std::span(writer.out).subspan(HeaderSize));
    // Lands on the zero written above, at 16 - 8 = byte 8. It has to come last, as the checksum
    // covers everything put after the header.
    std::memcpy(writer.out.data() + HeaderSize - sizeof checksum, &checksum, sizeof checksum);
    // A member is not moved out by a plain return, which would copy the whole buffer.
    return std::move(writer.out);
}

std::unique_ptr<NavMesh> NavMesh::Load(std::span<const std::byte> bytes) {
    Reader reader(bytes);
    // An array object, because Take returns its value and a built-in array cannot be returned.
    const auto mark = reader.Take<std::array<char, 4>>();
    if (std::memcmp(mark.data(), Mark, sizeof Mark) != 0) throw std::runtime_error("This is no navigation mesh data");
    if (reader.Take<std::uint32_t>() != Version)
        throw std::runtime_error("The navigation mesh data has another version");
    // The checksum leaves out the header itself; damage to the mark or the version shows in the
    // comparisons above.
    if (reader.Take<std::uint64_t>() != Checksum(bytes.subspan(HeaderSize))) {
        throw std::runtime_error("The navigation mesh data is damaged");
    }
    const NavMeshSettings settings = TakeSettings(reader);
    const Bounds extent = TakeExtent(reader);
    std::vector<std::string> areaNames(reader.TakeCount(MaxAreaNames, "area names"));
    for (std::string& name : areaNames) {
        const auto text = reader.TakeBytes(MaxNameLength, "letters in an area name");
        name.assign(reinterpret_cast<const char*>(text.data()), text.size());
    }
    if (areaNames.empty()) throw std::runtime_error("The navigation mesh data names no areas");
    std::vector<NavLayerBlob> layers = TakeBlobs(reader, "tile layers");
    std::vector<NavLayerBlob> meshTiles = TakeBlobs(reader, "mesh tiles");
    // Bytes left over mean that writer and reader disagree about the layout, even though the
    // checksum matched.
    if (!reader.AtEnd()) throw std::runtime_error("The navigation mesh data goes on past its end");
    return std::unique_ptr<NavMesh>(new NavMesh(
        std::make_unique<Detail>(settings, std::move(areaNames), extent, std::move(layers), std::move(meshTiles))));
}

}  // namespace Engine
