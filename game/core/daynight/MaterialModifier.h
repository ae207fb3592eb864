#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "game/Game.h"
#include "game/core/daynight/DayStatus.h"

namespace Game {

/// A material that glows at night: lit windows, lamp glass.
struct MaterialInfo {
    std::shared_ptr<Material> mat;
    Color col = Colors::Black;     ///< The emission at night.
    std::shared_ptr<Texture> tex;  ///< Where it glows at night; none glows all over.
    bool active = false;

    /// At night the material takes `col` and `tex` as its emission; by day it has none.
    void Toggle(DayStatus status) { Toggle(status == DayStatus::Night); }
    void Toggle(bool night);
};

/// Switches the emission of a list of shared materials between day and night. The materials stay the ones the city
/// draws with, so lit windows cost no light and no draw of their own.
class MaterialModifier final : public Component {
public:
    std::vector<MaterialInfo> Mats;

    void Toggle(DayStatus status);
};

}  // namespace Game
