/*
 * Holds one map of named textures for the whole process, shared by its callers; a repeated name
 * replaces the earlier texture.
 */
#include "game/camera/input/touch/MobileResources.h"

#include <map>

#include "engine/render/Texture.h"

namespace Game::MobileResources {

namespace {

std::map<std::string, std::shared_ptr<Engine::Texture>, std::less<>>& Table() {
    // Built on the first call, so Add works even from another file's static initialiser.
    static std::map<std::string, std::shared_ptr<Engine::Texture>, std::less<>> table;
    return table;
}

}  // namespace

void Add(const std::string& name, std::shared_ptr<Engine::Texture> texture) {
    Table()[name] = std::move(texture);
}

std::shared_ptr<Engine::Texture> Find(const std::string& name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : found->second;
}

}  // namespace Game::MobileResources
