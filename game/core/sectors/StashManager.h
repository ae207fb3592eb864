#pragma once

#include <map>
#include <vector>

#include "game/Game.h"

namespace Game {

/// Switches placed city objects on and off with their sectors: at its first frame it files every managed object
/// under the sector it stands in, and from then on follows the sector grid's activation and deactivation.
class StashManager final : public Component {
public:
    Ref<SceneObject> RootCity;  ///< Where `UpdateObjects` looks for pseudo-dynamic props.
    /// The objects to manage; released once they are filed.
    std::vector<Ref<SceneObject>> ObjectsToManage;

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<StashManager> Instance();

    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }

    /// For authoring: adds the props under `RootCity`, and the respawners and traffic lights of the scene, that are
    /// not managed yet, keeping the managed ones in their order.
    void UpdateObjects();

    /// The objects filed under a sector; -1 holds those outside the grid.
    const std::vector<Ref<SceneObject>>& ObjectsIn(int sector) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;

    void ToggleSectorsObjects(const std::vector<int>& sectors, bool on);

    std::map<int, std::vector<Ref<SceneObject>>> objectsMap;

    static inline Ref<StashManager> instance;
};

/// Sits beside the stash manager so that authoring tools can refresh its list.
class StashHelper final : public Component {
public:
    void UpdateObjects();
};

}  // namespace Game
