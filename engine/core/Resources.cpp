/*
 * Turns a resource name into a file by checking the name and then trying each extension under the
 * root folder. `LoadText` builds on `Locate`, which asks `Root` at every attempt, so a folder set
 * by `SetRoot` counts from the next look-up. The default folder is worked out once and kept.
 */
#include "engine/core/Resources.h"

#include <array>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine::Resources {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 3> Extensions = {"", ".json", ".txt"};

fs::path FolderBesideProgram() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // When the link to the program cannot be read, the working directory stands in for the
    // program's folder.
    if (error) return fs::current_path(error) / "resources";
    return program.parent_path() / "resources";
}

fs::path& ChosenRoot() {
    static fs::path root;
    return root;
}

/// Names are relative and stay inside the folder: game data may come from players' saves or from the network.
bool StaysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    // Folding the dots first lets "a/../b" through as "b", while "a/../../b" becomes "../b" and is
    // refused.
    const fs::path normal = relative.lexically_normal();
    return !normal.empty() && *normal.begin() != "..";
}

}  // namespace

const fs::path& Root() {
    static const fs::path besideProgram = FolderBesideProgram();
    return ChosenRoot().empty() ? besideProgram : ChosenRoot();
}

void SetRoot(fs::path root) {
    ChosenRoot() = std::move(root);
}

std::optional<fs::path> Locate(std::string_view name) {
    const fs::path relative(name);
    if (!StaysInside(relative)) {
        Log::Error("The resource name \"{}\" leads out of the resources folder", name);
        return std::nullopt;
    }
    std::error_code error;
    for (std::string_view extension : Extensions) {
        fs::path candidate = Root() / relative;
        // Appends to the file name instead of replacing an extension, so "a.b" is tried as
        // "a.b.json".
        candidate += extension;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view name) {
    const auto path = Locate(name);
    return path ? Files::ReadAll(*path) : std::nullopt;
}

}  // namespace Engine::Resources
