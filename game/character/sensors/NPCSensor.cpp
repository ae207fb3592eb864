#include "game/character/sensors/NPCSensor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/startup/GameManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/status/BodyPartDamageReciever.h"

namespace Game {
namespace {

/// A head or another part whose hits reach its body's health is that body.
Ref<HitEntity> TargetOf(const Collider& collider) {
    return Enemy::BodyPartDamageReciever::Behind(collider.FindInParents<HitEntity>());
}

}  // namespace

bool NPCSensor::Listening() const {
    return SmartNpcController && SmartNpcController->IsInited();
}

int NPCSensor::CollidersInside(const HitEntity& entity) const {
    return static_cast<int>(std::ranges::count_if(inside, [&](const Inside& entry) {
        return entry.Entity.Get() == &entity && entry.Part && entry.Part->IsRunning();
    }));
}

// Every collider is counted, listening or not, so that one that came in before the controller took over still keeps
// its body in sight when another of the same body leaves.
void NPCSensor::OnTriggerEnter(Collider& other) {
    // Another's sensor reaches far beyond his body: it is no part of him to be seen by.
    if (other.GetObject().Layer() == Layer::CollisionSensor) return;
    const Ref<HitEntity> entity = TargetOf(other);
    if (!entity) return;
    const Ref<Collider> part = other;
    if (std::ranges::none_of(inside, [&](const Inside& entry) { return entry.Part == part; })) {
        inside.push_back({part, entity});
    }
    if (Listening()) SmartNpcController->AddTarget(entity, false);
}

void NPCSensor::OnTriggerExit(Collider& other) {
    const Ref<Collider> part = other;
    const auto leaving = std::ranges::find_if(inside, [&](const Inside& entry) { return entry.Part == part; });
    if (leaving == inside.end()) return;
    const Ref<HitEntity> entity = leaving->Entity;
    inside.erase(leaving);
    // A part switched off or destroyed inside leaves no exit behind: it no longer holds its body here.
    std::erase_if(inside, [](const Inside& entry) { return !entry.Entity || !entry.Part || !entry.Part->IsRunning(); });
    if (!entity || CollidersInside(*entity) > 0 || !Listening()) return;
    SmartNpcController->RemoveTarget(entity, true);
    if (DebugLog && GameManager::ShowDebugs && EnableDisableDebugsLogs::EnableDebugLogs()) {
        Log::Info("{}", entity->Name());
    }
}

}  // namespace Game
