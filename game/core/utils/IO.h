#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Whole-file helpers for developer tools, on absolute paths. Failures are logged and answered, never thrown.
namespace Game::IO {

/// None when the file does not exist or cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);
/// Creates or overwrites the file, with its folders; false when it could not be written.
bool WriteTextFile(const std::filesystem::path& path, std::string_view text);
bool WriteBinaryFile(const std::string& path, std::span<const std::uint8_t> bytes);

/// Whether the file existed.
bool DeleteFile(const std::string& path);
/// A file is deleted; a folder loses its files, then its subfolders, then itself.
void DeleteDir(const std::string& path);
/// Copies a folder tree into `destination`, overwriting files that are there.
void CopyDirs(const std::string& source, const std::string& destination);
inline void CopyAll(const std::string& source, const std::string& destination) {
    CopyDirs(source, destination);
}
/// Moves the file to `newName` in its own folder.
void RenameFile(const std::string& path, const std::string& newName);
/// False when the source is missing, or the destination exists and may not be overwritten.
bool CopyFile(const std::string& source, const std::string& destination, bool overwrite);

/// Every backslash becomes "/".
std::string ConvertFileSeparators(std::string path);
bool FileExists(const std::string& path);
std::string GetFileName(const std::string& path);
std::string GetFileNameWithoutExtension(const std::string& path);
/// With its dot; empty for none.
std::string GetExtension(const std::string& path);

}  // namespace Game::IO
