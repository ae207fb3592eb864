#pragma once

#include <functional>
#include <span>

#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Fills a mesh with a strip through world-space points that the ribbon shader turns to face each camera.
/// `at` gives the width in metres and the colour at a fraction 0..1 along the strip.
void BuildRibbon(Mesh& mesh, std::span<const Vec3> points, const std::function<std::pair<float, Color>(float)>& at);

/// Unlit, blended and seen from both sides: the material that lines and trails share unless given their own.
const std::shared_ptr<Material>& DefaultLineMaterial();

/// Adds the strip to what is drawn, unless it is empty. `base` is the renderer's own item; `material` may be none.
void GatherRibbon(DrawItem base, const Mesh* mesh, const std::shared_ptr<Material>& material,
                  std::vector<DrawItem>& items);

}  // namespace Engine
