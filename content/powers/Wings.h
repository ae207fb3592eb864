#pragma once

#include "content/Content.h"

namespace Content::Powers {

/// A pair of feathered wings between the shoulder blades, in the suit's deep blue fading to silver at the tips. Each
/// wing is an arm that carries the inner feathers and a hand beyond the wrist that carries the long outer ones, so the
/// hand lags behind the arm as they beat. Folded, the wings shrink away into his back; flying, they spread and beat
/// slowly; sprinting, they sweep back and up in a V off his back, clear of the cape.
void AddWings(SceneObject& hero);

}  // namespace Content::Powers
