#pragma once

#include <string_view>

#include "content/Content.h"
#include "content/people/BodyMesh.h"

namespace Content::People {

/// Makes `root` a person in `outfit` gone limp: bodies on the rig's main bones, tagged `boneTag`, joined as a person
/// bends. The root has no body, so the bones are posed as the model was.
void BuildRagdoll(SceneObject& root, const Outfit& outfit, std::string_view boneTag);

/// The hero as he falls limp: his dressed model with a body on each of the rig's main bones, held together by joints
/// that bend as far as a person does. The root has no body, so the bones are posed as the model was.
const SceneObject& HeroRagdollTemplate();

/// What lets a knocked-down ragdoll stand up again.
const SceneObject& RagdollWakeUperTemplate();

}  // namespace Content::People
