#pragma once

#include "content/Content.h"
#include "content/people/BodyMesh.h"

namespace Content::People {

/// A person's visible body: the rig under `model`, skinned with a body in `outfit`.
void DressModel(SceneObject& model, const Outfit& outfit);

/// The hero on foot: feet at the origin, a capsule 2 m high, 75 kg, driven by the humanoid motor and the
/// root motion of his clips. The first child, "Model", holds "metarig".
const SceneObject& HeroTemplate();
/// The body that the body-changing power-up puts the hero into: half as tall again and far heavier, with the same
/// rig and motor, and the player's parts, seen by the camera for large bodies.
const SceneObject& BigHeroTemplate();

}  // namespace Content::People
