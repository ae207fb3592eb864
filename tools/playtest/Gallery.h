#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Pictures of content to be looked at, each made by a function that a gallery file registers for itself.
namespace Playtest {

using PictureMaker = std::function<void(const std::filesystem::path& folder)>;

/// Registers a maker under a name; returns true, so that a file can register from a static initialiser.
bool AddToGallery(std::string name, PictureMaker maker);

/// Runs the makers whose names start with `prefix` (all for an empty one) into `folder`, and says how many ran.
int MakeGallery(const std::filesystem::path& folder, const std::string& prefix);

}  // namespace Playtest
