#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The files shipped with the program in its resources folder, found by name: "Config/ThirdPersonConfig" is
/// resources/Config/ThirdPersonConfig with no extension, ".json" or ".txt", tried in that order.
namespace Engine::Resources {

/// The folder "resources" beside the running program, unless another was set.
const std::filesystem::path& Root();

/// Points the look-ups at another folder, for tests; an empty path restores the default.
void SetRoot(std::filesystem::path root);

/// Where the resource of that name lies, or none. A name that leads out of the folder finds nothing and is logged.
std::optional<std::filesystem::path> Locate(std::string_view name);

/// The text of the resource of that name, or none when there is none.
std::optional<std::string> LoadText(std::string_view name);

}  // namespace Engine::Resources
