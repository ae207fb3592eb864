#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, and the folder where the game keeps what must outlast a run.
namespace Engine::Files {

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);

/// Replaces the file's contents, making its folders as needed. The old contents stay whole until the new ones are
/// complete, so a crash or a full disk never leaves half a file. A failure is logged and answered with false.
bool WriteAll(const std::filesystem::path& path, std::string_view contents);

/// The current world's persistent data folder (`WorldOptions::DataFolder`). Throws when the world has none, rather
/// than let files land in the working directory or at the root.
const std::filesystem::path& PersistentDataFolder();

}  // namespace Engine::Files
