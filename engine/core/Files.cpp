/*
 * Reads and writes whole files as bytes, and looks up the current world's data folder. A write
 * fills a temporary file beside the target and then renames it over the target; failed reads and
 * writes are told by the return value.
 */
#include "engine/core/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine::Files {
namespace fs = std::filesystem;

std::optional<std::string> ReadAll(const fs::path& path) {
    std::error_code error;
    // Some systems let a folder be opened as a stream, so anything but a regular file is turned
    // away first.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return std::move(contents).str();
}

namespace {

bool WriteBeside(const fs::path& temporary, std::string_view contents) {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes the buffer, so a full disk may show only after it.
    file.close();
    return !file.fail();
}

}  // namespace

bool WriteAll(const fs::path& path, std::string_view contents) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) {
        Log::Error("Cannot make the folder of {}: {}", path.string(), error.message());
        return false;
    }
    fs::path temporary = path;
    // Appends to the name, as in "save.json.writing", so the rename stays within one folder.
    temporary += ".writing";
    if (!WriteBeside(temporary, contents)) {
        fs::remove(temporary, error);
        Log::Error("Cannot write {}", path.string());
        return false;
    }
    fs::rename(temporary, path, error);
    if (error) {
        Log::Error("Cannot replace {}: {}", path.string(), error.message());
        // The message is logged before this, because the removal overwrites `error`.
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

const fs::path& PersistentDataFolder() {
    const fs::path& folder = World::Current().Options().DataFolder;
    if (folder.empty()) throw std::logic_error("The world was made without a data folder");
    return folder;
}

}  // namespace Engine::Files
