#include "tools/playtest/Gallery.h"

#include <map>

#include <fmt/core.h>

namespace Playtest {
namespace {

std::map<std::string, PictureMaker>& Makers() {
    static std::map<std::string, PictureMaker> makers;
    return makers;
}

}  // namespace

bool AddToGallery(std::string name, PictureMaker maker) {
    Makers().emplace(std::move(name), std::move(maker));
    return true;
}

int MakeGallery(const std::filesystem::path& folder, const std::string& prefix) {
    std::filesystem::create_directories(folder);
    int made = 0;
    for (const auto& [name, maker] : Makers()) {
        if (!name.starts_with(prefix)) continue;
        fmt::print("{}\n", name);
        maker(folder);
        ++made;
    }
    return made;
}

}  // namespace Playtest
