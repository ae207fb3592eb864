#include "game/npc/controllers/DroppedRide.h"

#include "game/core/sectors/SectorManager.h"

namespace Game::Enemy {

void DroppedRide::OnCreate() {
    slowUpdateProc = SlowUpdateProc({Ref<Tracked>(this), [this] { RemoveIfOutOfSectors(); }}, CheckPeriod);
}

void DroppedRide::RemoveIfOutOfSectors() {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    if (sectors && !sectors->IsInActiveSector(GetTransform().Position())) Destroy(GetObject());
}

}  // namespace Game::Enemy
