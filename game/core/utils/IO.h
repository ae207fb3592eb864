#pragma once

#include <filesystem>
#include <string_view>

namespace Game::IO {

/// Writes the text as the whole file; a failure is logged and answered with false.
bool WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace Game::IO
