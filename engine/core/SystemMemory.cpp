/*
 * Multiplies the system's page count by its page size, unless an overriding figure is set; a
 * figure the system cannot give makes the result 0.
 */
#include "engine/core/SystemMemory.h"

#include <cstdint>

#include <unistd.h>

namespace Engine::SystemMemory {
namespace {

std::optional<int>& Overridden() {
    static std::optional<int> megabytes;
    return megabytes;
}

int DeviceMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, as a long may have 32 bits: 1048576 pages of 4096 bytes make
    // 4096 megabytes.
    return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

int Megabytes() {
    return Overridden() ? *Overridden() : DeviceMegabytes();
}

void Override(std::optional<int> megabytes) {
    Overridden() = megabytes;
}

}  // namespace Engine::SystemMemory
