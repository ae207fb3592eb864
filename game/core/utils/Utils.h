#pragma once

#include "game/Game.h"

namespace Game::Utils {

/// Copies the local poses of the reference hierarchy onto the subject's. Each reference child is matched by the
/// subject's child at the same index when its name agrees, else by the subject's direct child of that name; children
/// without a match are skipped.
void CopyTransforms(const Transform& reference, Transform& subject);

}  // namespace Game::Utils
