#pragma once

#include "game/vehicles/traffic/PrefabDistribution.h"

namespace Game::Traffic {

/// Marks which pedestrians walk in this part of the city; its sector is the world sector of its position, and
/// neighbouring sectors blend the marks around them.
class CivilianWeightObject : public Component {
public:
    PrefabDistribution Distribution;
    bool IsDebug = false;
};

}  // namespace Game::Traffic
