/*
 * Numbers property names for the whole program and reads a material's values by those numbers.
 */
#include "engine/canvas/CanvasMaterial.h"

#include <mutex>
#include <unordered_map>

namespace Engine {

std::shared_ptr<const CanvasShader> CanvasShader::Shine() {
    static const auto shine = std::make_shared<const CanvasShader>(CanvasShader{"UI/Shine", CanvasEffect::Shine});
    return shine;
}

int CanvasMaterial::PropertyToID(std::string_view name) {
    static std::mutex lock;
    static std::unordered_map<std::string, int> ids;
    const std::scoped_lock held(lock);
    // The size is taken before the insertion, so the first name gets 1 and the second 2; a known
    // name keeps its number.
    const auto [entry, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return entry->second;
}

float CanvasMaterial::GetFloat(int id) const {
    const auto found = floats.find(id);
    return found == floats.end() ? 0 : found->second;
}

}  // namespace Engine
