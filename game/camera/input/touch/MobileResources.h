#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

/// The images of the kit touch controls, by resource name ("MobileResources/" + name). Content paints them and puts
/// them here; a control looks its textures up by name.
namespace Game::MobileResources {

void Add(const std::string& name, std::shared_ptr<Engine::Texture> texture);
/// None for a name that was never added.
std::shared_ptr<Engine::Texture> Find(const std::string& name);

}  // namespace Game::MobileResources
