#pragma once

#include <array>

#include "content/Content.h"

namespace Content::Powers {

/// The effect objects of the five powers, in the motor's order: the laser eyes' beam and the flame jet, which the
/// motor hangs on the hero for their few seconds, and the thrown web net, balloon and bubble, which fly to the nearest
/// person.
std::array<Ref<const SceneObject>, 5> PowerEffectTemplates();

/// Where each power comes from on the hero: between his eyes, at his mouth, and three times where his right hand
/// lets go of a throw.
std::array<Ref<Transform>, 5> AddPowerSpawnPoints(SceneObject& hero);

/// The marks a power leaves on a body it knocks down, hidden until then: scorching for a beam, a net round him, a
/// balloon that floats up from him, a bubble that rises round him and bursts when he goes.
void AddPowerMarks(SceneObject& ragdoll);

}  // namespace Content::Powers
