/*
 * Builds a shared material from a colour and a name, leaving other fields at their defaults.
 */
#include "engine/render/Material.h"

namespace Engine {

std::shared_ptr<Material> Material::Make(Color baseColor, std::string name) {
    auto material = std::make_shared<Material>();
    material->BaseColor = baseColor;
    material->Name = std::move(name);
    return material;
}

}  // namespace Engine
