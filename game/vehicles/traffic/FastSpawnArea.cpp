/*
 * Stamps the game time while the player touches an area and compares it when asked, so leaving
 * needs no event.
 */
#include "game/vehicles/traffic/FastSpawnArea.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"

namespace Game {

bool FastSpawnArea::PlayerInArea() {
    // With a stamp of 10, 10.9 still counts and 11 does not.
    return lastTimeTriggerStay != 0 && Time::Now() - lastTimeTriggerStay < dt;
}

void FastSpawnArea::OnTriggerStay(Collider& other) {
    if (DebugLog) Log::Info("{}", other.GetObject().Name());
    if (!other.GetObject().HasTag(Tags::Player)) return;
    if (DebugLog) Log::Info("Игрок в зоне.");
    lastTimeTriggerStay = Time::Now();
}

}  // namespace Game
