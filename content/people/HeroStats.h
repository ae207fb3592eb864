#pragma once

#include <memory>

#include "content/Content.h"
#include "game/character/stats/UpgradeList.h"

namespace Content::People {

/// The value of each of the hero's upgradable stats at levels 0 to 5.
std::shared_ptr<Game::UpgradeList> HeroUpgrades();

}  // namespace Content::People
