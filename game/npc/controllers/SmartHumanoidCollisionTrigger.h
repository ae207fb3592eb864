#pragma once

#include "engine/physics/Collider.h"
#include "game/Game.h"
#include "game/npc/controllers/SmartHumanoidController.h"

namespace Game::Enemy {

/// A trigger ahead of, right of or left of a fighting NPC, on a child of its combat controller: every step in which
/// something solid stands in it, the controller learns that side is blocked.
class SmartHumanoidCollisionTrigger final : public Component {
public:
    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Ref<SmartHumanoidController> HumanoidController;

private:
    /// Other sensors and the NPC's own body do not block it.
    void OnTriggerStay(Collider& other) override {
        if (!HumanoidController || other.IsTrigger() || !other.IsEnabled()) return;
        const Ref<Transform> npc = HumanoidController->GetTransform().Parent();
        if (npc && other.GetTransform().IsWithin(*npc)) return;
        HumanoidController->UpdateSensorInfo(SensorType);
    }
};

}  // namespace Game::Enemy
