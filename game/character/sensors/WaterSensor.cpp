#include "game/character/sensors/WaterSensor.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/startup/GameManager.h"

namespace Game {

void WaterSensor::OnCreate() {
    if (WaterLayerNumber == -1) WaterLayerNumber = Layer::Water;
    waterHeight = defaultSurfaceHeight;
    if (!sensorCollider) sensorCollider = Find<Collider>();
}

// A trigger that is switched off reports no exits, and one that is switched on reports what it overlaps afresh, so
// the count starts again from nothing: a body that left the water while its sensor was off is no longer in water.
void WaterSensor::OnEnable() {
    waterTriggersCount = 0;
    lastEnteredTrigger = nullptr;
    currSurfaceStatePack.InWater = false;
    if (DebugLog && EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("Сенсор воды проснулся.");
}

void WaterSensor::Reset() {
    waterTriggersCount = 0;
    lastEnteredTrigger = nullptr;
    currSurfaceStatePack.SetTypePack(false, false, false);
    waterHeight = defaultSurfaceHeight;
}

void WaterSensor::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Layer() != WaterLayerNumber || lastEnteredTrigger == &other) return;
    waterHeight = other.GetTransform().Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger = other;
    if (DebugLog) Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.Name());
}

void WaterSensor::OnTriggerExit(Collider& other) {
    if (other.GetObject().Layer() != WaterLayerNumber) return;
    if (lastEnteredTrigger == &other) lastEnteredTrigger = nullptr;
    waterTriggersCount = std::max(waterTriggersCount - 1, 0);
    if (DebugLog && GameManager::ShowDebugs) Log::Info("Вышел из триггера: {}", waterTriggersCount);
}

}  // namespace Game
