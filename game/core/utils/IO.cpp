/*
 * Wraps file work so that callers get a plain result instead of handling error codes. File
 * contents go through the engine's file layer, while deleting, copying and renaming use the
 * standard filesystem calls and pass their error code to one shared helper that logs it.
 */
#include "game/core/utils/IO.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Game::IO {

namespace fs = std::filesystem;

namespace {

// Answers true on success, so CopyFile can return it directly; the other callers use it just for
// the log.
bool Reported(const std::error_code& failure, std::string_view action, const std::string& path) {
    if (failure) Engine::Log::Error("Cannot {} {}: {}", action, path, failure.message());
    return !failure;
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::string& path) {
    // A missing path or a directory answers nullopt without a read.
    if (!FileExists(path)) return std::nullopt;
    return Engine::Files::ReadAll(path);
}

bool WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    return Engine::Files::WriteAll(path, text);
}

bool WriteBinaryFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    // The view carries its length, so zero bytes inside the data do not end it.
    return Engine::Files::WriteAll(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool DeleteFile(const std::string& path) {
    std::error_code failure;
    const bool existed = fs::is_regular_file(path, failure);
    // The comma runs the removal first and then hands over the code it filled. The method's answer
    // tells whether the file was there, even when removing it failed.
    if (existed) Reported((fs::remove(path, failure), failure), "delete", path);
    return existed;
}

void DeleteDir(const std::string& path) {
    std::error_code failure;
    // A path that does not exist is no error here, so nothing is logged for it.
    fs::remove_all(path, failure);
    Reported(failure, "delete", path);
}

void CopyDirs(const std::string& source, const std::string& destination) {
    std::error_code failure;
    // The copy itself would make just the last folder level, so missing parents are created first.
    // Files already in the destination stay unless the source has one at the same place.
    fs::create_directories(destination, failure);
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::overwrite_existing, failure);
    Reported(failure, "copy", source);
}

void RenameFile(const std::string& path, const std::string& newName) {
    std::error_code failure;
    // Only the last part of the path changes: "a/b.txt" with the new name "c.txt" becomes
    // "a/c.txt".
    fs::rename(path, fs::path(path).parent_path().generic_string() + "/" + newName, failure);
    Reported(failure, "rename", path);
}

bool CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
    if (!FileExists(source) || (!overwrite && fs::exists(destination))) return false;
    std::error_code failure;
    // The overwrite option can be fixed because an existing destination without permission to
    // overwrite has already returned false.
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, failure);
    return Reported(failure, "copy", source);
}

std::string ConvertFileSeparators(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

bool FileExists(const std::string& path) {
    std::error_code failure;
    return fs::is_regular_file(path, failure);
}

std::string GetFileName(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string GetFileNameWithoutExtension(const std::string& path) {
    // Only the last extension is cut: "a/b.tar.gz" gives "b.tar", and GetExtension gives ".gz"
    // with its dot.
    return fs::path(path).stem().string();
}

std::string GetExtension(const std::string& path) {
    return fs::path(path).extension().string();
}

}  // namespace Game::IO
