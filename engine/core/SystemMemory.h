#pragma once

#include <optional>

/// How much memory the device has, for the choice of graphics quality.
namespace Engine::SystemMemory {

/// Physical memory in megabytes (2^20 bytes), rounded down.
int Megabytes();

/// Makes `Megabytes` answer this instead of the device, to try small devices; none restores the device's figure.
void Override(std::optional<int> megabytes);

}  // namespace Engine::SystemMemory
