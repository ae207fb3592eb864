#pragma once

#include "content/Content.h"
#include "content/people/BodyMesh.h"

namespace Content::People {

/// A person's visible body: the rig under `model`, skinned with a body in `outfit`.
void DressModel(SceneObject& model, const Outfit& outfit);

/// The hero on foot: feet at the origin, a capsule 2 m high, 75 kg, driven by the humanoid motor and the
/// root motion of his clips. The first child, "Model", holds "metarig".
const SceneObject& HeroTemplate();

}  // namespace Content::People
