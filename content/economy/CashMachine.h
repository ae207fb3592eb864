#pragma once

#include "content/Content.h"

namespace Content::Economy {

/// A cash machine on the sidewalk at `position`, its screen towards `facing`: hit it and a drill opens it in about
/// ten seconds, with a bar on the game screen, and its cash lies ready to take.
void AddCashMachine(Vec3 position, Vec3 facing);

}  // namespace Content::Economy
