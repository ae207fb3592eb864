#pragma once

#include <vector>

#include "game/core/data/BaseListScriptable.h"

namespace Game::Traffic {

/// Car templates, of which traffic takes one at random.
class CarList : public BaseListScriptable<Ref<SceneObject>> {
public:
    /// Each entry equally likely; none from an empty list.
    Ref<SceneObject> GetRandomVehicle() const {
        if (items.empty()) return nullptr;
        return Random().Pick(items);
    }
};

/// What one kind of sender puts on the road: the brain that drives, and the cars it may drive.
struct SpawnVehicleList {
    Ref<SceneObject> m_AutoPilotPrefab;  ///< A lane driver for citizens; a chasing autopilot for the police.
    CarList m_VehicleList;
};

/// The police's lists by wanted stars, the first for one star.
struct CopsSpawnLists {
    std::vector<SpawnVehicleList> m_Details;

    /// The list for that many stars, clamped to the lists there are. Throws when there are none.
    const SpawnVehicleList& GetListByStar(int starCount) const {
        return m_Details.at(Clamp(starCount - 1, 0, static_cast<int>(m_Details.size()) - 1));
    }
};

}  // namespace Game::Traffic
