#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// Merges the running mesh renderers below `root` that share a material and a layer into one mesh each, kept in a new
/// child of `root` on that layer named "Combined" plus the material's name, and disables the originals. A software
/// rasteriser and a phone both pay per draw, so content merges each sector's static geometry once it is built. The
/// merged meshes stay where the parts were at the time; skinned and other renderers are left alone. Returns how many
/// parts were merged.
int CombineStaticMeshes(SceneObject& root);

}  // namespace Engine
