/*
 * Files scene objects by the sector they stand in and switches them on or off as the sector grid
 * reports changes. OnFirstFrame moves the authored list into the map, sets each object's first
 * state and then subscribes; after that ToggleSectorsObjects does the work. Filing happens once,
 * so an object that moves into another sector still follows the one it was filed under.
 */
#include "game/core/sectors/StashManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/core/sectors/SectorManager.h"
#include "game/vehicles/traffic/TrafficLight.h"

namespace Game {

Ref<StashManager> StashManager::Instance() {
    if (!instance) instance = FindInScene<StashManager>();
    return instance;
}

void StashManager::OnCreate() {
    if (!instance) instance = this;
}

void StashManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void StashManager::OnFirstFrame() {
    SectorManager& grid = *SectorManager::Instance();
    // The grid raises nothing for its first set, so the starting state has to be read from it
    // here.
    const std::vector<int> active = grid.GetAllActiveSectors();
    for (const Ref<SceneObject>& object : ObjectsToManage) {
        if (!object) continue;
        const int sector = grid.GetSector(object->GetTransform().Position());
        // Objects outside the grid go under -1. The raised lists hold valid sectors only, so those
        // objects keep the state they get here.
        objectsMap[sector].push_back(object);
        object->SetActive(std::ranges::find(active, sector) != active.end());
    }
    grid.AddOnActivateListener(SectorManager::SectorStatusChange(this, &StashManager::SectorsToUnstash));
    grid.AddOnDeactivateListener(SectorManager::SectorStatusChange(this, &StashManager::SectorsToStash));
    ObjectsToManage.clear();
}

void StashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool on) {
    for (int sector : sectors) {
        // A look-up with find adds no empty entry for a sector without objects.
        const auto filed = objectsMap.find(sector);
        if (filed == objectsMap.end()) continue;
        for (const Ref<SceneObject>& object : filed->second) {
            if (object) object->SetActive(on);
        }
    }
}

const std::vector<Ref<SceneObject>>& StashManager::ObjectsIn(int sector) const {
    // Lets the method return a reference even for a sector with nothing filed.
    static const std::vector<Ref<SceneObject>> none;
    const auto filed = objectsMap.find(sector);
    return filed == objectsMap.end() ? none : filed->second;
}

void StashManager::UpdateObjects() {
    std::vector<Ref<SceneObject>> found;
    int props = 0;
    if (RootCity) {
        for (const Ref<PseudoDynamicObject>& prop : RootCity->FindAllInChildren<PseudoDynamicObject>()) {
            found.emplace_back(prop->GetObject());
            ++props;
        }
    }
    for (const Ref<ObjectRespawner>& respawner : FindAllInScene<ObjectRespawner>()) {
        found.emplace_back(respawner->GetObject());
    }
    for (const Ref<Traffic::TrafficLight>& light : FindAllInScene<Traffic::TrafficLight>()) {
        found.emplace_back(light->GetObject());
    }
    std::erase_if(ObjectsToManage, [](const Ref<SceneObject>& object) { return !object; });
    // Compares with the objects already managed, so a repeated run on an unchanged scene adds
    // nothing.
    std::erase_if(found, [&](const Ref<SceneObject>& object) {
        return std::ranges::find(ObjectsToManage, object) != ObjectsToManage.end();
    });
    ObjectsToManage.insert(ObjectsToManage.end(), found.begin(), found.end());
    Log::Info("Added {}/{} Managing objects found. \nManaging objects: {}", found.size(), props,
              ObjectsToManage.size());
}

void StashHelper::UpdateObjects() {
    if (const Ref<StashManager> manager = Find<StashManager>()) manager->UpdateObjects();
}

}  // namespace Game
