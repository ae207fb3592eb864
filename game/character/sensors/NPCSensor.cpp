#include "game/character/sensors/NPCSensor.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/startup/GameManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"

namespace Game {

bool NPCSensor::Listening() const {
    return SmartNpcController && SmartNpcController->IsInited();
}

void NPCSensor::OnTriggerEnter(Collider& other) {
    if (!Listening()) return;
    if (const Ref<HitEntity> entity = other.FindInParents<HitEntity>()) SmartNpcController->AddTarget(entity, false);
}

void NPCSensor::OnTriggerExit(Collider& other) {
    if (!Listening()) return;
    const Ref<HitEntity> entity = other.FindInParents<HitEntity>();
    if (!entity) return;
    SmartNpcController->RemoveTarget(entity, true);
    if (DebugLog && GameManager::ShowDebugs && EnableDisableDebugsLogs::EnableDebugLogs()) {
        Log::Info("{}", entity->Name());
    }
}

}  // namespace Game
