#pragma once

#include "content/Content.h"

namespace Content::People {

/// The hero as he falls limp: his dressed model with a body on each of the rig's main bones, held together by joints
/// that bend as far as a person does. The root has no body, so the bones are posed as the model was.
const SceneObject& HeroRagdollTemplate();

/// What lets a knocked-down ragdoll stand up again.
const SceneObject& RagdollWakeUperTemplate();

}  // namespace Content::People
