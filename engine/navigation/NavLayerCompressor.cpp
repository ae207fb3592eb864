#include <algorithm>
#include <cstring>

#include <DetourTileCacheBuilder.h>

#include "engine/navigation/NavMeshDetail.h"

namespace Engine {

namespace {

/// Run-length packing. A control byte below 128 is followed by that many plus one literal bytes; one from 128 up
/// repeats the next byte (control - 126) times.
class RunLengthCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize + bufferSize / MaxLiterals + 2; }

    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        int in = 0, out = 0;
        while (in < bufferSize) {
            const int run = RunAt(buffer, in, bufferSize);
            const int needed = run >= MinRepeat ? 2 : 1 + LiteralsAt(buffer, in, bufferSize);
            if (out + needed > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            if (run >= MinRepeat) {
                compressed[out++] = static_cast<unsigned char>(run + 126);
                compressed[out++] = buffer[in];
                in += run;
            } else {
                const int count = needed - 1;
                compressed[out++] = static_cast<unsigned char>(count - 1);
                std::memcpy(compressed + out, buffer + in, count);
                out += count;
                in += count;
            }
        }
        *compressedSize = out;
        return DT_SUCCESS;
    }

    /// Damaged input fails rather than writing past the buffer; a short result is padded with zeros, which the tile
    /// cache reads as cells without walkable ground or links.
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        int in = 0, out = 0;
        while (in < compressedSize) {
            const int control = compressed[in++];
            if (control >= 128) {
                const int run = control - 126;
                if (in >= compressedSize || out + run > maxBufferSize) return DT_FAILURE | DT_INVALID_PARAM;
                std::memset(buffer + out, compressed[in++], run);
                out += run;
            } else {
                const int count = control + 1;
                if (in + count > compressedSize || out + count > maxBufferSize) return DT_FAILURE | DT_INVALID_PARAM;
                std::memcpy(buffer + out, compressed + in, count);
                in += count;
                out += count;
            }
        }
        std::memset(buffer + out, 0, maxBufferSize - out);
        *bufferSize = out;
        return DT_SUCCESS;
    }

private:
    static constexpr int MinRepeat = 3;
    static constexpr int MaxRepeat = 129;
    static constexpr int MaxLiterals = 128;

    static int RunAt(const unsigned char* buffer, int at, int size) {
        int run = 1;
        while (at + run < size && run < MaxRepeat && buffer[at + run] == buffer[at]) ++run;
        return run;
    }

    /// Literals go on until a run worth repeating begins.
    static int LiteralsAt(const unsigned char* buffer, int at, int size) {
        int count = 0;
        while (at + count < size && count < MaxLiterals && RunAt(buffer, at + count, size) < MinRepeat) ++count;
        return std::max(count, 1);
    }
};

}  // namespace

NavOwned<dtTileCacheCompressor> MakeNavLayerCompressor() {
    return NavOwned<dtTileCacheCompressor>(new RunLengthCompressor());
}

}  // namespace Engine
